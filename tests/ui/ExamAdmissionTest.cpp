/*
 * Drives the exam admission through the form as a user would: press the button, type into the
 * password dialog, choose a button there, then read the note and the recorded message boxes.
 * admit() is the common path: it stores the delivered password, arms a driver that works in the
 * dialog while the click is still being handled, and checks that the action closed the dialog. The
 * date comes from a function handed to the admission, so a case that checks the note's date sets
 * the day before it opens the dialog. Cases that need a different stored password, or none, press
 * the button themselves, because admit() would overwrite that state.
 */
#include "ui/ExamAdmission.h"

#include "services/AdmissionPassword.h"
#include "services/Settings.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/FormControls.h"
#include "ui/PwZulassungDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

// The exam admission behind button 1155: the password dialog and the dated note.
class ExamAdmissionTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void dialogAsksForAMaskedPassword();
    // QtTest runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void rightPasswordWritesTheDatedNote_data();
    void rightPasswordWritesTheDatedNote();
    void enterActsAsZulassen();
    void wrongPasswordIsRefused_data();
    void wrongPasswordIsRefused();
    void wrongPasswordKeepsTheEarlierNote();
    void wrongPasswordBeforeAnyIsSetSaysHowToSetOne();
    void cancelKeepsTheNoteAndShowsNoMessage_data();
    void cancelKeepsTheNoteAndShowsNoMessage();
    void passwordIsEmptiedAfterEveryAttempt();
    void aNewAdmissionReplacesTheNote();
    void resetEmptiesTheNoteAndRenewsTheDialog();
    void changedPasswordSettingIsUsed();
    void entriesTypedBeforeASelectionSurviveTheNote();
    void passwordShowsWholeBelowItsLabel();

private:
    // Stores a cheap record of the delivered password, so that checking a typed one takes no time.
    void startFromTheDeliveredPassword();
    using Action = std::function<void(CPwZulassungDlg&)>;
    // Presses button 1155 and lets the action work in the password dialog.
    void admit(const Action& action);
    // Types the password and presses the button with the given control id, which must be one that
    // closes the dialog, or admit() fails the test.
    void admitWith(const QString& password, int button);
    void setToday(int day, int month, int year);
    // Gives the shown note if label and sheet agree, otherwise a marker text that matches no
    // expected note, so the caller's comparison fails and prints the label.
    QString note() const;
};

namespace
{

// The right password for cases run through admit(). Its length of ten characters also matters to
// passwordShowsWholeBelowItsLabel().
const QString kPassword = QStringLiteral("kov-ri-tal");
// Control id of the button "Abbrechen"; the ids of the other controls come from the dialog class.
constexpr int kCancel = 2;

QLineEdit* passwordEdit(CPwZulassungDlg& dialog)
{
    return dialog.control<QLineEdit>(CPwZulassungDlg::kPasswordEdit);
}

void typePassword(CPwZulassungDlg& dialog, const QString& password)
{
    // keyClicks() adds to what the edit already holds, so the dialog sees exactly this password
    // only if the edit was empty before.
    QLineEdit* edit = passwordEdit(dialog);
    edit->setFocus();
    QTest::keyClicks(edit, password);
}

} // namespace

void ExamAdmissionTest::startFromTheDeliveredPassword()
{
    // Set before change(), which writes the record, so that the record is already of the cheap
    // kind.
    AdmissionPassword::setCheapRecordsForTests(true);
    Settings settings;
    // The defaults hold no admission password, so whatever an earlier case stored is gone before
    // the delivered one is written.
    settings.resetToDefaults();
    QVERIFY(AdmissionPassword(settings).change(kPassword));
}

void ExamAdmissionTest::admit(const Action& action)
{
    // Every test starts from the delivered password.
    startFromTheDeliveredPassword();
    // The driver has to exist before the click: its action runs inside click(), which returns only
    // after the dialog is done. The checks on the driver therefore come afterwards.
    ModalDialogDriver driver([&action](QDialog& dialog) {
        auto* password = qobject_cast<CPwZulassungDlg*>(&dialog);
        // The cast gives null for any other kind of dialog, and the check then leaves the action
        // before the pointer is used. A failed check leaves only the function or lambda it stands
        // in; the test counts as failed, but the caller goes on.
        QVERIFY(password != nullptr);
        action(*password);
    });
    control<QPushButton>(form::kAdmissionButton)->click();
    QVERIFY(driver.acted());
    QVERIFY2(driver.closedByAction(), "the dialog was left open");
}

