#pragma once

#include "core/Kurswahl.h"
#include "core/KurswahlGuidance.h"
#include "core/KurswahlLists.h"
#include "core/MandatoryBoxLayout.h"
#include "core/PflichtHalbjahre.h"
#include "ui/KurswahlExchange.h"
#include "uikit/DialogTemplate.h"
#include "uikit/TemplateDialog.h"

#include <QTimer>

#include <optional>
#include <string>

class DropDownList;

// The course-selection dialog (template 311). The object lives as long as the grade form and
// keeps its choice between openings; every opening starts from the template's controls and
// shows the choice in them. While it is open it keeps the exam lists consistent with the
// choice, recounts the forced GK semesters every 750 ms and draws them as numbered
// boxes. It shows what the choice still allows: list entries, boxes and buttons after which no
// valid combination remains are greyed, with the rule that refuses them all as tooltip, yet stay
// usable; a line under the buttons counts the valid combinations left and names the fields still
// to choose. OK alone validates, and accepts only a choice that the course-selection rules let
// pass.
class Pruefungsfachwaehlen : public TemplateDialog
{
    Q_OBJECT
public:
    static constexpr int kRefreshTimerId = 8001;
    static constexpr int kRefreshPeriodMs = 750;

    explicit Pruefungsfachwaehlen(QWidget* parent = nullptr);

    Kurswahl& kurswahl() { return m_wahl; }
    const Kurswahl& kurswahl() const { return m_wahl; }
    // Set by the course-selection command before it opens the dialog on the form's sheet: the
    // first refresh then shows the count even before the user changes anything.
    void setOpensOnSheet() { m_opensOnSheet = true; }

    const std::string& letzterLk1() const { return m_followed.lk1; }
    const std::string& letzterLk2() const { return m_followed.lk2; }
    const PflichtHalbjahre& pflichtHalbjahre() const { return m_pflicht; }
    const BoxGeometry& boxGeometry() const { return m_geometry; }
    bool isRefreshing() const { return m_refreshTimer.isActive(); }
    // Where the boxes of the last count are drawn, in the dialog's coordinates.
    MandatoryBoxLayout boxLayout() const;

    // One tick of timer 8001.
    void refresh();

    void setVisible(bool visible) override;
    // OK: validates first, and closes only a choice that passes.
    void accept() override;

private:
    void connectControls();
    void restoreTemplateControls();
    void runOpeningSteps();

    void onLk1Chosen();
    void onLk2Chosen();
    void onExamSubjectChosen(ExamList list);
    void onListOpened(DropDownList* list);
    void onListClosed(DropDownList* list);
    void onListActivated(DropDownList* list);
    void onListDone(DropDownList* list);
    void onArtPf5(ArtPf5 kind);
    void onPhysik(bool physik);
    void onReligion();
    void onEthik();
    void onFranzBelegt();
    void onFranzFreiwillig();
    void onInfo();

    void readControls();
    void writeControls();
    void showFurtherCourses(const OfferedSubjects& offered);
    void choiceChanged();
    void showGuidance();
    void focusThroughExamLists();
    void restartRefresh();
    QRect countFrame() const;

    DialogTemplate m_template;
    KurswahlExchange m_exchange;
    QTimer m_refreshTimer{this};

    Kurswahl m_wahl;
    FollowedLks m_followed;
    bool m_refreshPending = false;
    bool m_opensOnSheet = false;
    PflichtHalbjahre m_pflicht;
    // The guidance is worked out again only when the choice differs from the one it was for.
    std::optional<Kurswahl> m_guidedWahl;
    KurswahlGuidance m_guidance;
    BoxGeometry m_geometry;
    // The list whose popup is open; a choice made in a closed list is handled at once.
    DropDownList* m_openList = nullptr;
};
