/*
 * Sorts and filters the year's rows between YearOverviewModel and the table. Both setters store
 * their value and have filterAcceptsRow asked again for the rows; an unchanged value costs
 * nothing. Sorting compares the model's kSortRole values, and paths settle ties.
 */
#include "ui/YearOverviewFilter.h"

#include "ui/YearOverviewModel.h"

YearOverviewFilter::YearOverviewFilter(YearOverviewModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), m_model(model)
{
    setSourceModel(&model);
    setSortRole(YearOverviewModel::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
}

void YearOverviewFilter::setStudentFilter(StudentFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateRowsFilter();
}

void YearOverviewFilter::setSearchText(const QString& text)
{
    const QString search = text.trimmed();
    if (search == m_search)
        return;
    m_search = search;
    invalidateRowsFilter();
}

// An invalid table row comes back as -1, which must not be passed on to the model.
int YearOverviewFilter::sourceRow(int row) const
{
    return mapToSource(index(row, 0)).row();
}

bool YearOverviewFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Neither less than the other means equal, such as "Abel" and "abel" with case ignored; only
    // then do the paths decide.
    if (QSortFilterProxyModel::lessThan(left, right))
        return true;
    if (QSortFilterProxyModel::lessThan(right, left))
        return false;
    const std::string& leftPath = m_model.path(left.row());
    const std::string& rightPath = m_model.path(right.row());
    // A descending sort puts the greater first; the names of equal rows still ascend.
    return sortOrder() == Qt::AscendingOrder ? leftPath < rightPath : rightPath < leftPath;
}

bool YearOverviewFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!matchesStudentFilter(m_model.student(sourceRow), m_filter))
        return false;
    if (m_search.isEmpty())
        return true;
    // The displayed texts are searched, so a file without a student name is found by its file
    // name.
    for (const int column : {YearOverviewModel::Name, YearOverviewModel::Class}) {
        if (m_model.index(sourceRow, column).data().toString().contains(m_search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
