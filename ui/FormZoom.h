#pragma once

#include <QObject>
#include <QSize>

class ControlMap;
class QAbstractScrollArea;
class QWidget;
struct DialogTemplate;

// The form's zoom: the template's font and every place scaled together. Until the user chooses
// one it follows the visible area, so that the whole form shows, but never below the platform's
// own scale (1.0), where the controls stay readable and the area scrolls instead; a chosen zoom is
// kept in the settings and may need the scroll bars.
class FormZoom : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal kMinZoom = 0.5;
    static constexpr qreal kMaxZoom = 3.0;
    static constexpr qreal kZoomStep = 0.1;
    // Following the area never shrinks the form below this.
    static constexpr qreal kLeastFitting = 1.0;

    // The page holds the controls built from the template; the area shows the page.
    FormZoom(const DialogTemplate& form, QWidget& page, const ControlMap& controls, const QAbstractScrollArea& area);

    // The zoom the form shows.
    qreal factor() const { return m_factor; }
    // The zoom the user chose, or 0 while the form follows the area.
    qreal chosen() const { return m_chosen; }
    // The whole page at the chosen zoom, or at its natural size while the form follows the area.
    QSize preferredPageSize() const;

    // Takes up the zoom chosen in an earlier session, where it is one the commands can reach.
    void restoreChosen();
    void zoomIn();
    void zoomOut();
    void zoomToFit();
    // The area has a new size; a form that follows it fits it again.
    void followArea();

signals:
    // The controls stand at their places of a new zoom, in its font.
    void zoomed();

private:
    void choose(qreal zoom);
    void apply(qreal zoom);
    // The largest zoom at which the whole form fits the visible area, at least kLeastFitting.
    qreal fitting() const;

    const DialogTemplate& m_form;
    QWidget& m_page;
    const ControlMap& m_controls;
    const QAbstractScrollArea& m_area;
    qreal m_factor = 1.0;
    qreal m_chosen = 0.0;
};
