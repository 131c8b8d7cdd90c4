/*
 * Paints the launcher's artwork in 1x pixel coordinates onto images whose device pixel ratio comes
 * from a setting shared across this file. setPixelRatio has to be called before canvas or
 * transparentCanvas, because canvas multiplies the requested size by that ratio and stamps the
 * ratio on the image; area then divides it back out, so every later painter works in 1x units.
 * paintScratchedMetal fills a background from a seeded generator, the shadow, gloss and label
 * helpers build controls, and paintLogo combines paintEmblem with paintLabel. Every painter that
 * changes the QPainter's state wraps its work in save and restore, so callers keep their own pen,
 * brush, clip and transform.
 */
#include "artworkpainter.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace Artwork
{

// Returns four colours for a tint, with darker values when pressed; any tint other than Red, which
// today means only Blue, gets the blue set.
Shades shades(Tint tint, bool pressed)
{
    if (tint == Tint::Red) {
        return pressed ? Shades{QColor(0xe0, 0x5a, 0x5a), QColor(0xa8, 0x1c, 0x1c),
                                QColor(0x5e, 0x0a, 0x0a), QColor(0x3a, 0x05, 0x05)}
                       : Shades{QColor(0xff, 0x7a, 0x70), QColor(0xd0, 0x26, 0x26),
                                QColor(0x7a, 0x0e, 0x0e), QColor(0x45, 0x06, 0x06)};
    }
    return pressed ? Shades{QColor(0x4c, 0x9c, 0xf0), QColor(0x16, 0x5c, 0xc4),
                            QColor(0x08, 0x2c, 0x6e), QColor(0x04, 0x1a, 0x45)}
                   : Shades{QColor(0x6c, 0xbc, 0xff), QColor(0x1f, 0x76, 0xe4),
                            QColor(0x0b, 0x3c, 0x92), QColor(0x06, 0x22, 0x58)};
}

namespace
{

// Read by canvas whenever a picture is made; it stays 1 until set, and the last setPixelRatio call
// applies to all later canvases.
qreal pixelRatio = 1;

} // namespace

void setPixelRatio(qreal ratio)
{
    pixelRatio = ratio;
}

QImage canvas(const QSize &size, QImage::Format format, const QColor &fill)
{
    // QSize times a qreal rounds each side, so 127x66 at ratio 2 gives 254x132 device pixels; the
    // stamped ratio lets painters keep drawing in 127x66 coordinates.
    QImage image(size * pixelRatio, format);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(fill);
    return image;
}

QImage transparentCanvas(const QSize &size)
{
    return canvas(size, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
}

QRectF area(const QImage &image)
{
    // Uses the image's own ratio rather than the shared one, so the result stays right even after
    // a later setPixelRatio call.
    return QRectF(QPointF(0, 0), QSizeF(image.size()) / image.devicePixelRatio());
}

QFont font(int pixelSize, bool bold, qreal letterSpacing)
{
    QFont result(QStringLiteral("DejaVu Sans"));
    result.setPixelSize(pixelSize);
    result.setBold(bold);
    // Zero leaves the font's default spacing untouched; any other value adds that many pixels
    // between letters.
    if (letterSpacing != 0)
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    // With hinting off, glyph outlines are not snapped to the device pixel grid, which would
    // differ between ratio 1 and ratio 2.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

namespace
{

// Adds noise to every device pixel in place: each row gets one shift and each pixel a further
// shift, added equally to red, green and blue and clamped to 0..255. With amplitude 7 the row
// shift lies in -3..3 and the pixel shift in -7..7, since bounded excludes its upper limit. Scan
// lines are read as QRgb, so the image must have 32 bits per pixel, and qRgb writes alpha 255.
void addGrain(QImage &image, QRandomGenerator &random, int amplitude)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Brushed metal: every row is a little lighter or darker than its neighbours.
        const int rowShift = random.bounded(-amplitude / 2, amplitude / 2 + 1);
        for (int x = 0; x < image.width(); ++x) {
            const int shift = rowShift + random.bounded(-amplitude, amplitude + 1);
            line[x] =
                qRgb(qBound(0, qRed(line[x]) + shift, 255), qBound(0, qGreen(line[x]) + shift, 255),
                     qBound(0, qBlue(line[x]) + shift, 255));
        }
    }
}

// Draws one scratch per 500 square pixels of the 1x size, for example 960 on an 800x600 plate.
// Each scratch is a faint white line with a darker line one pixel below it.
void paintScratches(QPainter &painter, const QSizeF &size, QRandomGenerator &random)
{
    const int count = qRound(size.width()) * qRound(size.height()) / 500;
    for (int i = 0; i < count; ++i) {
        const QPointF start(random.bounded(qRound(size.width())),
                            random.bounded(qRound(size.height())));
        // Most scratches run along the brushing direction, a few cross it.
        const bool crossing = random.bounded(5) == 0;
        // Crossing scratches lie between 20 and 159 degrees, and the rest lie within 8 degrees of
        // horizontal.
        const qreal angle = qDegreesToRadians(crossing ? random.bounded(20, 160) * 1.0
                                                       : random.bounded(-8, 9) * 1.0);
        // Crossing scratches are 8..69 pixels long, and the others are 8..159.
        const qreal length = random.bounded(8, crossing ? 70 : 160);
        const QPointF end = start + QPointF(qCos(angle) * length, qSin(angle) * length);
        // Crossing scratches can be brighter, with alpha 8..44 against 8..27; the dark line adds
        // 20 to that alpha.
        const int alpha = random.bounded(8, crossing ? 45 : 28);
        // The white pen is 0.5 to 1.2 pixels wide, in steps of a tenth.
        painter.setPen(QPen(QColor(255, 255, 255, alpha), random.bounded(5, 13) / 10.0));
        painter.drawLine(start, end);
        painter.setPen(QPen(QColor(0, 0, 0, alpha + 20), 0.8));
        painter.drawLine(start + QPointF(0, 1), end + QPointF(0, 1));
    }
}

} // namespace

// Covers the whole image with a diagonal base gradient and a sheen, then grain at device
// resolution, then scratches and a vignette in 1x coordinates. The same seed gives the same
// picture for a given size and ratio.
void paintScratchedMetal(QImage &image, quint32 seed)
{
    QRandomGenerator random(seed);
    const QRectF plate = area(image);
    {
        // This painter lives only in the enclosing block, so it is ended and its drawing finished
        // before addGrain edits the scan lines directly.
        QPainter painter(&image);
        QLinearGradient base(plate.topLeft(), plate.bottomRight());
        base.setColorAt(0.0, QColor(0x3a, 0x3f, 0x47));
        base.setColorAt(0.45, QColor(0x26, 0x2a, 0x31));
        base.setColorAt(1.0, QColor(0x15, 0x17, 0x1b));
        painter.fillRect(plate, base);
        // A wide, faint sheen across the plate.
        QLinearGradient sheen(plate.topLeft(), QPointF(plate.right(), plate.height() * 0.6));
        sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.35, QColor(255, 255, 255, 22));
        sheen.setColorAt(0.55, QColor(255, 255, 255, 0));
        painter.fillRect(plate, sheen);
    }
    // The grain takes as many numbers as the 1x picture has rows and pixels, so that the
    // scratches lie in the same places at every pixel ratio.
    QRandomGenerator grainRandom = random;
    // Grain draws from a copy, so it can take more numbers at ratio 2 without moving the main
    // generator.
    addGrain(image, grainRandom, 7);
    // Moves the main generator on by rows times (width + 1) of the 1x plate, which matches
    // addGrain's one row call plus one call per pixel at ratio 1; an 800x600 plate gives 600 × 801
    // = 480600.
    random.discard(quint64(plate.height()) * (quint64(plate.width()) + 1));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintScratches(painter, plate.size(), random);

    // The radius is 0.72 of the longer side, so for 800x600 it reaches 576 pixels, past the
    // corners at 500, and the edges darken toward alpha 190.
    QRadialGradient vignette(plate.center(), qMax(plate.width(), plate.height()) * 0.72);
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.6, QColor(0, 0, 0, 40));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 190));
    painter.fillRect(plate, vignette);
}

