#pragma once

#include <QString>

class QWidget;

// Every message box of the program goes through one service. The default shows a QMessageBox;
// tests install a scripted service that records each box and answers it.

enum class MessageIcon { None, Information, Warning, Question, Error };
// OverwriteCancel shows "Überschreiben" (answered Yes) and "Abbrechen" (answered Cancel).
enum class MessageButtons { Ok, YesNo, YesNoCancel, OverwriteCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;

    // Shows one modal box owned by the window and returns the button the user chose.
    virtual MessageAnswer exec(QWidget* owner, const MessageBoxRequest& request) = 0;

    // The service in use: the installed one, or the one that shows real boxes.
    static MessageBoxService& current();
    // Installs a service (not owned; nullptr goes back to real boxes).
    static void install(MessageBoxService* service);
};

// The caption of a box that names none: the application title.
QString applicationTitle();

// Shows a box through the current service. An empty caption shows the application title.
MessageAnswer showMessageBox(QWidget* owner, const QString& text, const QString& caption = QString(),
                             MessageIcon icon = MessageIcon::None, MessageButtons buttons = MessageButtons::Ok);

// A Yes/No question captioned "Frage!" with the question icon; true for Yes.
bool askQuestion(QWidget* owner, const QString& text, const QString& caption = QStringLiteral("Frage!"));

// The program stores some texts with an underscore on each side of an umlaut; they are shown
// without the underscores.
QString withoutUnderscores(const QString& stored);
