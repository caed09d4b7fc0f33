// Makes the manual's pictures from the program's own windows on the offscreen platform, so that a
// rebuilt manual never shows an old window. usage: zensio_handbuch_bilder EXAMPLES_FOLDER TARGET_FOLDER

#include "app/ZensioApp.h"
#include "core/GradeTable.h"
#include "core/Kurswahl.h"
#include "docs/pictures/PictureTaker.h"
#include "file/EvaluationOutput.h"
#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "file/GradeFolder.h"
#include "print/LogoPicture.h"
#include "print/ReportJob.h"
#include "services/GradeTableExport.h"
#include "services/GradeTableFiles.h"
#include "services/GradeTableImport.h"
#include "tests/support/YearSheets.h"
#include "ui/Commands.h"
#include "ui/ExamTargetsDialog.h"
#include "ui/FormControls.h"
#include "ui/GradeTablePreviewDialog.h"
#include "ui/MainFrame.h"
#include "ui/Pruefungsfachwaehlen.h"
#include "ui/SelectionControls.h"
#include "ui/YearOverviewModel.h"
#include "ui/YearOverviewWindow.h"
#include "ui/ZensioDoc.h"
#include "ui/ZensioView.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace
{

// The pictures show the program on a screen of this size at scale 1, whatever machine builds them.
constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
constexpr int kStudentsInTheYear = 30;
constexpr int kShadow = 4;
constexpr int kReportDpi = 600;
constexpr int kReportBandHeight = 600;
// Sharp enough to read in the manual, small enough for the PDF.
constexpr int kReportPictureWidth = 900;
constexpr qreal kMillimetresPerInch = 25.4;
// The margins of the report's PDF.
constexpr qreal kReportMarginMm = 5.0;
const QDate kPrintDate(2026, 6, 26);
const QSize kGradeTablePictureSize(640, 400);

// The offscreen platform takes its screen from a file; the environment must name it before the
// application object exists.
bool useFixedScreen(const QTemporaryDir& home)
{
    const QString config = home.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"screens": [{"name": "Handbuch", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kScreenWidth)
                   .arg(kScreenHeight)
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_FONT_DPI");
    // The settings of whoever builds the manual stay untouched, and no earlier zoom or recent file
    // shows in a picture.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    return true;
}

// The offscreen platform says what it cannot do for a window (raise it, grab the keyboard); the
// pictures need none of it, and the notes would hide a real failure in the build's output.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

bool writeSheet(const QString& path, const CNotenblatt& sheet)
{
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    out << storeGradeFile(sheet);
    return static_cast<bool>(out.flush());
}

class Pictures
{
public:
    Pictures(CMainFrame& frame, const QDir& examples, const QDir& work, PictureTaker& taker)
        : m_frame(frame), m_view(*frame.view()), m_examples(examples), m_work(work), m_taker(taker)
    {
    }

    void takeAll()
    {
        newStudent();
        courseSelection();
        filledSheet();
        bestChoice();
        examTargets();
        middleOfTheCourse();
        report();
        admission();
        commandLine();
        yearOverview();
        gradeTable();
    }

private:
    bool open(const QString& path)
    {
        if (!m_frame.document()->openDocument(path))
            return false;
        m_view.evaluate();
        PictureTaker::settle();
        return true;
    }

    void newStudent()
    {
        // As the program starts: nothing is evaluated before the courses are chosen.
        m_frame.document()->newDocument();
        m_taker.takeWidget(QStringLiteral("neu.png"), &m_frame);
    }

    // Half a choice: the fifth exam list greys the subjects that would leave German out.
    void courseSelection()
    {
        Pruefungsfachwaehlen dialog(&m_frame);
        Kurswahl wahl;
        wahl.lk1 = "Eng";
        wahl.pf3 = "Ge";
        wahl.pf4 = "PoWi";
        dialog.kurswahl() = wahl;
        // As the command opens it: the count and its boxes show before anything is changed.
        dialog.setOpensOnSheet();
        dialog.show();
        PictureTaker::settle();
        dialog.refresh();
        PictureTaker::settle();
        auto* fifth = dialog.control<DropDownList>(selection::kPf5List);
        if (fifth == nullptr) {
            m_taker.fail(QStringLiteral("kurswahl.png"), QStringLiteral("the fifth exam list is missing"));
            return;
        }
        fifth->showPopup();
        PictureTaker::settle();
        const QWidget* popup = fifth->view()->window();
        // The open list may reach below the dialog.
        const int below = popup->geometry().bottom() - dialog.geometry().bottom();
        m_taker.takeScreenArea(QStringLiteral("kurswahl.png"), &dialog, below > 0 ? below + kShadow : 0);
        fifth->hidePopup();
        dialog.hide();
    }

    // A student who failed: the chosen message marks the exams it concerns.
    void filledSheet()
    {
        if (!open(m_examples.filePath(QStringLiteral("nicht-bestanden.zsn")))) {
            m_taker.fail(QStringLiteral("notenblatt.png"), QStringLiteral("the example cannot be opened"));
            return;
        }
        // Chosen as a click chooses it; the next tick marks what the message concerns.
        auto* messages = m_view.control<ListBox>(form::kMessageList);
        messages->clearSelection();
        messages->setCurrentRow(0);
        messages->setFocus();
        m_view.evaluate();
        m_taker.takeWidget(QStringLiteral("notenblatt.png"), &m_frame);
    }

    // Anna Berger, whose choice the manual's text follows.
    void bestChoice()
    {
        if (!open(m_examples.filePath(QStringLiteral("bestanden.zsn")))) {
            m_taker.fail(QStringLiteral("beste-wertung.png"), QStringLiteral("the example cannot be opened"));
            return;
        }
        m_taker.takeModalDialog(QStringLiteral("beste-wertung.png"),
                                [this] { m_frame.action(command::kBestChoice)->trigger(); });
    }

    // Two oral exams still open.
    void examTargets()
    {
        LoadedGradeFile loaded =
            loadFreshGradeFile(QFile::encodeName(m_examples.filePath(QStringLiteral("bestanden.zsn"))).toStdString());
        const QString path = m_work.filePath(QStringLiteral("Anna Berger.zsn"));
        if (loaded.ok()) {
            // A blank stands for an exam not yet taken.
            loaded.sheet.oralExam[3] = " ";
            loaded.sheet.oralExam[4] = " ";
        }
        if (!loaded.ok() || !writeSheet(path, loaded.sheet) || !open(path)) {
            m_taker.fail(QStringLiteral("was-fehlt-noch.png"), QStringLiteral("the example cannot be prepared"));
            return;
        }
        m_frame.action(command::kExamTargets)->trigger();
        m_taker.takeWidget(QStringLiteral("was-fehlt-noch.png"), &m_view.examTargets());
        m_view.examTargets().hide();
    }

    // Anna Berger at the end of Q2: the line under the verdict says what is still open.
    void middleOfTheCourse()
    {
        if (!open(m_examples.filePath(QStringLiteral("mitten-im-kurs.zsn")))) {
            m_taker.fail(QStringLiteral("mitten-im-kurs.png"), QStringLiteral("the example cannot be opened"));
            return;
        }
        m_taker.takeWidget(QStringLiteral("mitten-im-kurs.png"), &m_frame);
    }

    void report()
    {
        const QString path = m_examples.filePath(QStringLiteral("bestanden.zsn"));
        LoadedGradeFile loaded = loadFreshGradeFile(QFile::encodeName(path).toStdString());
        if (!loaded.ok()) {
            m_taker.fail(QStringLiteral("bericht.png"), QString::fromStdString(loaded.error));
            return;
        }
        // Drawn as the report's PDF draws it, at 600 dpi within its margins, band by band to keep the
        // memory small, each band made small enough for the manual.
        const auto pixels = [](qreal millimetres) { return qRound(millimetres / kMillimetresPerInch * kReportDpi); };
        const QSize paper(pixels(210), pixels(297));
        const int margin = pixels(kReportMarginMm);
        const QRect printable(margin, margin, paper.width() - 2 * margin, paper.height() - 2 * margin);
        const qreal scale = qreal(kReportPictureWidth) / paper.width();
        QImage page(kReportPictureWidth, qRound(paper.height() * scale), QImage::Format_RGB32);
        page.fill(Qt::white);
        const ReportJob job(loaded.sheet, QStringLiteral("bestanden.zsn"), kPrintDate, logoPicture());
        QPainter picture(&page);
        for (int top = 0; top < paper.height(); top += kReportBandHeight) {
            QImage band(paper.width(), std::min(kReportBandHeight, paper.height() - top), QImage::Format_RGB32);
            band.setDotsPerMeterX(qRound(kReportDpi / kMillimetresPerInch * 1000));
            band.setDotsPerMeterY(band.dotsPerMeterX());
            band.fill(Qt::white);
            {
                QPainter painter(&band);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setRenderHint(QPainter::TextAntialiasing);
                painter.translate(0, -top);
                job.paint(painter, printable);
            }
            const int from = qRound(top * scale);
            const int to = qRound((top + band.height()) * scale);
            picture.drawImage(QPoint(0, from),
                              band.scaled(page.width(), to - from, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        picture.end();
        // A thin edge, so that the white page stands out from the white paper of the manual.
        QPainter edge(&page);
        edge.setPen(QColor(160, 160, 160));
        edge.drawRect(page.rect().adjusted(0, 0, -1, -1));
        edge.end();
        m_taker.takeImage(QStringLiteral("bericht.png"), page);
    }

    void admission()
    {
        if (!open(m_examples.filePath(QStringLiteral("bestanden.zsn")))) {
            m_taker.fail(QStringLiteral("zulassung.png"), QStringLiteral("the example cannot be opened"));
            return;
        }
        m_taker.takeModalDialog(QStringLiteral("zulassung.png"),
                                [this] { m_view.control<QPushButton>(form::kAdmissionButton)->click(); });
    }

    // The summary of `zensio --evaluate --targets --best` as a terminal shows it.
    void commandLine()
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_examples.absolutePath());
        std::ostringstream out;
        EvaluateOptions options;
        options.targets = true;
        options.best = true;
        writeEvaluations({"bestanden.zsn"}, options, out, out);
        QDir::setCurrent(previous);
        QStringList lines{QStringLiteral("$ zensio --evaluate --targets --best bestanden.zsn")};
        lines += QString::fromStdString(out.str()).trimmed().split(QLatin1Char('\n'));
        m_taker.takeImage(QStringLiteral("befehlszeile.png"), terminal(lines));
    }

    static QImage terminal(const QStringList& lines)
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
        const QFontMetrics metrics(font);
        constexpr int kPadding = 12;
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        QImage image(width + 2 * kPadding, static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * kPadding,
                     QImage::Format_RGB32);
        image.fill(QColor(40, 40, 40));
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(235, 235, 235));
        int y = kPadding + metrics.ascent();
        for (const QString& line : lines) {
            painter.drawText(kPadding, y, line);
            y += metrics.lineSpacing();
        }
        return image;
    }

    void yearOverview()
    {
        const QDir year(m_work.filePath(QStringLiteral("BG 13")));
        if (!year.mkpath(QStringLiteral("."))) {
            m_taker.fail(QStringLiteral("jahrgang.png"), QStringLiteral("no folder for the year"));
            return;
        }
        for (const ExampleFile& student : yearOfStudents(kStudentsInTheYear)) {
            if (!writeSheet(year.filePath(QString::fromStdString(student.fileName)), student.sheet)) {
                m_taker.fail(QStringLiteral("jahrgang.png"), QStringLiteral("the year cannot be written"));
                return;
            }
        }
        YearOverviewWindow& overview = m_frame.yearOverview();
        QEventLoop loop;
        QObject::connect(&overview.model(), &YearOverviewModel::loadingFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        if (!overview.showFolder(year.absolutePath())) {
            m_taker.fail(QStringLiteral("jahrgang.png"), QStringLiteral("the year cannot be read"));
            return;
        }
        loop.exec();
        if (overview.model().rowCount() != kStudentsInTheYear) {
            m_taker.fail(QStringLiteral("jahrgang.png"), QStringLiteral("the year was not read whole"));
            return;
        }
        m_taker.takeWidget(QStringLiteral("jahrgang.png"), &overview);
        overview.hide();
    }

    // The year of the overview's picture, its grades filled in by teachers: a few changes and one
    // value that is no points, previewed and then taken over.
    void gradeTable()
    {
        const QString preview = QStringLiteral("notentabelle-vorschau.png");
        const QString applied = QStringLiteral("notentabelle-uebernommen.png");
        const QString year = m_work.filePath(QStringLiteral("BG 13"));
        const std::optional<std::vector<std::string>> paths = gradeFilesInFolder(QFile::encodeName(year).toStdString());
        if (!paths) {
            m_taker.fail(preview, QStringLiteral("the year cannot be read"));
            return;
        }
        std::vector<GradeTableLine> lines;
        for (const GradeTableFile& file : readGradeTableFiles(*paths)) {
            const std::vector<GradeTableLine> own =
                gradeTableLines(file.student.fileName, file.student.sheet, file.student.stamp);
            lines.insert(lines.end(), own.begin(), own.end());
        }
        const struct {
            const char* file;
            const char* code;
            int semester;
            const char* text;
        } entries[] = {
            {"schueler-0000.zsn", "Mat", 3, "9"},  {"schueler-0000.zsn", "Phy", 3, "10"},
            {"schueler-0001.zsn", "Deu", 2, "8"},  {"schueler-0002.zsn", "Sport", 3, "Attest"},
            {"schueler-0004.zsn", "Eng", 1, "11"}, {"schueler-0005.zsn", "PoWi", 0, "7,5"},
            {"schueler-0008.zsn", "Eng", 2, "9"},
        };
        for (const auto& entry : entries) {
            for (GradeTableLine& line : lines) {
                if (line.fileName == entry.file && line.code == entry.code)
                    line.cells[static_cast<std::size_t>(entry.semester)] = entry.text;
            }
        }
        const QString table = m_work.filePath(QStringLiteral("noten.xlsx"));
        if (!writeGradeTableFile(table, lines)) {
            m_taker.fail(preview, QStringLiteral("the table cannot be written"));
            return;
        }
        const GradeTableImport import(table, year);
        GradeTablePreviewDialog dialog(QStringLiteral("noten.xlsx"), import.preview(), import.students(), &m_frame);
        // A few lines need less room than a class's hundreds.
        dialog.resize(kGradeTablePictureSize);
        dialog.show();
        m_taker.takeWidget(preview, &dialog);
        dialog.showOutcome(import.apply());
        m_taker.takeWidget(applied, &dialog);
        dialog.hide();
    }

    CMainFrame& m_frame;
    CZensioView& m_view;
    QDir m_examples;
    QDir m_work;
    PictureTaker& m_taker;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zensio_handbuch_bilder EXAMPLES_FOLDER TARGET_FOLDER\n");
        return 2;
    }
    QTemporaryDir work;
    if (!work.isValid() || !useFixedScreen(work)) {
        std::fprintf(stderr, "zensio_handbuch_bilder: no temporary folder\n");
        return 1;
    }
    qInstallMessageHandler(dropPlatformNotes);
    QApplication application(argc, argv);
    const QDir examples(QString::fromLocal8Bit(argv[1]));
    const QDir target(QString::fromLocal8Bit(argv[2]));
    if (!target.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zensio_handbuch_bilder: cannot make %s\n", argv[2]);
        return 1;
    }

    CZensioApp app;
    if (!app.initInstance()) {
        std::fprintf(stderr, "zensio_handbuch_bilder: the window cannot be opened\n");
        return 1;
    }
    PictureTaker taker(target);
    Pictures(*app.mainFrame(), examples, QDir(work.path()), taker).takeAll();
    QTextStream errors(stderr);
    for (const QString& failure : taker.failures())
        errors << "zensio_handbuch_bilder: " << failure << '\n';
    return taker.failures().isEmpty() ? 0 : 1;
}
