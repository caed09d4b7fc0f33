#pragma once

#include "uikit/TemplateDialog.h"

#include <QString>

// The password dialog of the exam admission (template 315). "Zulassen" and "nicht Zulassen"
// check the password against the admission-password setting: the right one sets the decision
// and ends with OK, a wrong one shows its message and ends as cancelled. The password field is
// emptied after every attempt and the edit shows it each time the dialog opens.
class CPwZulassungDlg : public TemplateDialog
{
    Q_OBJECT
public:
    enum class Direction { ToControls, FromControls };

    static constexpr int kTemplateId = 315;
    static constexpr int kPasswordEdit = 1154;
    static constexpr int kAdmitButton = 1083;
    static constexpr int kRefuseButton = 1082;
    // The icon, the three buttons and the spaces between, in lines of the desktop's font.
    static constexpr int kTitleBarButtons = 8;

    explicit CPwZulassungDlg(QWidget* parent = nullptr);

    // 1 for admitted, 0 for not admitted; meaningful right after the dialog ended with OK.
    int decision() const { return m_decision; }
    // The width the window's title bar needs for the caption, its icon and its buttons.
    int titleWidth() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void exchange(Direction direction);
    void decide(int decision);
    void makeRoomForTheTitle();

    QString m_password;
    int m_decision = 0;
};
