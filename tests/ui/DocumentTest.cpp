/*
 * Drives the main window through whole document operations and checks title, modified mark,
 * message boxes, form fields and the files on disk. The dialogs are replaced by recorders: a test
 * queues the file name or the answer first and then triggers the command, which consumes it while
 * it runs. Calls to tick take an evaluation step at a chosen moment and bring the modified mark up
 * to date, so most tests edit, tick and then look. Failures come in two kinds, which have to stay
 * apart: a file that was read but is damaged leaves a new document, while one that cannot be read
 * leaves the open document as it was.
 */
#include "file/GradeFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/FileBytes.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

// The document: new, open, save and save as, the modified mark and the save question, the load's
// notices and failures, the recent files and dropping a file on the window.
class DocumentTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void newDocumentIsUntitledAndUnmodified();
    void resetThenSaveGivesThe1566ByteFile();
    void saveQuestionAppearsAfterATickAndNotBefore();
    void modifiedExactlyWhileTheFormDiffersFromTheFile_data();
    void modifiedExactlyWhileTheFormDiffersFromTheFile();
    void savingClearsTheMarkForTheTicksThatFollow();
    void typingMarksTheDocumentBeforeAnyTick();
    void saveQuestionCancelKeepsTheSheet();
    void saveQuestionYesSavesFirst();
    void openShowsTheStudentAndStartsTheEvaluation();
    void savingAndReopeningGivesTheSameResult();
    void retiredCoursesGiveTheirNoticesInRowOrder();
    void damagedFilesGiveTheirMessageAndANewDocument_data();
    void damagedFilesGiveTheirMessageAndANewDocument();
    void zeroByteFileOpensAnEmptySheetUnderItsName();
    void unreadableFilesChangeNothing_data();
    void unreadableFilesChangeNothing();
    void cutSaveKeepsTheOldFile();
    void failedSaveKeepsTheDocumentModified();
    void recentFilesKeepTheFourNewest();
    void recentFileThatCannotBeOpenedLeavesTheList();
    void newStudentIsProposedByNameAndClassInTheLastFolder();
    void droppedFileIsOpened();
    void closingAsksToSave();

private:
    QString openThroughMenu(const QString& path);
};

namespace
{

// The %1 stands for the document's title, which is the file name or Unbenannt for a document not
// saved yet.
const QString kSaveQuestion = QStringLiteral("Änderungen in %1 speichern?");

// The common starting sheet, a passing one with a name and class. applyEdit takes its edits back
// to exactly these values, so changing the class here would break the test of the modified mark.
CNotenblatt namedSheet(const char* name)
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = name;
    sheet.className = "FOS 13a";
    sheet.row(4).setExamForm("Mündlich");
    return sheet;
}

} // namespace

// Returns an empty string when the command could be triggered, otherwise a text for QVERIFY2. It
// does not tell whether the file was opened; callers check that on the document.
QString DocumentTest::openThroughMenu(const QString& path)
{
    // Has to come before the trigger, since the file dialog is answered while the command is still
    // running.
    fileDialogs().setNextFileName(path);
    if (!triggerCommand(command::kFileOpen))
        return QStringLiteral("Öffnen is greyed");
    return {};
}

void DocumentTest::newDocumentIsUntitledAndUnmodified()
{
    QCOMPARE(document()->title(), QStringLiteral("Unbenannt"));
    // windowTitle returns the text with its [*] placeholder, whether or not the mark is shown. The
    // mark is therefore checked separately through isWindowModified.
    QCOMPARE(frame()->windowTitle(), QStringLiteral("Unbenannt[*] - Zensio"));
    QVERIFY(!frame()->isWindowModified());
    QVERIFY(!view()->isEvaluating());
    // An exam without points holds a single space, the same text as the blank first entry of the
    // lists, and not an empty string.
    QCOMPARE(view()->sheet().writtenExam[0], std::string(" "));
}

