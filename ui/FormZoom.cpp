/*
 * Scales the form page between a zoom the user chose and one fitted to the visible area. m_chosen
 * holds the choice, with 0 for following the area, and m_factor the zoom actually shown. The
 * commands go through choose, which stores the choice, and each change ends in apply, which lays
 * the page out again and emits zoomed.
 */
#include "ui/FormZoom.h"

#include "services/Settings.h"
#include "uikit/DialogBuilder.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <cmath>

FormZoom::FormZoom(const DialogTemplate& form, QWidget& page, const ControlMap& controls,
                   const QAbstractScrollArea& area)
    : m_form(form), m_page(page), m_controls(controls), m_area(area)
{
}

QSize FormZoom::preferredPageSize() const
{
    return DialogBuilder::pageSize(m_form, m_chosen > 0 ? m_chosen : 1.0);
}

void FormZoom::restoreChosen()
{
    const qreal chosen = Settings().formZoom();
    // Also rejects 0, so a form that was following the area keeps doing so.
    if (chosen >= kMinZoom && chosen <= kMaxZoom) {
        m_chosen = chosen;
        apply(chosen);
    }
}

void FormZoom::zoomIn()
{
    // Steps from the shown zoom to a multiple of the step: a fitted 1.13 goes to 1.2, and zoomOut
    // takes it to 1.0.
    choose(std::min(kMaxZoom, std::round((m_factor + kZoomStep) / kZoomStep) * kZoomStep));
}

void FormZoom::zoomOut()
{
    choose(std::max(kMinZoom, std::round((m_factor - kZoomStep) / kZoomStep) * kZoomStep));
}

void FormZoom::zoomToFit()
{
    choose(0.0);
}

void FormZoom::followArea()
{
    if (m_chosen <= 0)
        apply(fitting());
}

void FormZoom::choose(qreal zoom)
{
    m_chosen = zoom;
    Settings().setValue(Settings::Key::FormZoom, zoom);
    apply(zoom > 0 ? zoom : fitting());
}

qreal FormZoom::fitting() const
{
    // The viewport's size as if there were no scroll bars; otherwise a visible bar would shrink
    // the room it is measured by.
    const QSize room = m_area.maximumViewportSize();
    const auto fits = [&](qreal zoom) {
        const QSize page = DialogBuilder::pageSize(m_form, zoom);
        return page.width() <= room.width() && page.height() <= room.height();
    };
    if (!fits(kLeastFitting))
        return kLeastFitting;
    // Hundredths are fine enough: the fonts know no finer steps.
    int low = static_cast<int>(std::round(kLeastFitting * 100));
    int high = static_cast<int>(std::round(kMaxZoom * 100));
    while (low < high) {
        // Rounds up so that the search ends: with low 100 and high 101, rounding down would test
        // 100 for ever.
        const int middle = (low + high + 1) / 2;
        if (fits(middle / 100.0))
            low = middle;
        else
            high = middle - 1;
    }
    return low / 100.0;
}

void FormZoom::apply(qreal zoom)
{
    // Skips the costly relayout and the signal when resizing leaves the zoom as it was.
    if (qFuzzyCompare(zoom, m_factor))
        return;
    m_factor = zoom;
    DialogBuilder::relayout(m_form, &m_page, m_controls, zoom);
    emit zoomed();
}
