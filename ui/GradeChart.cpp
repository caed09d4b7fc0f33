/*
 * Draws the number of sheets per grade band as a stacked bar chart. Two bar sets share the
 * columns: for each band one holds the count and the other 0, which is how the failed band gets
 * its own colour. The constructor builds the sets, axes and one slot per band, and showStatistics
 * later replaces the values in place.
 */
#include "ui/GradeChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace
{

const QColor kFailingRed(255, 0, 0);
const QColor kPassedBlue(70, 110, 180);

} // namespace

GradeChart::GradeChart(QWidget* parent)
    : QChartView(parent), m_passed(new QBarSet(QStringLiteral("bestanden"))),
      m_failed(new QBarSet(QStringLiteral("nicht bestanden"))), m_bands(new QBarCategoryAxis), m_counts(new QValueAxis)
{
    setObjectName(QStringLiteral("gradeChart"));
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Notenverteilung"));
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    m_passed->setColor(kPassedBlue);
    m_failed->setColor(kFailingRed);
    // Stacked, so that the red bar of the failed sheets stands in its own column, not beside an
    // empty one.
    auto* series = new QStackedBarSeries;
    series->append(m_passed);
    series->append(m_failed);
    series->setBarWidth(0.6);
    chart->addSeries(series);

    // showStatistics uses replace, which needs an existing value at the index, so each band gets
    // its 0 here. The labels are appended in the same order, which keeps column and band index
    // equal.
    for (int band = 0; band < YearStatistics::BandCount; ++band) {
        m_bands->append(QString::fromUtf8(bandLabel(static_cast<YearStatistics::Band>(band))));
        m_passed->append(0);
        m_failed->append(0);
    }
    chart->addAxis(m_bands, Qt::AlignBottom);
    // An axis can be attached to a series only after both belong to the chart, hence addSeries and
    // addAxis come first.
    series->attachAxis(m_bands);
    m_counts->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_counts, Qt::AlignLeft);
    series->attachAxis(m_counts);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    // Gives the axis its range and ticks before the first real statistics arrive.
    showStatistics({});
}

void GradeChart::showStatistics(const YearStatistics& statistics)
{
    int highest = 0;
    for (int band = 0; band < YearStatistics::BandCount; ++band) {
        const int count = statistics.bands[static_cast<std::size_t>(band)];
        const bool failed = band == YearStatistics::NotPassed;
        m_passed->replace(band, failed ? 0 : count);
        m_failed->replace(band, failed ? count : 0);
        highest = std::max(highest, count);
    }
    // Whole students only: the axis ends on a count that its ticks divide evenly.
    const int top = std::max(4, (highest + 3) / 4 * 4);
    // A highest count of 9 gives 12 and the ticks 0, 3, 6, 9, 12; an empty year gives 4, so the
    // axis never collapses.
    m_counts->setRange(0, top);
    m_counts->setTickCount(5);
}

QList<qreal> GradeChart::barValues() const
{
    QList<qreal> values;
    for (int band = 0; band < YearStatistics::BandCount; ++band)
        values.append(m_passed->at(band) + m_failed->at(band));
    return values;
}

QStringList GradeChart::bandLabels() const
{
    return m_bands->categories();
}
