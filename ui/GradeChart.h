#pragma once

#include "core/YearStatistics.h"

#include <QChartView>
#include <QList>

class QBarCategoryAxis;
class QBarSet;
class QValueAxis;

// The grade distribution of a year as bars: one per grade band, the failed sheets in red.
class GradeChart : public QChartView
{
    Q_OBJECT
public:
    explicit GradeChart(QWidget* parent = nullptr);

    void showStatistics(const YearStatistics& statistics);
    // The bar of each band, in the order of YearStatistics::Band.
    QList<qreal> barValues() const;
    QStringList bandLabels() const;

private:
    QBarSet* m_passed;
    QBarSet* m_failed;
    QBarCategoryAxis* m_bands;
    QValueAxis* m_counts;
};