void DocumentTest::resetThenSaveGivesThe1566ByteFile()
{
    // Filling and evaluating the form first makes sure that the reset has something to clear.
    // Saving an untouched new document would not show that.
    loadSheet(namedSheet("Anna"));
    tick();
    view()->reset();
    const QString path = testFolder() + QStringLiteral("/leer-gespeichert");
    fileDialogs().setNextFileName(path);
    QVERIFY(triggerCommand(command::kFileSave));
    // The document has no path yet, so plain Save has to ask for a name, just as Save As does.
    QCOMPARE(fileDialogs().captions(), QStringList{QStringLiteral("Speichern unter")});
    // The name was given without an extension, so the program must have appended .zsn.
    QFile file(path + QStringLiteral(".zsn"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Size and beginning are both fixed, so the result of a reset does not depend on what the form
    // held before.
    QCOMPARE(bytes.size(), 1566);
    QCOMPARE(bytes.left(16), QByteArray::fromHex("FFFEFF00FFFEFF00FFFEFF0000000000"));
    QCOMPARE(frame()->windowTitle(), QStringLiteral("leer-gespeichert.zsn[*] - Zensio"));
    QVERIFY(!frame()->isWindowModified());
}

void DocumentTest::saveQuestionAppearsAfterATickAndNotBefore()
{
    QString error = openThroughMenu(writeGradeFile(QStringLiteral("anna.zsn"), namedSheet("Anna")));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!document()->isModified());
    // The document was opened and not changed, so New must replace it without a question.
    QVERIFY(triggerCommand(command::kFileNew));
    QCOMPARE(messageBoxes().count(), 0);

    error = openThroughMenu(writeGradeFile(QStringLiteral("anna.zsn"), namedSheet("Anna")));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13b"));
    // setText changes the field from code, not through the keyboard, and such a change is noticed
    // at the next tick. Typing, by contrast, sets the mark without a tick, as a later test shows.
    QVERIFY(!frame()->isWindowModified());
    tick();
    QVERIFY(frame()->isWindowModified());
    // Answering No discards the change, so the command goes on and the end of the test finds an
    // untitled document.
    messageBoxes().answerNext(MessageAnswer::No);
    QVERIFY(triggerCommand(command::kFileNew));
    QCOMPARE(messageBoxes().count(), 1);
    const MessageBoxRequest& question = messageBoxes().last().request;
    QCOMPARE(question.text, kSaveQuestion.arg(QStringLiteral("anna.zsn")));
    QCOMPARE(question.caption, QStringLiteral("Zensio 2.0"));
    QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(document()->title(), QStringLiteral("Unbenannt"));
    // NB in row 0 marks a fresh sheet; the passing sheet has been replaced.
    QCOMPARE(view()->sheet().row(0).code(), std::string("NB"));
}

namespace
{

// One value for each kind of input on the form, so that a kind the comparison with the file leaves
// out shows up as a failing data row.
enum class Edit { Name, ClassName, Remarks, Points, CountedBox, WrittenExam };

// Makes one edit, or takes it back.
void applyEdit(CZensioView* view, Edit edit, bool back)
{
    // The values for taking back repeat those of namedSheet: Anna, FOS 13a, empty remarks and 10
    // points. Any other text would leave the form different from the file.
    switch (edit) {
    case Edit::Name:
        view->control<QLineEdit>(form::kStudentName)->setText(back ? QStringLiteral("Anna") : QStringLiteral("Anne"));
        break;
    case Edit::ClassName:
        // The edit empties the field, so removing a text counts as a change as much as replacing
        // one.
        view->control<QLineEdit>(form::kClassName)->setText(back ? QStringLiteral("FOS 13a") : QString());
        break;
    case Edit::Remarks:
        view->control<QPlainTextEdit>(form::kRemarks)->setPlainText(back ? QString() : QStringLiteral("Nachprüfung"));
        break;
    case Edit::Points:
        view->control<DropDownList>(form::pointsListId(passing::kPhy, 1))
            ->setCurrentText(back ? QStringLiteral("10") : QStringLiteral("11"));
        break;
    // The box is toggled whichever way is asked for, so an edit followed by its return restores
    // the state without the file's value being known here.
    case Edit::CountedBox: {
        auto* box = view->control<QCheckBox>(form::countedBoxId(passing::kTL, 0));
        box->setChecked(!box->isChecked());
        break;
    }
    case Edit::WrittenExam:
        view->control<DropDownList>(form::kWrittenExamLists[2])
            ->setCurrentText(back ? QStringLiteral("10") : QStringLiteral("3"));
        break;
    }
}

} // namespace

// Lets the enum travel through QFETCH and the data table. The macro specialises a Qt template and
// therefore has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Edit)

void DocumentTest::modifiedExactlyWhileTheFormDiffersFromTheFile_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addRow("name") << Edit::Name;
    QTest::addRow("class") << Edit::ClassName;
    QTest::addRow("remarks") << Edit::Remarks;
    QTest::addRow("points") << Edit::Points;
    QTest::addRow("counted box") << Edit::CountedBox;
    QTest::addRow("written exam") << Edit::WrittenExam;
}

