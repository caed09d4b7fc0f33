#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;

// The year overview's table as a printable class list: its columns on A4 landscape, one line a
// student, the header again on every page and the page number at its foot. Texts too wide for
// their column end in "…". The same drawing serves the printer and the PDF.
class ClassList
{
public:
    struct Row {
        QStringList cells;
        // Drawn in red, as the table shows a student who has not passed.
        bool failing = false;
    };

    ClassList(QString title, QStringList headers, std::vector<Row> rows);

    // Sets the device to A4 landscape and draws every page; false when the device cannot be
    // painted on or refuses a new page.
    bool paint(QPagedPaintDevice& device) const;
    // The whole list as an A4 landscape PDF's bytes; empty when it cannot be drawn.
    QByteArray pdf() const;

private:
    QString m_title;
    QStringList m_headers;
    std::vector<Row> m_rows;
};