// Builds a soft halo by stroking the outline six times, widest first (spread, then 5/6 of it, down
// to 1/6), each at alpha/6, and then fills the shape at full alpha. The strokes overlap, so pixels
// near the edge collect up to six layers and the halo fades outward. Alpha 120 gives 20 per
// stroke; integer division drops remainders, so alpha 100 gives 16.
void paintShadow(QPainter &painter, const QPainterPath &shape, qreal spread, int alpha)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const int steps = 6;
    for (int i = steps; i >= 1; --i) {
        painter.setPen(QPen(QColor(0, 0, 0, alpha / steps), spread * i / steps, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(shape);
    }
    painter.fillPath(shape, QColor(0, 0, 0, alpha));
    painter.restore();
}

// Uses equal x and y radii, in the same units as box.
QPainterPath roundedRect(const QRectF &box, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// Fills the shape from top to bottom with light, base and dark across its bounding box. It then
// adds a gloss clipped to the shape, an edge stroke and an inner highlight.
void paintGlossyShape(QPainter &painter, const QPainterPath &shape, const Shades &colours)
{
    const QRectF box = shape.boundingRect();
    painter.save();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, colours.light);
    body.setColorAt(0.5, colours.base);
    body.setColorAt(1.0, colours.dark);
    painter.fillPath(shape, body);

    // Gloss on the upper half.
    painter.setClipPath(shape);
    QPainterPath gloss;
    // The ellipse starts 55% of the box height above the top and is one box height tall, so its
    // lowest point is 45% of the way down the box. It overhangs by a quarter of the width on each
    // side.
    gloss.addEllipse(QRectF(box.left() - box.width() * 0.25, box.top() - box.height() * 0.55,
                            box.width() * 1.5, box.height() * 1.0));
    QLinearGradient glossFill(box.topLeft(), QPointF(box.left(), box.center().y()));
    glossFill.setColorAt(0.0, QColor(255, 255, 255, 110));
    glossFill.setColorAt(1.0, QColor(255, 255, 255, 8));
    painter.fillPath(gloss, glossFill);
    // Clipping is turned off before the edge stroke, so the full 1.6 pixel outline shows on both
    // sides of the edge.
    painter.setClipping(false);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.edge, 1.6));
    painter.drawPath(shape);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    painter.translate(0, 1.2);
    // The clip is set after the translate, so it moves with the path, and only the half of the
    // white stroke that lies inside the shifted shape shows.
    painter.setClipPath(shape);
    painter.drawPath(shape);
    painter.restore();
}

