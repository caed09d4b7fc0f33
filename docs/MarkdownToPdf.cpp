// Renders one Markdown document with its pictures into an A4 PDF; the build makes the program's
// documents with it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{

constexpr int kResolution = 300;
// QTextDocument::print sets 2 cm margins of its own inside the page it is given; the page itself
// gets none, so that the text is A4 less those margins.
constexpr qreal kPrintMarginMillimetres = 20.0;
constexpr int kBodyPointSize = 10;
constexpr qreal kTableCellPadding = 4.0;
// The document lays out at the screen's 96 dpi before it is scaled onto the page.
constexpr qreal kLayoutDpi = 96.0;
constexpr qreal kMillimetresPerInch = 25.4;
// A picture leaves room for its caption and the text around it.
constexpr qreal kLargestPictureShareOfHeight = 0.8;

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

qreal layoutPixels(qreal millimetres)
{
    return millimetres / kMillimetresPerInch * kLayoutDpi;
}

// Loads every picture the text names from the folder and fits it into the page's text area;
// false, naming the picture, when one cannot be read.
bool placePictures(QTextDocument& document, const QDir& folder, QTextStream& errors)
{
    const qreal largestWidth = layoutPixels(210.0 - 2 * kPrintMarginMillimetres);
    const qreal largestHeight = layoutPixels(297.0 - 2 * kPrintMarginMillimetres) * kLargestPictureShareOfHeight;
    // Collected first: changing a format while walking the fragments would change the walk.
    std::vector<QTextFragment> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                pictures.push_back(it.fragment());
        }
    }
    for (const QTextFragment& fragment : pictures) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QImage picture(folder.filePath(format.name()));
        if (picture.isNull()) {
            errors << "cannot read the picture " << folder.filePath(format.name()) << '\n';
            return false;
        }
        document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
        const qreal scale = std::min({1.0, largestWidth / picture.width(), largestHeight / picture.height()});
        format.setWidth(picture.width() * scale);
        format.setHeight(picture.height() * scale);
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    return true;
}

bool writePdf(const QString& markdown, const QDir& pictures, const QString& target, QTextStream& errors)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), kBodyPointSize));
    document.setMarkdown(markdown);
    spaceOutTables(document);
    if (!placePictures(document, pictures, errors))
        return false;

    // Written next to the target first, so that a failed run never leaves half a PDF behind.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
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
    if (arguments.size() != 4) {
        errors << "usage: " << QFileInfo(arguments.value(0)).fileName() << " SOURCE.md TARGET.pdf PICTURES_FOLDER\n";
        return 2;
    }
    const std::optional<QString> markdown = readUtf8(arguments.at(1));
    if (!markdown) {
        errors << "cannot read " << arguments.at(1) << '\n';
        return 1;
    }
    if (!writePdf(*markdown, QDir(arguments.at(3)), arguments.at(2), errors)) {
        errors << "cannot write " << arguments.at(2) << '\n';
        return 1;
    }
    return 0;
}