void DocumentTest::modifiedExactlyWhileTheFormDiffersFromTheFile()
{
    QFETCH(Edit, edit);
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("anna.zsn"), namedSheet("Anna"))));
    // Two steps of the evaluation without an edit: the results it writes into the form must not
    // count as changes by the user.
    tick();
    tick();
    QVERIFY(!frame()->isWindowModified());
    applyEdit(view(), edit, false);
    tick();
    QVERIFY(frame()->isWindowModified());
    // Undoing the edit has to clear the mark again. That works only if the form is compared with
    // the file's content; a flag set by the first edit would stay.
    applyEdit(view(), edit, true);
    tick();
    QVERIFY(!frame()->isWindowModified());
    // With the mark gone, New must not ask either, so the question follows the same state as the
    // title.
    QVERIFY(triggerCommand(command::kFileNew));
    QCOMPARE(messageBoxes().count(), 0);
}

void DocumentTest::savingClearsTheMarkForTheTicksThatFollow()
{
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("anna.zsn"), namedSheet("Anna"))));
    applyEdit(view(), Edit::Points, false);
    tick();
    QVERIFY(frame()->isWindowModified());
    // The document came from a file, so Save writes there without asking for a name.
    QVERIFY(triggerCommand(command::kFileSave));
    // After saving, the new content is the one to compare with. If the sheet read at opening were
    // still used, the changed points, 11 instead of 10, would bring the mark back at the first of
    // these ticks.
    for (int i = 0; i < 3; ++i) {
        tick();
        QVERIFY(!frame()->isWindowModified());
    }
    QVERIFY(triggerCommand(command::kFileNew));
    QCOMPARE(messageBoxes().count(), 0);
}

void DocumentTest::typingMarksTheDocumentBeforeAnyTick()
{
    // No evaluation runs in a new document, so the mark that follows cannot come from one of its
    // steps.
    QVERIFY(!view()->isEvaluating());
    auto* name = control<QLineEdit>(form::kStudentName);
    QTest::keyClicks(name, QStringLiteral("Ole"));
    // The mark may come a little after the keystroke, so the check runs the event loop and tries
    // again until it holds or the time is up.
    QTRY_VERIFY(frame()->isWindowModified());
    // Selecting and deleting all brings back the empty name of the new sheet, and the mark has to
    // go with it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Delete);
    QTRY_VERIFY(!frame()->isWindowModified());
}

void DocumentTest::saveQuestionCancelKeepsTheSheet()
{
    // The sheet is put into an untitled document, so after the tick it counts as unsaved and the
    // question names Unbenannt.
    loadSheet(namedSheet("Anna"));
    tick();
    for (int command : {command::kFileNew, command::kFileOpen}) {
        // Each pass queues its own answer, because each command asks once.
        messageBoxes().answerNext(MessageAnswer::Cancel);
        QVERIFY(triggerCommand(command));
        QCOMPARE(messageBoxes().last().request.text, kSaveQuestion.arg(QStringLiteral("Unbenannt")));
        QCOMPARE(view()->sheet().studentName, std::string("Anna"));
        QVERIFY(view()->isEvaluating());
    }
    // No file dialog was shown, so Open asks about saving first and stops at Cancel before a file
    // is chosen.
    QVERIFY(fileDialogs().captions().isEmpty());
}

void DocumentTest::saveQuestionYesSavesFirst()
{
    loadSheet(namedSheet("Anna"));
    tick();
    const QString path = testFolder() + QStringLiteral("/anna-gesichert.zsn");
    // Both replies are queued before the command, since New first asks whether to save and then,
    // the document having no path, asks for the file name.
    messageBoxes().answerNext(MessageAnswer::Yes);
    fileDialogs().setNextFileName(path);
    QVERIFY(triggerCommand(command::kFileNew));
    QVERIFY(QFileInfo::exists(path));
    // The fresh sheet shows that New went on after the save. Opening the saved file below shows
    // that the old sheet was written before it was replaced.
    QCOMPARE(view()->sheet().row(0).code(), std::string("NB"));

    QVERIFY(document()->openDocument(path));
    QCOMPARE(view()->sheet().studentName, std::string("Anna"));
}