namespace
{

// The font made smaller, where needed, until every line of text fits into width.
QFont fitted(const QFont &font, const QString &text, qreal width)
{
    QFont smaller = font;
    // Measures the widest of the newline-separated lines, because each line has to fit on its own.
    const auto widest = [&text](const QFont &candidate) {
        const QFontMetricsF metrics(candidate);
        qreal widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    // Steps down one pixel at a time and stops at 6 pixels even if the text still overflows; a
    // 20px word 130 wide in a 120 box ends at 18px. A font sized in points reports pixel size -1
    // and is returned unchanged.
    while (smaller.pixelSize() > 6 && widest(smaller) > width)
        smaller.setPixelSize(smaller.pixelSize() - 1);
    return smaller;
}

} // namespace

void paintLabel(QPainter &painter, const QRectF &box, const QString &text, const QFont &wantedFont,
                const QColor &fill, Qt::Alignment alignment)
{
    const QFont textFont = fitted(wantedFont, text, box.width());
    const QFontMetricsF metrics(textFont);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qreal lineHeight = metrics.height();
    // This is the first baseline, chosen to centre the block of lines vertically: with box height
    // 40, line height 15 and two lines, it lies 5 plus the ascent below the top.
    qreal y = box.top() + (box.height() - lineHeight * lines.size()) / 2 + metrics.ascent();
    if (alignment & Qt::AlignTop)
        y = box.top() + metrics.ascent();

    QPainterPath path;
    for (const QString &line : lines) {
        const qreal width = metrics.horizontalAdvance(line);
        // Each line is centred on its own unless AlignLeft or AlignRight is given.
        qreal x = box.left() + (box.width() - width) / 2;
        if (alignment & Qt::AlignLeft)
            x = box.left();
        else if (alignment & Qt::AlignRight)
            x = box.right() - width;
        // All lines go into one path, so the shadow, outline and fill all use the same outlines.
        path.addText(QPointF(x, y), textFont, line);
        y += lineHeight;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow offset grows with the font: a 14px font puts it 2 pixels down.
    painter.translate(0, textFont.pixelSize() / 14.0 + 1);
    painter.fillPath(path, QColor(0, 0, 0, 120));
    painter.translate(0, -(textFont.pixelSize() / 14.0 + 1));
    painter.setPen(QPen(QColor(0, 0, 0, 150), qMax(1.0, textFont.pixelSize() / 12.0), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    // The outline is stroked before the fill, so the fill covers its inner half and leaves a dark
    // rim outside the letters.
    painter.drawPath(path);
    painter.fillPath(path, fill);
    painter.restore();
}

// Builds two quadrilaterals in unit coordinates of box, mapped through at. The left one is filled
// with a silver gradient and the right one with the blue tint's light-to-base gradient.
void paintEmblem(QPainter &painter, const QRectF &box, bool withOutline)
{
    const qreal w = box.width();
    const qreal h = box.height();
    auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };

    QPainterPath left;
    left.moveTo(at(0.0, 0.0));
    left.lineTo(at(0.3, 0.0));
    left.lineTo(at(0.56, 0.72));
    left.lineTo(at(0.5, 1.0));
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(at(0.7, 0.0));
    right.lineTo(at(1.0, 0.0));
    right.lineTo(at(0.62, 1.0));
    right.lineTo(at(0.48, 0.62));
    right.closeSubpath();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (withOutline) {
        // The pen is at least 1 pixel wide, otherwise w/24. The union is stroked before the fills
        // so that they cover its inner half, and uniting leaves no line where the two parts
        // overlap.
        painter.setPen(QPen(QColor(0, 0, 0, 160), qMax(1.0, w / 24), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(left.united(right));
    }
    QLinearGradient silver(box.topLeft(), box.bottomLeft());
    silver.setColorAt(0.0, QColor(0xf4, 0xf7, 0xfb));
    silver.setColorAt(1.0, QColor(0x9a, 0xa6, 0xb5));
    painter.fillPath(left, silver);
    const Shades blue = shades(Tint::Blue);
    QLinearGradient accent(box.topLeft(), box.bottomLeft());
    accent.setColorAt(0.0, blue.light);
    accent.setColorAt(1.0, blue.base);
    painter.fillPath(right, accent);
    painter.restore();
}

void paintLogo(QPainter &painter, const QRectF &box)
{
    // Sizes follow the box height: at 100 pixels the name is 50px with 6 pixels of letter spacing,
    // and the tagline is 13px.
    const QFont nameFont = font(qRound(box.height() * 0.5), true, box.height() * 0.06);
    const QFont taglineFont = font(qRound(box.height() * 0.13), true, box.height() * 0.07);
    const QFontMetricsF nameMetrics(nameFont);
    const QString name = QStringLiteral("VANDREL");
    const qreal emblemWidth = box.height() * 0.62;
    const qreal gap = box.height() * 0.12;
    const qreal totalWidth = emblemWidth + gap + nameMetrics.horizontalAdvance(name);
    // Emblem, gap and name are centred together as one row; at height 100 the emblem is 62 wide
    // and the gap is 12.
    const qreal left = box.center().x() - totalWidth / 2;
    const qreal nameBaseline = box.top() + box.height() * 0.62;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath namePath;
    namePath.addText(QPointF(left + emblemWidth + gap, nameBaseline), nameFont, name);

    // Blue glow behind the lettering.
    const QColor glow = shades(Tint::Blue).light;
    // Six strokes, from 18 down to 3 pixels wide at alpha 14 each, stack near the letters to a
    // glow of up to 84.
    for (int i = 6; i >= 1; --i) {
        painter.setPen(QPen(QColor(glow.red(), glow.green(), glow.blue(), 14), i * 3.0,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(namePath);
    }
    // The black outline is drawn before the fill, so only its outer half stays visible.
    painter.setPen(QPen(QColor(0, 0, 0, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(namePath);
    // The gradient runs from the cap top (baseline minus ascent) down to the baseline, with a
    // sharp step between 0.5 and 0.52.
    QLinearGradient silver(QPointF(0, nameBaseline - nameMetrics.ascent()),
                           QPointF(0, nameBaseline));
    silver.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    silver.setColorAt(0.5, QColor(0xd8, 0xe0, 0xea));
    silver.setColorAt(0.52, QColor(0xa8, 0xb4, 0xc4));
    silver.setColorAt(1.0, QColor(0xe8, 0xee, 0xf5));
    painter.fillPath(namePath, silver);

    // The emblem is 1.1 times the cap height tall and stands on the name's baseline, to its left.
    const qreal emblemHeight = nameMetrics.capHeight() * 1.1;
    paintEmblem(painter, QRectF(left, nameBaseline - emblemHeight, emblemWidth, emblemHeight),
                true);

    // The tagline band starts 10% of the height below the baseline and spans the full box width,
    // so paintLabel centres it under the whole row and may shrink it.
    const QRectF taglineBox(box.left(), nameBaseline + box.height() * 0.1, box.width(),
                            box.height() * 0.22);
    paintLabel(painter, taglineBox, QStringLiteral("CLOUD GAMING"), taglineFont, glow);
    painter.restore();
}

void paintGamePad(QPainter &painter, const QRectF &box, const QColor &colour, const QColor &detail)
{
    const qreal w = box.width();
    const qreal h = box.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    // The body is a rounded bar over the top 62% plus two grip ellipses; winding fill plus
    // simplified merges the overlaps into one outline before filling.
    body.addRoundedRect(QRectF(box.left() + w * 0.08, box.top(), w * 0.84, h * 0.62), h * 0.28,
                        h * 0.28);
    body.addEllipse(QRectF(box.left(), box.top() + h * 0.2, w * 0.36, h * 0.8));
    body.addEllipse(QRectF(box.left() + w * 0.64, box.top() + h * 0.2, w * 0.36, h * 0.8));
    body.setFillRule(Qt::WindingFill);
    painter.fillPath(body.simplified(), colour);

    // Direction pad on the left, four buttons on the right.
    const QPointF pad(box.left() + w * 0.25, box.top() + h * 0.36);
    const qreal arm = h * 0.2;
    const qreal thickness = h * 0.12;
    // The cross is centred at a quarter of the width and made of two bars, 0.4h long and 0.12h
    // thick.
    painter.fillRect(QRectF(pad.x() - arm, pad.y() - thickness / 2, arm * 2, thickness), detail);
    painter.fillRect(QRectF(pad.x() - thickness / 2, pad.y() - arm, thickness, arm * 2), detail);
    const QPointF buttons(box.left() + w * 0.75, box.top() + h * 0.36);
    const qreal spacing = h * 0.15;
    const qreal radius = h * 0.075;
    painter.setPen(Qt::NoPen);
    painter.setBrush(detail);
    // Four buttons sit in a diamond 0.15h from a centre at three quarters of the width, each with
    // radius 0.075h.
    for (const QPointF &offset :
         {QPointF(0, -spacing), QPointF(spacing, 0), QPointF(0, spacing), QPointF(-spacing, 0)})
        painter.drawEllipse(buttons + offset, radius, radius);
    painter.restore();
}

void paintPiggyBank(QPainter &painter, const QRectF &box, const QColor &colour,
                    const QColor &detail)
{
    const qreal w = box.width();
    const qreal h = box.height();
    auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pig;
    // Each QRectF is built from two corners; the body, snout, ear and two legs are merged into one
    // outline, as in the game pad.
    pig.addEllipse(QRectF(at(0.08, 0.3), at(0.86, 0.88)));
    pig.addRoundedRect(QRectF(at(0.78, 0.48), at(0.98, 0.7)), w * 0.04, w * 0.04);
    QPainterPath ear;
    ear.moveTo(at(0.56, 0.36));
    ear.lineTo(at(0.66, 0.2));
    ear.lineTo(at(0.74, 0.42));
    ear.closeSubpath();
    pig.addPath(ear);
    pig.addRect(QRectF(at(0.2, 0.78), at(0.32, 0.98)));
    pig.addRect(QRectF(at(0.58, 0.78), at(0.7, 0.98)));
    pig.setFillRule(Qt::WindingFill);
    painter.fillPath(pig.simplified(), colour);

    painter.setPen(Qt::NoPen);
    painter.setBrush(detail);
    // Draws the eye and the coin slot in the detail colour.
    painter.drawEllipse(at(0.66, 0.5), w * 0.035, w * 0.035);
    painter.fillRect(QRectF(at(0.34, 0.36), QSizeF(w * 0.2, h * 0.05)), detail);
    // The coin going in.
    painter.setBrush(colour);
    // The coin is drawn in the body colour above the slot, with a detail bar on it.
    painter.drawEllipse(QRectF(at(0.34, 0.0), QSizeF(w * 0.2, w * 0.2)));
    painter.setBrush(detail);
    painter.drawRect(QRectF(at(0.425, 0.05), QSizeF(w * 0.035, w * 0.1)));
    painter.restore();
}

void paintTwitchGlyph(QPainter &painter, const QRectF &box, const QColor &colour,
                      const QColor &detail)
{
    const qreal w = box.width();
    const qreal h = box.height();
    auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    QPainterPath bubble;
    // The bubble is traced clockwise from just right of the top left, with a cut top-left corner
    // and a tail below.
    bubble.moveTo(at(0.12, 0.0));
    bubble.lineTo(at(0.95, 0.0));
    bubble.lineTo(at(0.95, 0.58));
    bubble.lineTo(at(0.72, 0.8));
    bubble.lineTo(at(0.5, 0.8));
    bubble.lineTo(at(0.32, 1.0));
    bubble.lineTo(at(0.32, 0.8));
    bubble.lineTo(at(0.05, 0.8));
    bubble.lineTo(at(0.05, 0.16));
    bubble.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(bubble, colour);
    // Two vertical bars in the detail colour.
    painter.fillRect(QRectF(at(0.45, 0.2), at(0.55, 0.5)), detail);
    painter.fillRect(QRectF(at(0.7, 0.2), at(0.8, 0.5)), detail);
    painter.restore();
}

void paintDiscordGlyph(QPainter &painter, const QRectF &box, const QColor &colour,
                       const QColor &detail)
{
    const qreal w = box.width();
    const qreal h = box.height();
    auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    QPainterPath face;
    // A rounded face, two lower cheek circles and two upper circles are merged into one outline;
    // the corner radii are absolute, scaled from the box.
    face.addRoundedRect(QRectF(at(0.05, 0.18), at(0.95, 0.86)), w * 0.3, h * 0.3);
    face.addEllipse(QRectF(at(0.0, 0.5), at(0.3, 1.0)));
    face.addEllipse(QRectF(at(0.7, 0.5), at(1.0, 1.0)));
    face.addEllipse(QRectF(at(0.12, 0.05), at(0.42, 0.35)));
    face.addEllipse(QRectF(at(0.58, 0.05), at(0.88, 0.35)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    face.setFillRule(Qt::WindingFill);
    painter.fillPath(face.simplified(), colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(detail);
    // Two eyes, each 0.16w by 0.2h.
    painter.drawEllipse(QRectF(at(0.26, 0.42), QSizeF(w * 0.16, h * 0.2)));
    painter.drawEllipse(QRectF(at(0.58, 0.42), QSizeF(w * 0.16, h * 0.2)));
    painter.restore();
}

void paintYoutubeGlyph(QPainter &painter, const QRectF &box, const QColor &colour,
                       const QColor &detail)
{
    const qreal w = box.width();
    const qreal h = box.height();
    auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rounded plate fills 14% to 86% of the height, with a radius of a fifth of the width.
    painter.fillPath(roundedRect(QRectF(at(0.0, 0.14), at(1.0, 0.86)), w * 0.2), colour);
    QPainterPath play;
    // The triangle points right and is centred at half height.
    play.moveTo(at(0.4, 0.32));
    play.lineTo(at(0.68, 0.5));
    play.lineTo(at(0.4, 0.68));
    play.closeSubpath();
    painter.fillPath(play, detail);
    painter.restore();
}

} // namespace Artwork