void ExamAdmissionTest::admitWith(const QString& password, int button)
{
    // Capturing by reference is enough here, since the action has run by the time admit() returns.
    admit([&](CPwZulassungDlg& dialog) {
        typePassword(dialog, password);
        dialog.control<QPushButton>(button)->click();
    });
}

void ExamAdmissionTest::setToday(int day, int month, int year)
{
    // The function is kept and asked later, so it copies the three numbers instead of referring to
    // parameters that are gone by then. QDate takes them in the opposite order: setToday(5, 3,
    // 2026) gives QDate(2026, 3, 5).
    view()->admission().setToday([=] { return QDate(year, month, day); });
}

QString ExamAdmissionTest::note() const
{
    const QString shown = fieldText(form::kAdmissionText);
    // The sheet holds UTF-8, which fromStdString() decodes; the umlauts in the note would not
    // compare equal otherwise.
    if (shown != QString::fromStdString(view()->sheet().admissionText))
        return QStringLiteral("<label %1 differs from the sheet>").arg(shown);
    return shown;
}

void ExamAdmissionTest::dialogAsksForAMaskedPassword()
{
    admit([](CPwZulassungDlg& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zulassung zur Prüfung"));
        QCOMPARE(passwordEdit(dialog)->echoMode(), QLineEdit::Password);
        QVERIFY(passwordEdit(dialog)->text().isEmpty());
        // The edit has the focus without a click, so the user can type at once.
        QCOMPARE(dialog.focusWidget(), passwordEdit(dialog));
        auto* admitButton = dialog.control<QPushButton>(CPwZulassungDlg::kAdmitButton);
        QCOMPARE(admitButton->text(), QStringLiteral("Zulassen"));
        QVERIFY(admitButton->isDefault());
        QCOMPARE(dialog.control<QPushButton>(CPwZulassungDlg::kRefuseButton)->text(), QStringLiteral("nicht Zulassen"));
        QCOMPARE(dialog.control<QPushButton>(kCancel)->text(), QStringLiteral("Abbrechen"));
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        // Shows that there is no further label, and also guards front() below, which must not be
        // called on an empty list.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front()->text(), QStringLiteral("Passwort"));
        // The action has to close the dialog itself; cancelling does so without a decision.
        dialog.control<QPushButton>(kCancel)->click();
    });
}

void ExamAdmissionTest::rightPasswordWritesTheDatedNote_data()
{
    // Names and types of the columns must match the QFETCH lines of the test, which look the
    // values up by name.
    QTest::addColumn<int>("button");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected");
    QTest::addRow("Zulassen") << CPwZulassungDlg::kAdmitButton << QDate(2026, 3, 5)
                              << "Der Schüler wurde am 5. 3. 2026. zur Abiturprüfung zugelassen!";
    QTest::addRow("nicht Zulassen") << CPwZulassungDlg::kRefuseButton << QDate(2026, 3, 5)
                                    << "Der Schüler wurde am 5. 3. 2026. nicht zur Abiturprüfung zugelassen!";
    // The first two rows show that one-digit numbers get no leading zero; this one shows that both
    // digits of day and month appear.
    QTest::addRow("two-digit day and month")
        << CPwZulassungDlg::kRefuseButton << QDate(2025, 11, 17)
        << "Der Schüler wurde am 17. 11. 2025. nicht zur Abiturprüfung zugelassen!";
}

void ExamAdmissionTest::rightPasswordWritesTheDatedNote()
{
    QFETCH(int, button);
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    view()->admission().setToday([today] { return today; });
    admitWith(kPassword, button);
    QCOMPARE(note(), expected);
    // A right password is accepted silently; the note is the only answer.
    QCOMPARE(messageBoxes().count(), 0);
}

