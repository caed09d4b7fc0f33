// Renders one Markdown document into an A4 PDF; the build makes the program's documents with it.

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

#include <optional>

namespace
{

constexpr int kResolution = 300;
constexpr qreal kMarginMillimetres = 20.0;
constexpr int kBodyPointSize = 10;
constexpr qreal kTableCellPadding = 4.0;

std::optional<QString> readUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.readAll());
}

// The first heading names the document in the PDF's properties.
QString titleOf(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            return block.text();
        }
    }
    return {};
}

// Markdown tables come without room between text and rules; give them some.
void spaceOutTables(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(kTableCellPadding);
            format.setCellSpacing(0);
            format.setBorderCollapse(true);
            table->setFormat(format);
        }
    }
}

bool writePdf(const QString& markdown, const QString& target)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), kBodyPointSize));
    document.setMarkdown(markdown);
    spaceOutTables(document);

    // Written next to the target first, so that a failed run never leaves half a PDF behind.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter));
        writer.setTitle(titleOf(document));
        writer.setCreator(QStringLiteral("Zensio"));
        document.print(&writer);
    }
    return file.size() > 0 && file.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        errors << "usage: " << QFileInfo(arguments.value(0)).fileName() << " SOURCE.md TARGET.pdf\n";
        return 2;
    }
    const std::optional<QString> markdown = readUtf8(arguments.at(1));
    if (!markdown) {
        errors << "cannot read " << arguments.at(1) << '\n';
        return 1;
    }
    if (!writePdf(*markdown, arguments.at(2))) {
        errors << "cannot write " << arguments.at(2) << '\n';
        return 1;
    }
    return 0;
}