void DocumentTest::openShowsTheStudentAndStartsTheEvaluation()
{
    const QString path = writeGradeFile(QStringLiteral("bert.zsn"), namedSheet("Bert"));
    QString error = openThroughMenu(path);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(fileDialogs().captions(), QStringList{QStringLiteral("Öffnen")});
    QVERIFY(fileDialogs().filters().first().contains(QStringLiteral("Zensio-Dateien (*.zsn)")));
    QCOMPARE(control<QLineEdit>(form::kStudentName)->text(), QStringLiteral("Bert"));
    QCOMPARE(frame()->windowTitle(), QStringLiteral("bert.zsn[*] - Zensio"));
    QVERIFY(view()->isEvaluating());
    QVERIFY(!frame()->isWindowModified());
    QCOMPARE(messageBoxes().count(), 0);
    // No tick is called here: the total has to appear through the timer that opening started,
    // within three seconds.
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(form::kTotalField), QStringLiteral("600"), 3000);
    // Writing the results into the form leaves the document unmodified.
    QVERIFY(!frame()->isWindowModified());
}

void DocumentTest::savingAndReopeningGivesTheSameResult()
{
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("carla.zsn"), namedSheet("Carla"))));
    choosePoints(passing::kPhy, 1, QStringLiteral("4"));
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13c"));
    QVERIFY(triggerCommand(command::kFileSave));
    // The result fields are filled by the evaluation, so a step is needed before they can be read
    // for comparison.
    tick();
    const QString total = fieldText(form::kTotalField);
    const QString grade = fieldText(form::kGradeField);
    QVERIFY(triggerCommand(command::kFileSave));

    // Empties the form in between, so that the values compared below must come from the file and
    // not from what was left on the screen.
    document()->newDocument();
    QVERIFY(document()->openDocument(testFolder() + QStringLiteral("/carla.zsn")));
    // After opening, the results are computed anew and have to equal those noted before.
    tick();
    QCOMPARE(control<QLineEdit>(form::kClassName)->text(), QStringLiteral("13c"));
    QCOMPARE(fieldText(form::kTotalField), total);
    QCOMPARE(fieldText(form::kGradeField), grade);
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist bestanden!"));
}

void DocumentTest::retiredCoursesGiveTheirNoticesInRowOrder()
{
    CNotenblatt sheet = namedSheet("Dora");
    // Both rows are changed so that the order of the two notices can be checked: row 12 must be
    // reported before row 13.
    sheet.row(12).setCode("SchZ");
    sheet.row(13).setCode("BewT");
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("dora.zsn"), sheet)));
    QCOMPARE(messageBoxes().count(), 2);
    QVERIFY(messageBoxes().boxes()[0].request.text.contains(QStringLiteral("SCHUELERZEITUNG")));
    QVERIFY(messageBoxes().boxes()[1].request.text.contains(QStringLiteral("BEWERBUNGSTRAINING")));
    for (const auto& box : messageBoxes().boxes()) {
        QCOMPARE(box.request.caption, QStringLiteral("Zensio 2.0"));
        QCOMPARE(box.request.icon, MessageIcon::Warning);
        QCOMPARE(box.request.buttons, MessageButtons::Ok);
    }
    // Both retired codes are replaced by D.Lit while loading. The sheet is checked for row 12 and
    // the label for row 13, so data and display are both covered.
    QCOMPARE(view()->sheet().row(12).code(), std::string("D.Lit"));
    QCOMPARE(control<QLabel>(form::subjectLabelId(13))->text(), QStringLiteral("D.Lit"));
}