void ExamAdmissionTest::enterActsAsZulassen()
{
    setToday(5, 3, 2026);
    // A refusal first, so that the decision really comes from Enter.
    admitWith(kPassword, CPwZulassungDlg::kRefuseButton);
    admit([](CPwZulassungDlg& dialog) {
        typePassword(dialog, kPassword);
        // The key goes to the edit and not to a button, so it is the dialog's default button that
        // turns Enter into "Zulassen".
        QTest::keyClick(passwordEdit(dialog), Qt::Key_Return);
    });
    QCOMPARE(note(), QStringLiteral("Der Schüler wurde am 5. 3. 2026. zur Abiturprüfung zugelassen!"));
}

void ExamAdmissionTest::wrongPasswordIsRefused_data()
{
    // Each row departs from the right password in one way: capitals, a space at either end, a
    // missing last letter, or nothing typed. The check must therefore neither trim nor ignore
    // case. Both buttons occur, as "nicht Zulassen" needs the password too.
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("button");
    QTest::addRow("capital first letter") << "Kov-ri-tal" << CPwZulassungDlg::kAdmitButton;
    QTest::addRow("all capitals") << "KOV-RI-TAL" << CPwZulassungDlg::kRefuseButton;
    QTest::addRow("trailing space") << "kov-ri-tal " << CPwZulassungDlg::kAdmitButton;
    QTest::addRow("leading space") << " kov-ri-tal" << CPwZulassungDlg::kRefuseButton;
    QTest::addRow("one letter short") << "kov-ri-ta" << CPwZulassungDlg::kAdmitButton;
    QTest::addRow("empty") << "" << CPwZulassungDlg::kAdmitButton;
}

void ExamAdmissionTest::wrongPasswordIsRefused()
{
    QFETCH(QString, password);
    QFETCH(int, button);
    setToday(5, 3, 2026);
    // Kept for the owner check after admit(). A QPointer turns null if the dialog is deleted, so
    // it never dangles.
    QPointer<QWidget> dialog;
    admit([&](CPwZulassungDlg& shown) {
        dialog = &shown;
        typePassword(shown, password);
        shown.control<QPushButton>(button)->click();
        // The dialog is already closed here, as admit() confirms afterwards: a wrong password
        // allows no second try in the same opening.
        QCOMPARE(shown.result(), int(QDialog::Rejected));
    });
    QCOMPARE(note(), QString());
    QCOMPARE(messageBoxes().count(), 1);
    const auto& box = messageBoxes().last();
    QCOMPARE(box.request.text, QStringLiteral("Das eingegebene Passwort ist falsch!"));
    QCOMPARE(box.request.caption, QStringLiteral("Zensio 2.0"));
    QCOMPARE(box.request.icon, MessageIcon::None);
    QCOMPARE(box.request.buttons, MessageButtons::Ok);
    // The message belongs to the password dialog, not to the form behind it.
    QCOMPARE(box.owner.data(), dialog.data());
}

void ExamAdmissionTest::wrongPasswordKeepsTheEarlierNote()
{
    setToday(5, 3, 2026);
    admitWith(kPassword, CPwZulassungDlg::kAdmitButton);
    const QString admitted = note();
    // Another day and the other button: if the wrong password did write a note, it would differ
    // from the first in both date and wording.
    setToday(6, 3, 2026);
    admitWith(QStringLiteral("kov-ri-tap"), CPwZulassungDlg::kRefuseButton);
    QCOMPARE(note(), admitted);
    QCOMPARE(messageBoxes().count(), 1);
}

void ExamAdmissionTest::wrongPasswordBeforeAnyIsSetSaysHowToSetOne()
{
    setToday(5, 3, 2026);
    // Resetting without a following change() leaves no password stored. admit() would store one,
    // so this case drives the dialog itself.
    Settings().resetToDefaults();
    ModalDialogDriver driver([](QDialog& dialog) {
        auto& shown = static_cast<CPwZulassungDlg&>(dialog);
        typePassword(shown, QStringLiteral("kov-ri-tap"));
        shown.control<QPushButton>(CPwZulassungDlg::kAdmitButton)->click();
    });
    control<QPushButton>(form::kAdmissionButton)->click();
    QVERIFY(driver.closedByAction());
    QCOMPARE(note(), QString());
    QCOMPARE(messageBoxes().count(), 1);
    // The usual refusal comes first, then a blank line and the hint. With a password stored, the
    // text ends after the first sentence, as wrongPasswordIsRefused() checks.
    QCOMPARE(messageBoxes().last().request.text,
             QStringLiteral("Das eingegebene Passwort ist falsch!\n\nFür dieses Benutzerkonto wurde noch kein "
                            "Zulassungspasswort gesetzt. Die Schule setzt es am Terminal mit "
                            "„zensio --set-admission-password“."));
}

