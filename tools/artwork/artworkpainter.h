#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// The launcher's visual language: brushed dark metal, glossy blue controls, white lettering.
namespace Artwork
{

enum class Tint { Blue, Red };

struct Shades {
    QColor light;
    QColor base;
    QColor dark;
    QColor edge;
};

Shades shades(Tint tint, bool pressed = false);

// The pictures are painted at this many device pixels per pixel (1, or 2 for "@2x" files);
// every size and position below stays in pixels of the 1x picture.
void setPixelRatio(qreal ratio);
// An empty picture of `size` 1x pixels, filled with `fill`.
QImage canvas(const QSize &size, QImage::Format format, const QColor &fill);
QImage transparentCanvas(const QSize &size);
// The picture's area in 1x pixels.
QRectF area(const QImage &image);
QFont font(int pixelSize, bool bold = true, qreal letterSpacing = 0);

// Dark scratched metal filling the whole image, with a vignette.
void paintScratchedMetal(QImage &image, quint32 seed);
// Emblem and the service name, centred in box.
void paintLogo(QPainter &painter, const QRectF &box);
// The stylised V of the logo, filling box.
void paintEmblem(QPainter &painter, const QRectF &box, bool withOutline);

// Text filled white (or fill) with a dark outline and a soft drop shadow, made smaller to fit
// the box's width. Only the logo's lettering is painted: every other word is the screens'.
void paintLabel(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                const QColor &fill = Qt::white, Qt::Alignment alignment = Qt::AlignCenter);
// A soft shadow below shape.
void paintShadow(QPainter &painter, const QPainterPath &shape, qreal spread, int alpha);
// A shape filled with a glossy vertical gradient of the tint.
void paintGlossyShape(QPainter &painter, const QPainterPath &shape, const Shades &shades);
// Rounded glossy button face.
QPainterPath roundedRect(const QRectF &box, qreal radius);

// Pictograms drawn in colour inside box.
void paintGamePad(QPainter &painter, const QRectF &box, const QColor &colour, const QColor &detail);
void paintPiggyBank(QPainter &painter, const QRectF &box, const QColor &colour,
                    const QColor &detail);
void paintTwitchGlyph(QPainter &painter, const QRectF &box, const QColor &colour,
                      const QColor &detail);
void paintDiscordGlyph(QPainter &painter, const QRectF &box, const QColor &colour,
                       const QColor &detail);
void paintYoutubeGlyph(QPainter &painter, const QRectF &box, const QColor &colour,
                       const QColor &detail);

} // namespace Artwork
