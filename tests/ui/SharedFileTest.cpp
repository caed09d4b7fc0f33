/*
 * Drives the main window while something else touches the same grade file, and checks what the
 * user is asked and what ends up on disk. A test writes anna.zsn, then lets a rival act: a second
 * CMainFrame, a whole-file replacement, or a hand-written lock beside the document. The outcome is
 * read from the recorded message boxes, from the bar for changes on disk and from the bytes of the
 * files. An answer to a message box has to be queued before the call that raises the box, because
 * that call returns a result which already depends on the answer.
 */
#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "services/DocumentLock.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/FileBytes.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSaveFile>
#include <QTest>
#include <QToolBar>

// A grade file that others change too: another window or computer saving the same file, the
// notice of a change on disk with "Neu laden", and the lock file beside an open file.
class SharedFileTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void secondSaveAsksBeforeOverwriting_data();
    void secondSaveAsksBeforeOverwriting();
    void ownSavesAskNothing();
    void changeOnDiskShowsTheNoticeAndNeuLadenLoadsIt();
    void reloadingWithUnsavedChangesAsksFirst();
    void lockOfAnotherLiveProgramNamesItsHolder_data();
    void lockOfAnotherLiveProgramNamesItsHolder();
    void staleLocksAreIgnored_data();
    void staleLocksAreIgnored();
    void lockIsRemovedOnNewDocumentAndOnClose();
    void failingLockWriteStopsNeitherOpeningNorSaving();

private:
    QString annaFile();
    QAction* barAction(const char* name) const;
};

namespace
{

// Only the student's name and the class differ from the passing sheet, so a test can tell two
// versions of the file apart by the class name alone.
CNotenblatt namedSheet(const char* name, const char* className)
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = name;
    sheet.className = className;
    return sheet;
}

// Reads the file through the loader instead of asking a window, so the result is what was really
// saved and not what a form still shows.
std::string classNameIn(const QString& path)
{
    return loadFreshGradeFile(QFile::encodeName(path).toStdString()).sheet.className;
}

// Another program's save: a whole new file renamed over the old one.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit(), so the path afterwards
    // names a different file from the one the window opened. A failing QVERIFY returns from this
    // helper only; the failure is recorded, but the calling test runs on.
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

// Puts the text exactly where the program itself looks for a lock. The file is flushed and closed
// when the local QFile goes out of scope, so the lock is complete before the caller opens the
// document.
void writeLock(const QString& documentPath, const QByteArray& text)
{
    QFile file(DocumentLock::lockPathFor(documentPath));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Builds a lock as the program would find it from another holder: a heading line, then one
// key=value line for each entry. With user "frau.meier" and pid 1 it starts "Zensio-Sperre",
// "user=frau.meier", and has "pid=1" on its fourth line. The time is written in ISO form, which
// the age check of the stale lock rows depends on.
QByteArray lockText(const QString& user, const QString& host, qint64 pid, const QDateTime& since)
{
    return "Zensio-Sperre\nuser=" + user.toUtf8() + "\nhost=" + host.toUtf8() + "\npid=" + QByteArray::number(pid) +
           "\nsince=" + since.toString(Qt::ISODate).toUtf8() + "\n";
}

qint64 finishedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    // QProcess gives 0 when it has no running process. The constant then stands in, so the lock
    // text does not carry 0 as its process number.
    return process.processId() != 0 ? process.processId() : 0x3FFFFFFF;
}

} // namespace

// Returns the path of a newly written anna.zsn with class "13a", the common starting point of the
// tests here.
QString SharedFileTest::annaFile()
{
    // Some tests leave a foreign lock behind on purpose. It is removed before the file is written,
    // or a later test in the same folder could be asked about a holder it knows nothing of.
    QFile::remove(DocumentLock::lockPathFor(testFolder() + QStringLiteral("/anna.zsn")));
    return writeGradeFile(QStringLiteral("anna.zsn"), namedSheet("Anna", "13a"));
}

// Looks the action up by its object name inside the bar. An unknown name gives a null pointer,
// which the callers use without a check, so the names here must match those set in the bar.
QAction* SharedFileTest::barAction(const char* name) const
{
    return frame()->changedOnDiskBar()->findChild<QAction*>(QLatin1String(name));
}

void SharedFileTest::secondSaveAsksBeforeOverwriting_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addRow("Abbrechen") << MessageAnswer::Cancel;
    QTest::addRow("Überschreiben") << MessageAnswer::Yes;
}