void ExamAdmissionTest::cancelKeepsTheNoteAndShowsNoMessage_data()
{
    // The test compares "button" and "escape" and treats every other value as the close box, so a
    // new way of cancelling needs its own branch there.
    QTest::addColumn<QString>("how");
    QTest::addRow("Abbrechen") << "button";
    QTest::addRow("Escape") << "escape";
    QTest::addRow("close box") << "close";
}

void ExamAdmissionTest::cancelKeepsTheNoteAndShowsNoMessage()
{
    QFETCH(QString, how);
    setToday(5, 3, 2026);
    admitWith(kPassword, CPwZulassungDlg::kRefuseButton);
    const QString earlier = note();
    setToday(6, 3, 2026);
    admit([&](CPwZulassungDlg& dialog) {
        // The right password is typed on purpose: if cancelling counted as a decision, the refusal
        // of 5. 3. would be replaced by a note of 6. 3.
        typePassword(dialog, kPassword);
        if (how == QLatin1String("button"))
            dialog.control<QPushButton>(kCancel)->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(passwordEdit(dialog), Qt::Key_Escape);
        else
            dialog.close();
    });
    QCOMPARE(note(), earlier);
    QCOMPARE(messageBoxes().count(), 0);
}

void ExamAdmissionTest::passwordIsEmptiedAfterEveryAttempt()
{
    setToday(5, 3, 2026);
    admit([](CPwZulassungDlg& dialog) {
        typePassword(dialog, QStringLiteral("falsch"));
        dialog.control<QPushButton>(CPwZulassungDlg::kAdmitButton)->click();
        // Checked twice for each attempt: right after the click, and again when the next admit()
        // opens the dialog.
        QVERIFY(passwordEdit(dialog)->text().isEmpty());
    });
    admit([](CPwZulassungDlg& dialog) {
        QVERIFY(passwordEdit(dialog)->text().isEmpty());
        typePassword(dialog, kPassword);
        dialog.control<QPushButton>(CPwZulassungDlg::kAdmitButton)->click();
        QVERIFY(passwordEdit(dialog)->text().isEmpty());
    });
    // A password typed and then cancelled is not shown again either.
    admit([](CPwZulassungDlg& dialog) {
        QVERIFY(passwordEdit(dialog)->text().isEmpty());
        typePassword(dialog, kPassword);
        dialog.control<QPushButton>(kCancel)->click();
    });
    admit([](CPwZulassungDlg& dialog) {
        QVERIFY(passwordEdit(dialog)->text().isEmpty());
        dialog.control<QPushButton>(kCancel)->click();
    });
    // Drops the message that the wrong first attempt left behind.
    messageBoxes().clear();
}

void ExamAdmissionTest::aNewAdmissionReplacesTheNote()
{
    loadSheet(passingSheet());
    setToday(5, 3, 2026);
    admitWith(kPassword, CPwZulassungDlg::kRefuseButton);
    setToday(1, 4, 2026);
    admitWith(kPassword, CPwZulassungDlg::kAdmitButton);
    // The whole text is compared, so the later decision must replace the refusal and not be added
    // to it.
    QCOMPARE(note(), QStringLiteral("Der Schüler wurde am 1. 4. 2026. zur Abiturprüfung zugelassen!"));
}

