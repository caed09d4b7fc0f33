#include "tests/print/RecordingPaintDevice.h"

#include <QTextItem>

RecordingPaintEngine::RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

bool RecordingPaintEngine::begin(QPaintDevice*)
{
    return true;
}

bool RecordingPaintEngine::end()
{
    return true;
}

void RecordingPaintEngine::updateState(const QPaintEngineState&) {}

void RecordingPaintEngine::drawTextItem(const QPointF& point, const QTextItem& item)
{
    texts.append({point, item.text()});
}

void RecordingPaintEngine::drawLines(const QLineF* drawn, int count)
{
    for (int i = 0; i < count; ++i)
        lines.append(drawn[i]);
}

void RecordingPaintEngine::drawLines(const QLine* drawn, int count)
{
    for (int i = 0; i < count; ++i)
        lines.append(QLineF(drawn[i]));
}

void RecordingPaintEngine::drawPixmap(const QRectF& target, const QPixmap&, const QRectF& source)
{
    images.append({target, source});
}

void RecordingPaintEngine::drawImage(const QRectF& target, const QImage&, const QRectF& source,
                                     Qt::ImageConversionFlags)
{
    images.append({target, source});
}

QPaintEngine::Type RecordingPaintEngine::type() const
{
    return QPaintEngine::User;
}

RecordingPaintDevice::RecordingPaintDevice(QSize size, int dpi) : m_size(size), m_dpi(dpi) {}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return &m_engine;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return m_size.width() * 254 / (10 * m_dpi);
    case PdmHeightMM:
        return m_size.height() * 254 / (10 * m_dpi);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}