// Two windows of the same process hold the same file. Both opens succeed without a message box, as
// the count of 1 further down shows; only the second save meets a file that is no longer the one
// its window read.
void SharedFileTest::secondSaveAsksBeforeOverwriting()
{
    QFETCH(MessageAnswer, answer);
    const QString path = annaFile();
    CMainFrame other;
    QVERIFY(other.document()->openDocument(path));
    QVERIFY(document()->openDocument(path));

    other.view()->control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13 anderes Fenster"));
    QVERIFY(other.document()->save());
    // Kept byte for byte, so that the Cancel row can prove the other window's save was left
    // untouched.
    const QByteArray firstSave = fileBytes(path);
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13 dieses Fenster"));
    messageBoxes().answerNext(answer);
    // save() reports whether the file was written: false after Cancel, true after Yes.
    QCOMPARE(document()->save(), answer == MessageAnswer::Yes);

    QCOMPARE(messageBoxes().count(), 1);
    const MessageBoxRequest& question = messageBoxes().last().request;
    QVERIFY(question.text.startsWith(QStringLiteral("Die Datei anna.zsn wurde seit dem Öffnen oder letzten Speichern "
                                                    "von jemand anderem geändert")));
    QCOMPARE(question.buttons, MessageButtons::OverwriteCancel);
    if (answer == MessageAnswer::Cancel) {
        QCOMPARE(fileBytes(path), firstSave);
        // The modified state is updated before it is read. After a refused save the typed class
        // name exists only in the form, so the document must still count as modified.
        document()->updateModified();
        QVERIFY(document()->isModified());
    } else {
        QCOMPARE(classNameIn(path), std::string("13 dieses Fenster"));
        QVERIFY(!document()->isModified());
        // What was just written is what this window knows; the other one is asked next.
        QVERIFY(document()->save());
        // Still 1, the question from the first save: the second save raised none.
        QCOMPARE(messageBoxes().count(), 1);
    }
    document()->newDocument();
}

void SharedFileTest::ownSavesAskNothing()
{
    const QString path = annaFile();
    QVERIFY(document()->openDocument(path));
    // Two saves in a row matter: the second one meets a file that differs from the opened one, but
    // only through this window's own first save.
    for (const char* className : {"13b", "13c"}) {
        control<QLineEdit>(form::kClassName)->setText(QLatin1String(className));
        QVERIFY(triggerCommand(command::kFileSave));
    }
    // Touched without a change is no change.
    QFile file(path);
    // ReadWrite gives the handle that setFileTime() needs without truncating the file, as
    // WriteOnly would.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // A minute ahead, so the time differs from the last save even on a file system with coarse
    // time stamps. The bytes stay the same, so a check that went by the time alone would ask here
    // and fail the test.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(triggerCommand(command::kFileSave));
    QCOMPARE(messageBoxes().count(), 0);
    QCOMPARE(classNameIn(path), std::string("13c"));
}

void SharedFileTest::changeOnDiskShowsTheNoticeAndNeuLadenLoadsIt()
{
    const QString path = annaFile();
    QVERIFY(document()->openDocument(path));
    QVERIFY(frame()->changedOnDiskBar()->isHidden());
    const std::string bytes = storeGradeFile(namedSheet("Anna", "13 von nebenan"));
    replaceFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The notice arrives through the event loop some time after the rename, so the check is
    // repeated until it holds or times out.
    QTRY_VERIFY(frame()->changedOnDiskBar()->isVisible());
    QCOMPARE(frame()->changedOnDiskBar()->findChild<QLabel*>(QStringLiteral("changedOnDiskNotice"))->text(),
             QStringLiteral("Die Datei anna.zsn wurde außerhalb dieses Fensters geändert, seit sie geöffnet oder "
                            "gespeichert wurde."));
    QCOMPARE(barAction("reloadChangedFile")->text(), QStringLiteral("Neu laden"));
    // Nothing was typed since opening, so the reload goes ahead at once; the count of 0 below
    // confirms that no question came up.
    barAction("reloadChangedFile")->trigger();
    QCOMPARE(control<QLineEdit>(form::kClassName)->text(), QStringLiteral("13 von nebenan"));
    QVERIFY(frame()->changedOnDiskBar()->isHidden());
    QCOMPARE(messageBoxes().count(), 0);

    // The file was replaced, not written in place: the watch follows the new file.
    const std::string again = storeGradeFile(namedSheet("Anna", "13 zum zweiten Mal"));
    replaceFile(path, QByteArray(again.data(), static_cast<qsizetype>(again.size())));
    QTRY_VERIFY(frame()->changedOnDiskBar()->isVisible());
    // Dismissing hides the notice without loading: the form keeps "13 von nebenan" although the
    // file now says "13 zum zweiten Mal".
    barAction("dismissChangedFile")->trigger();
    QVERIFY(frame()->changedOnDiskBar()->isHidden());
    QCOMPARE(control<QLineEdit>(form::kClassName)->text(), QStringLiteral("13 von nebenan"));
    document()->newDocument();
}