void ExamAdmissionTest::resetEmptiesTheNoteAndRenewsTheDialog()
{
    setToday(5, 3, 2026);
    admitWith(kPassword, CPwZulassungDlg::kAdmitButton);
    // The dialog object outlives its opening and keeps its decision: 1 after "Zulassen", 0 in a
    // new dialog. The QPointer shows whether reset() deletes it.
    QPointer<CPwZulassungDlg> before = view()->admission().dialog();
    QCOMPARE(before->decision(), 1);

    view()->reset();
    QCOMPARE(note(), QString());
    // The old dialog must be gone as soon as reset() returns; emptying it and using it again would
    // not pass.
    QVERIFY(before.isNull());
    QVERIFY(view()->admission().dialog() != nullptr);
    QCOMPARE(view()->admission().dialog()->decision(), 0);

    // The day is not set again, so the date function has to survive the reset.
    admitWith(kPassword, CPwZulassungDlg::kRefuseButton);
    QCOMPARE(note(), QStringLiteral("Der Schüler wurde am 5. 3. 2026. nicht zur Abiturprüfung zugelassen!"));
}

void ExamAdmissionTest::changedPasswordSettingIsUsed()
{
    setToday(5, 3, 2026);
    const QString changed = QStringLiteral("neu-es-wort");
    // Does the work of admitWith() without admit(), which would put the delivered password back
    // before each press.
    auto admitWithChanged = [&](const QString& password) {
        ModalDialogDriver driver([&](QDialog& dialog) {
            auto& shown = static_cast<CPwZulassungDlg&>(dialog);
            typePassword(shown, password);
            shown.control<QPushButton>(CPwZulassungDlg::kAdmitButton)->click();
        });
        control<QPushButton>(form::kAdmissionButton)->click();
        QVERIFY(driver.closedByAction());
    };
    startFromTheDeliveredPassword();
    {
        Settings settings;
        QVERIFY(AdmissionPassword(settings).change(changed));
    }
    // The password that was right until the change is now refused, so the form must use the stored
    // setting at each press and not an earlier copy.
    admitWithChanged(kPassword);
    QCOMPARE(note(), QString());
    QCOMPARE(messageBoxes().count(), 1);
    admitWithChanged(changed);
    QCOMPARE(note(), QStringLiteral("Der Schüler wurde am 5. 3. 2026. zur Abiturprüfung zugelassen!"));
    // Removes the changed password, so that it does not stay in the settings after this case.
    Settings().resetToDefaults();
}

void ExamAdmissionTest::entriesTypedBeforeASelectionSurviveTheNote()
{
    setToday(5, 3, 2026);
    // The name is typed without any selection after it. Were the form refilled from a sheet that
    // had not taken it yet, the name would vanish, so field and sheet are both checked.
    QTest::keyClicks(control<QLineEdit>(form::kStudentName), QStringLiteral("Erika Muster"));
    admitWith(kPassword, CPwZulassungDlg::kAdmitButton);
    QCOMPARE(fieldText(form::kStudentName), QStringLiteral("Erika Muster"));
    QCOMPARE(view()->sheet().studentName, "Erika Muster");
    QCOMPARE(note(), QStringLiteral("Der Schüler wurde am 5. 3. 2026. zur Abiturprüfung zugelassen!"));
}

void ExamAdmissionTest::passwordShowsWholeBelowItsLabel()
{
    CPwZulassungDlg* dialog = view()->admission().dialog();
    // Shown directly and not through the button, so no driver is needed; positions are read only
    // once the window is exposed.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    for (QLabel* label : dialog->findChildren<QLabel*>())
        QVERIFY(label->geometry().bottom() < passwordEdit(*dialog)->geometry().top());
    // Ten masked characters fit the edit.
    QLineEdit* edit = passwordEdit(*dialog);
    edit->setText(kPassword);
    QVERIFY(edit->sizeHint().width() <= edit->width());
    edit->clear();
    // The caption is not cut off in the title bar, and the controls stay centred.
    QVERIFY(dialog->width() >= dialog->titleWidth());
    const QRect edited = passwordEdit(*dialog)->geometry();
    // Compares the left margin with the right one. In a dialog 204 wide, an edit at 40 with width
    // 120 leaves 44 on the right; the difference of 4 passes, while 6 would not.
    QVERIFY(qAbs(edited.left() - (dialog->width() - edited.x() - edited.width())) <= 5);
    dialog->reject();
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
ZENSIO_QT_TEST(ExamAdmissionTest)
#include "ExamAdmissionTest.moc"
