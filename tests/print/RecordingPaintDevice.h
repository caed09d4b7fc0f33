#pragma once

#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// A paint device that keeps what is drawn on it instead of pixels: text runs at their
// baselines, lines and images with their rectangles. It reports the metrics of a printer.
class RecordingPaintEngine : public QPaintEngine
{
public:
    struct Text {
        QPointF baseline;
        QString text;
    };
    struct Image {
        QRectF target;
        QRectF source;
    };

    RecordingPaintEngine();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawTextItem(const QPointF& point, const QTextItem& item) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawLines(const QLine* lines, int count) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    Type type() const override;

    QList<Text> texts;
    QList<QLineF> lines;
    QList<Image> images;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(QSize size, int dpi = 600);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    const RecordingPaintEngine& record() const { return m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    mutable RecordingPaintEngine m_engine;
};