void SharedFileTest::reloadingWithUnsavedChangesAsksFirst()
{
    const QString path = annaFile();
    QVERIFY(document()->openDocument(path));
    // Typed before the file is replaced, so the form and the disk have both moved away from the
    // opened state and a reload would lose something.
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13 ungespeichert"));
    const std::string bytes = storeGradeFile(namedSheet("Anna", "13 von nebenan"));
    replaceFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QTRY_VERIFY(frame()->changedOnDiskBar()->isVisible());

    messageBoxes().answerNext(MessageAnswer::No);
    // After No, both the typed text and the notice must stay, which is what allows the same action
    // to be triggered again below.
    barAction("reloadChangedFile")->trigger();
    QCOMPARE(messageBoxes().last().request.text,
             QStringLiteral("Ihre ungespeicherten Änderungen an anna.zsn gehen beim Neuladen verloren. "
                            "Trotzdem neu laden?"));
    QCOMPARE(control<QLineEdit>(form::kClassName)->text(), QStringLiteral("13 ungespeichert"));
    QVERIFY(frame()->changedOnDiskBar()->isVisible());

    messageBoxes().answerNext(MessageAnswer::Yes);
    barAction("reloadChangedFile")->trigger();
    QCOMPARE(control<QLineEdit>(form::kClassName)->text(), QStringLiteral("13 von nebenan"));
    // The form now equals the file on disk, so there is nothing left to save.
    QVERIFY(!document()->isModified());
    document()->newDocument();
}

void SharedFileTest::lockOfAnotherLiveProgramNamesItsHolder_data()
{
    // Process 1 lives on every computer; a lock of another computer cannot be checked for its
    // process and holds for a day.
    QTest::addColumn<QString>("host");
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addRow("this computer, declined") << QHostInfo::localHostName() << qint64(1) << MessageAnswer::No;
    QTest::addRow("this computer, opened anyway") << QHostInfo::localHostName() << qint64(1) << MessageAnswer::Yes;
    QTest::addRow("another computer") << QStringLiteral("lehrerzimmer-3") << qint64(1) << MessageAnswer::No;
}

void SharedFileTest::lockOfAnotherLiveProgramNamesItsHolder()
{
    QFETCH(QString, host);
    QFETCH(qint64, pid);
    QFETCH(MessageAnswer, answer);
    const QString path = annaFile();
    // Ten minutes old, well within the day for which a lock holds, so its age gives no reason to
    // ignore it.
    const QByteArray lock =
        lockText(QStringLiteral("frau.meier"), host, pid, QDateTime::currentDateTime().addSecs(-600));
    writeLock(path, lock);
    // Another document is opened first, so that a declined open has something to fall back on: the
    // title must still be vorher.zsn afterwards.
    QVERIFY(document()->openDocument(writeGradeFile(QStringLiteral("vorher.zsn"), namedSheet("Vorher", "12"))));

    messageBoxes().answerNext(answer);
    QCOMPARE(document()->openDocument(path), answer == MessageAnswer::Yes);
    QCOMPARE(messageBoxes().count(), 1);
    const QString text = messageBoxes().last().request.text;
    // Only the beginning of the text is compared, up to the date. What follows the date is not
    // checked, since it may hold a time of day.
    QVERIFY2(
        text.startsWith(QStringLiteral("Die Datei anna.zsn ist bereits geöffnet: von frau.meier auf dem Computer ") +
                        host + QStringLiteral(" seit ") +
                        QDateTime::currentDateTime().addSecs(-600).toString(QStringLiteral("dd.MM.yyyy"))),
        qPrintable(text));
    QCOMPARE(messageBoxes().last().request.buttons, MessageButtons::YesNo);
    QCOMPARE(document()->title(),
             answer == MessageAnswer::Yes ? QStringLiteral("anna.zsn") : QStringLiteral("vorher.zsn"));
    // The first holder's lock stays, for whoever comes third.
    QCOMPARE(fileBytes(DocumentLock::lockPathFor(path)), lock);
    document()->newDocument();
    // Leaving the document must not delete a lock that belongs to someone else, not even in the
    // row where the file was opened anyway.
    QCOMPARE(fileBytes(DocumentLock::lockPathFor(path)), lock);
}