void DocumentTest::damagedFilesGiveTheirMessageAndANewDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const std::string whole = storeGradeFile(namedSheet("Emil"));
    const QByteArray bytes(whole.data(), static_cast<qsizetype>(whole.size()));
    // 100 + 11 * 70 = 870 bytes are kept, so reading starts well and runs out of data in the
    // middle.
    QTest::addRow("cut inside row 11") << bytes.left(100 + 11 * 70) << QStringLiteral("Unerwartetes Dateiformat.");
    QByteArray badLength = bytes;
    // Only the first seven bytes change and the size stays the same, so this file fails by its
    // content and gets a different message from the cut one.
    badLength[0] = char(0xFF);
    badLength[1] = char(0xFF);
    badLength[2] = char(0xFF);
    badLength[3] = char(0xFF);
    badLength[4] = char(0xFF);
    badLength[5] = char(0xFF);
    badLength[6] = char(0xFF);
    QTest::addRow("absurd length") << badLength << QStringLiteral("Fehler beim Öffnen des Dokuments.");
}

void DocumentTest::damagedFilesGiveTheirMessageAndANewDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // A sheet is opened first to show that a damaged file does not bring it back: afterwards the
    // document is new, untitled and empty.
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("vorher.zsn"), namedSheet("Vorher"))));
    tick();
    QVERIFY(!document()->openDocument(writeBytes(QStringLiteral("kaputt.zsn"), bytes)));
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.text, message);
    QCOMPARE(document()->title(), QStringLiteral("Unbenannt"));
    QVERIFY(!document()->isModified());
    // The evaluation that ran for the earlier sheet has to stop as well.
    QVERIFY(!view()->isEvaluating());
    QVERIFY(view()->sheet().studentName.empty());
    QCOMPARE(view()->sheet().row(0).code(), std::string("NB"));
    QVERIFY(control<QLineEdit>(form::kStudentName)->text().isEmpty());
}

void DocumentTest::zeroByteFileOpensAnEmptySheetUnderItsName()
{
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("vorher.zsn"), namedSheet("Vorher"))));
    tick();
    // An empty file is not an error: no message appears and the document takes its name, but it
    // holds a fresh sheet and is not evaluated.
    QVERIFY(document()->openDocument(writeBytes(QStringLiteral("leer.zsn"), QByteArray())));
    QCOMPARE(messageBoxes().count(), 0);
    QCOMPARE(document()->title(), QStringLiteral("leer.zsn"));
    QVERIFY(!document()->isModified());
    QVERIFY(!view()->isEvaluating());
    QVERIFY(control<QLineEdit>(form::kStudentName)->text().isEmpty());
    QCOMPARE(control<QLabel>(form::subjectLabelId(0))->text(), QStringLiteral("NB"));
    QVERIFY(triggerCommand(command::kFileSave));
    // Saving goes to the empty file itself and writes a complete sheet, the same 1566 bytes as
    // after a reset.
    QCOMPARE(QFileInfo(testFolder() + QStringLiteral("/leer.zsn")).size(), 1566);
}

void DocumentTest::unreadableFilesChangeNothing_data()
{
    // The window and the command line give one message for every file they cannot read.
    QTest::addColumn<QString>("name");
    QTest::addRow("missing") << "gibt-es-nicht.zsn";
    QTest::addRow("folder") << "ordner.zsn";
    // Opening this device succeeds and reading it never reaches an end, so the loader cannot wait
    // for the end of the file.
    QTest::addRow("device") << "/dev/zero";
    QTest::addRow("named pipe") << "pipe.zsn";
    QTest::addRow("far too large") << "riesig.zsn";
}

