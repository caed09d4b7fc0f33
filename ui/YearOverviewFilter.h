#pragma once

#include "core/StudentFilter.h"

#include <QSortFilterProxyModel>
#include <QString>

class YearOverviewModel;

// What the overview's table shows of the model: the rows the filter and the search let through,
// sorted by the numbers behind the texts.
class YearOverviewFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit YearOverviewFilter(YearOverviewModel& model, QObject* parent = nullptr);

    void setStudentFilter(StudentFilter filter);
    // Matched against name and class, ignoring case.
    void setSearchText(const QString& text);

    // The model's row of the table's row.
    int sourceRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Equal values stand in the order of their files' names, in either direction, whatever order
    // the files were read in.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    YearOverviewModel& m_model;
    StudentFilter m_filter = StudentFilter::All;
    QString m_search;
};