void SharedFileTest::staleLocksAreIgnored_data()
{
    QTest::addColumn<QByteArray>("lock");
    const QString here = QHostInfo::localHostName();
    const QDateTime now = QDateTime::currentDateTime();
    // The time is the present and the computer is this one, so the missing process is the only
    // thing that can make this lock stale.
    QTest::addRow("process gone") << lockText(QStringLiteral("frau.meier"), here, finishedProcessId(), now);
    // 25 hours is one hour past the limit of a day. The other computer's name rules out a look at
    // the process, so the age alone decides.
    QTest::addRow("older than a day") << lockText(QStringLiteral("frau.meier"), QStringLiteral("lehrerzimmer-3"), 1,
                                                  now.addSecs(-25 * 60 * 60));
    QTest::addRow("not a lock") << QByteArray("irgendwas\n");
    QTest::addRow("empty") << QByteArray();
}

void SharedFileTest::staleLocksAreIgnored()
{
    QFETCH(QByteArray, lock);
    const QString path = annaFile();
    writeLock(path, lock);
    QVERIFY(document()->openDocument(path));
    QCOMPARE(messageBoxes().count(), 0);
    // The stale lock gives way to this program's own.
    const QByteArray own = fileBytes(DocumentLock::lockPathFor(path));
    // The process number tells the program's own lock from the one planted above, which must have
    // been overwritten and not merely passed over.
    QVERIFY2(own.contains("pid=" + QByteArray::number(QCoreApplication::applicationPid())), own.constData());
    document()->newDocument();
}

void SharedFileTest::lockIsRemovedOnNewDocumentAndOnClose()
{
    const QString path = annaFile();
    const QString lock = DocumentLock::lockPathFor(path);
    QCOMPARE(QFileInfo(lock).fileName(), QStringLiteral(".~lock.anna.zsn#"));
    QVERIFY(document()->openDocument(path));
    const QByteArray text = fileBytes(lock);
    // The line breaks around host and pid pin whole lines: without the last one, "pid=12" would
    // also be found in "pid=123". For the user only the key is checked, since its value depends on
    // the account running the test.
    for (const QByteArray& line :
         {QByteArray("Zensio-Sperre\n"), "\nhost=" + QHostInfo::localHostName().toUtf8() + "\n",
          "\npid=" + QByteArray::number(QCoreApplication::applicationPid()) + "\n", QByteArray("\nuser=")})
        QVERIFY2(text.contains(line), text.constData());
    QVERIFY(triggerCommand(command::kFileNew));
    QVERIFY(!QFileInfo::exists(lock));

    QVERIFY(document()->openDocument(path));
    QVERIFY(QFileInfo::exists(lock));
    // Leaving the program closes the window, but the frame object lives on in the test, so the
    // lock can be checked afterwards.
    QVERIFY(triggerCommand(command::kAppExit));
    QVERIFY(!QFileInfo::exists(lock));
    // The exit command closed the window; it is shown again so that whatever uses this frame next
    // finds it on screen.
    frame()->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame()));
}

void SharedFileTest::failingLockWriteStopsNeitherOpeningNorSaving()
{
    // A folder where the lock file would go: it cannot be written, as in a read-only folder
    // (which this test, perhaps run as root, cannot make).
    const QString path = annaFile();
    // Opening a directory for writing fails for every user, root included, so the lock cannot be
    // created here.
    QVERIFY(QDir().mkpath(DocumentLock::lockPathFor(path)));
    QVERIFY(document()->openDocument(path));
    control<QLineEdit>(form::kClassName)->setText(QStringLiteral("13 trotzdem"));
    QVERIFY(triggerCommand(command::kFileSave));
    QCOMPARE(messageBoxes().count(), 0);
    QCOMPARE(classNameIn(path), std::string("13 trotzdem"));
    document()->newDocument();
    // annaFile() could not clear this away, as QFile::remove() does not delete directories.
    // rmdir() succeeds only on an existing, empty one, so it also shows that the program neither
    // removed it nor put anything inside.
    QVERIFY(QDir().rmdir(DocumentLock::lockPathFor(path)));
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc has to be included
// after the definition, or the meta-object code would not be linked.
ZENSIO_QT_TEST(SharedFileTest)
#include "SharedFileTest.moc"