void DocumentTest::unreadableFilesChangeNothing()
{
    QFETCH(QString, name);
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("fritz.zsn"), namedSheet("Fritz"))));
    tick();
    // An absolute name is used as it is; the others are placed in the test folder. For the missing
    // file nothing is created below.
    const QString path = name.startsWith(QLatin1Char('/')) ? name : testFolder() + QLatin1Char('/') + name;
    if (name == QLatin1String("ordner.zsn"))
        QVERIFY(QDir().mkpath(path));
    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that
    // simply opened it would hang the test.
    if (name == QLatin1String("pipe.zsn"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Two mebibytes, while a complete empty sheet takes 1566 bytes.
    if (name == QLatin1String("riesig.zsn"))
        writeBytes(name, QByteArray(2 * 1024 * 1024, '\xFF'));
    QVERIFY(!document()->openDocument(path));
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Fehler beim Öffnen des Dokuments."));
    // Title, evaluation and sheet still belong to the first file, so the refusal must come before
    // the open document is touched.
    QCOMPARE(document()->title(), QStringLiteral("fritz.zsn"));
    QVERIFY(!document()->isModified());
    QVERIFY(view()->isEvaluating());
    QCOMPARE(view()->sheet().studentName, std::string("Fritz"));
}

void DocumentTest::cutSaveKeepsTheOldFile()
{
    const QString path = writeGradeFile(QStringLiteral("hanna.zsn"), namedSheet("Hanna"));
    QVERIFY(document()->openDocument(path));
    tick();
    // Read before the save, to compare the file byte by byte afterwards.
    const QByteArray before = fileBytes(path);
    control<QLineEdit>(form::kStudentName)->setText(QStringLiteral("Hanna Neu"));
    tick();
    {
        // Room for a tenth of the file only, as on a full disk.
        const FileSizeLimit limit(before.size() / 10);
        QVERIFY(!document()->save());
    }
    QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Fehler beim Speichern des Dokuments."));
    QVERIFY(document()->isModified());
    QCOMPARE(fileBytes(path), before);
    // No half-written file stays behind; the lock file belongs to the open document.
    QCOMPARE(QDir(testFolder()).entryList({QStringLiteral("*hanna*")}, QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".~lock.hanna.zsn#"), QStringLiteral("hanna.zsn")}));
}

void DocumentTest::failedSaveKeepsTheDocumentModified()
{
    loadSheet(namedSheet("Gerd"));
    tick();
    // The folder fehlt was not created, so the file cannot be written.
    QVERIFY(!document()->saveTo(testFolder() + QStringLiteral("/fehlt/gerd.zsn")));
    QCOMPARE(messageBoxes().last().request.text, QStringLiteral("Fehler beim Speichern des Dokuments."));
    QVERIFY(document()->isModified());
    // The title changes only after a successful save. Taking the new name earlier would leave the
    // document tied to a file that does not exist.
    QCOMPARE(document()->title(), QStringLiteral("Unbenannt"));
}

void DocumentTest::recentFilesKeepTheFourNewest()
{
    QStringList paths;
    // Five files for four places, opened in order, so schueler1 has to drop out.
    for (int i = 1; i <= 5; ++i) {
        paths.append(writeGradeFile(QStringLiteral("schueler%1.zsn").arg(i), namedSheet("Hanna")));
        QVERIFY(document()->openDocument(paths.last()));
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("Recent File List"));
    // File1 is the newest: i = 0 compares with paths[4], schueler5, and i = 3 with paths[1],
    // schueler2. Canonical paths are stored, so the expected ones are resolved in the same way.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(settings.value(QStringLiteral("File%1").arg(i + 1)).toString(),
                 QFileInfo(paths[4 - i]).canonicalFilePath());
    QVERIFY(!settings.contains(QStringLiteral("File5")));
    QVERIFY(action(command::kFileMruFirst)->isEnabled());
    QVERIFY(action(command::kFileMruFirst)->text().startsWith(QStringLiteral("&1 ")));
    QCOMPARE(action(command::kFileMruFirst)->text(), QStringLiteral("&1 schueler5.zsn"));
    // The menu shows just the file name, so the folder is given in the tool tip.
    QCOMPARE(action(command::kFileMruFirst)->toolTip(), QDir::toNativeSeparators(QFileInfo(paths[4]).canonicalPath()));
    QVERIFY(action(command::kFileMruFirst)->text().endsWith(QStringLiteral("schueler5.zsn")));
    QVERIFY(action(command::kFileMruFirst + 3)->text().endsWith(QStringLiteral("schueler2.zsn")));

    // Opening a file that is already listed moves it to the front without a second entry: 5, 4, 3,
    // 2 becomes 3, 5, 4, 2.
    QVERIFY(document()->openDocument(paths[2]));
    QVERIFY(action(command::kFileMruFirst)->text().endsWith(QStringLiteral("schueler3.zsn")));
    QVERIFY(action(command::kFileMruFirst + 1)->text().endsWith(QStringLiteral("schueler5.zsn")));

    // The fourth entry is still schueler2, and triggering it must open that file and not the one
    // that stood there by an outdated order.
    QVERIFY(triggerCommand(command::kFileMruFirst + 3));
    QCOMPARE(document()->title(), QStringLiteral("schueler2.zsn"));
}

void DocumentTest::recentFileThatCannotBeOpenedLeavesTheList()
{
    const QString path = writeGradeFile(QStringLiteral("weg.zsn"), namedSheet("Ida"));
    QVERIFY(document()->openDocument(path));
    // Leaves the file before it is removed, so that the menu command really has to open it again.
    document()->newDocument();
    QFile::remove(path);
    QVERIFY(triggerCommand(command::kFileMruFirst));
    QCOMPARE(messageBoxes().count(), 1);
    // The only entry is gone, so the first place falls back to its greyed placeholder text.
    QVERIFY(!action(command::kFileMruFirst)->isEnabled());
    QCOMPARE(action(command::kFileMruFirst)->text(), QStringLiteral("Letzte Datei"));
}

// The name typed into the form counts, before any tick; without a file used before, the home folder.
void DocumentTest::newStudentIsProposedByNameAndClassInTheLastFolder()
{
    control<QLineEdit>(form::kStudentName)->setText(QStringLiteral("Anna Berger"));
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("BG 13a"));
    QVERIFY(triggerCommand(command::kFileSaveAs));
    // The last word of the name moves to the front and the space in the class is dropped: Anna
    // Berger in BG 13a gives Berger_Anna_BG13a.
    QCOMPARE(fileDialogs().proposals().last(), QDir::home().filePath(QStringLiteral("Berger_Anna_BG13a.zsn")));

    QDir(testFolder()).mkdir(QStringLiteral("klasse"));
    const QString used = writeGradeFile(QStringLiteral("klasse/vorher.zsn"), namedSheet("Karl"));
    QVERIFY(document()->openDocument(used));
    document()->newDocument();
    // With a comma the surname already stands first, so the order is kept. The slash in the class
    // is left out, since in a file name it would separate folders.
    control<QLineEdit>(form::kStudentName)->setText(QStringLiteral("Berger, Anna"));
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("BG/13a"));
    QVERIFY(triggerCommand(command::kFileSave));
    // The proposal now lies in the folder of the file opened last, although that document has
    // since been replaced by a new one.
    QCOMPARE(fileDialogs().proposals().last(),
             QDir(QFileInfo(used).canonicalPath()).filePath(QStringLiteral("Berger_Anna_BG13a.zsn")));

    document()->newDocument();
    QVERIFY(triggerCommand(command::kFileSave));
    // Without a name and class the proposal falls back to the title of the untitled document.
    QCOMPARE(QFileInfo(fileDialogs().proposals().last()).fileName(), QStringLiteral("Unbenannt.zsn"));

    // A folder removed since then is no place to propose.
    QFile::remove(used);
    // rmdir removes only an empty folder, so the file has to be deleted first.
    QDir(testFolder()).rmdir(QStringLiteral("klasse"));
    QVERIFY(triggerCommand(command::kFileSave));
    QCOMPARE(fileDialogs().proposals().last(), QDir::home().filePath(QStringLiteral("Unbenannt.zsn")));
}

void DocumentTest::droppedFileIsOpened()
{
    const QString path = writeGradeFile(QStringLiteral("gezogen.zsn"), namedSheet("Jan"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A point in the middle of the window. Both events are sent straight to the frame, so no mouse
    // or real drag is involved.
    const QPoint at(frame()->width() / 2, frame()->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame(), &enter);
    // Qt delivers a drop only where the drag was accepted on entering, so this has to hold before
    // the drop means anything.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame(), &drop);
    QCOMPARE(document()->title(), QStringLiteral("gezogen.zsn"));
    QCOMPARE(view()->sheet().studentName, std::string("Jan"));
}

void DocumentTest::closingAsksToSave()
{
    loadSheet(namedSheet("Karl"));
    tick();
    // Cancel must stop the program from closing: the question appears once and the window stays
    // visible.
    messageBoxes().answerNext(MessageAnswer::Cancel);
    QVERIFY(triggerCommand(command::kAppExit));
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(messageBoxes().last().request.text, kSaveQuestion.arg(QStringLiteral("Unbenannt")));
    QVERIFY(frame()->isVisible());
}

ZENSIO_QT_TEST(DocumentTest)
#include "DocumentTest.moc"
