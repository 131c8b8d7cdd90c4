/*
 * Paints the launcher's artwork into QImages: two metal backgrounds, glossy buttons in pressed and
 * unpressed colours, a channel tile frame, two key charts and the application icon. Each public
 * function makes its own canvas, opens a QPainter on it and returns the image. Shared shapes,
 * shadows, gloss and colour sets come from the Artwork helpers (canvas, roundedRect, paintShadow,
 * paintGlossyShape, shades). The anonymous-namespace helpers here build recurring parts such as
 * panels, badges, key caps and controller buttons, and most of them wrap their drawing in save and
 * restore so the caller's pen and hints survive.
 */
#include "pictures.h"

#include "artworkpainter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Artwork;

namespace Pictures
{

namespace
{

// A dark translucent plate with a thin blue rim, to lift a group of controls off the metal.
void paintInsetPanel(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(box, 14);
    // The shadow is a copy of the shape shifted 4 pixels down and painted first, so the plate lies
    // over it and the darkness shows mostly below.
    paintShadow(painter, shape.translated(0, 4), 10, 90);
    // Alpha 120 of 255 keeps the plate translucent, so the metal stays visible through it.
    painter.fillPath(shape, QColor(8, 10, 14, 120));
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff, 90), 1.5));
    painter.drawPath(shape);
    painter.restore();
}

// Paints a raised card with a vertical gradient, an outline, a rule and three bullet dots but no
// text; the rule and dots sit at fixed pixel offsets from the top, not at fractions of the height.
void paintRequirements(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(box, 12);
    paintShadow(painter, shape.translated(0, 5), 12, 110);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x1f, 0x6c, 0xd4, 235));
    fill.setColorAt(1.0, QColor(0x0a, 0x2e, 0x6e, 235));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(0x8c, 0xc8, 0xff, 160), 1.5));
    painter.drawPath(shape);

    // Below the heading, a rule; then a bullet before each of the three requirements.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // For the channel screen's card at x 940 to 1240, the rule runs from 960 to 1220.
    painter.drawLine(QPointF(box.left() + 20, box.top() + 46),
                     QPointF(box.right() - 20, box.top() + 46));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8c, 0xd8, 0xff));
    // The dots are 32 pixels apart from 71 below the top: with the top at 40 they fall at 111, 143
    // and 175, inside a 160-pixel card that ends at 200.
    for (int line = 0; line < 3; ++line)
        painter.drawEllipse(QPointF(box.left() + 28, box.top() + 71 + line * 32), 4, 4);
    painter.restore();
}

} // namespace

// Paints the 800 by 600 login background: the metal texture, the logo across the top and one inset
// panel beneath it.
QImage loginBackground()
{
    QImage image = canvas(QSize(800, 600), QImage::Format_RGB32, Qt::black);
    paintScratchedMetal(image, 0x5eed01);
    // The painter opens only after paintScratchedMetal has written into the image directly, so the
    // logo and panel land over the texture.
    QPainter painter(&image);
    paintLogo(painter, QRectF(220, 48, 400, 120));
    // The fields sit in wells of their own, drawn by the screen, which moves them to the
    // other side for a language written from right to left.
    paintInsetPanel(painter, QRectF(120, 206, 580, 272));
    return image;
}

// Paints the 1280 by 720 channel background: the logo is centred (440 plus half of 400 is 640),
// the requirements card stands 40 pixels from the top-right corner and the inset panel leaves
// 40-pixel margins at both sides.
QImage channelBackground()
{
    QImage image = canvas(QSize(1280, 720), QImage::Format_RGB32, Qt::black);
    paintScratchedMetal(image, 0x5eed02);
    QPainter painter(&image);
    paintLogo(painter, QRectF(440, 42, 400, 130));
    paintRequirements(painter, QRectF(940, 40, 300, 160));
    paintInsetPanel(painter, QRectF(40, 250, 1200, 440));
    return image;
}

// Paints a glossy blue button on a transparent canvas; the body is inset 4 pixels at the sides, 3
// at the top and 8 at the bottom, the extra room below taking the shadow shifted 3 down.
QImage rectangularButton(const QSize &size, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = area(image).adjusted(4, 3, -4, -8);
    const QPainterPath shape = roundedRect(body, 9);
    paintShadow(painter, shape.translated(0, 3), 6, 120);
    // Only the colours from shades depend on pressed; the shape and shadow are the same in both
    // states.
    paintGlossyShape(painter, shape, shades(Tint::Blue, pressed));
    return image;
}

namespace
{

// A glossy blue disc with a darker ring, the base of the round badges.
void paintBadge(QPainter &painter, const QRectF &disc, bool pressed)
{
    // The whole disc is filled with the edge colour first, then the glossy face, inset 6 percent
    // of the width on every side, covers all but a ring that wide: 6 pixels on a 100-pixel disc.
    QPainterPath ring;
    ring.addEllipse(disc);
    // Shadow offset and blur scale with the disc, 4 percent of its height and 8 of its width;
    // there is no save or restore here, as the callers set antialiasing themselves.
    paintShadow(painter, ring.translated(0, disc.height() * 0.04), disc.width() * 0.08, 120);
    painter.fillPath(ring, shades(Tint::Blue, pressed).edge);
    QPainterPath face;
    const qreal inset = disc.width() * 0.06;
    face.addEllipse(disc.adjusted(inset, inset, -inset, -inset));
    paintGlossyShape(painter, face, shades(Tint::Blue, pressed));
}

} // namespace

QImage donateButton(const QSize &size, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal labelHeight = 26;
    // The diameter is the smaller of the width less 12 and the height less 34: for 120 by 160 that
    // is min(108, 126) = 108, and the disc sits at x 6, y 4.
    const qreal diameter = qMin<qreal>(size.width() - 12, size.height() - labelHeight - 8);
    const QRectF disc((size.width() - diameter) / 2, 4, diameter, diameter);
    paintBadge(painter, disc, pressed);
    // The insets are 24 percent at the left and top, 22 at the right and 26 at the bottom, so the
    // glyph sits slightly right of and above the centre; for 108 they are 25.92, 23.76 and 28.08
    // pixels.
    const QRectF glyph =
        disc.adjusted(diameter * 0.24, diameter * 0.24, -diameter * 0.22, -diameter * 0.26);
    paintPiggyBank(painter, glyph, Qt::white, shades(Tint::Blue, pressed).base);
    return image;
}

QImage linkButton(const QSize &size, Link link, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc is 8 pixels smaller than the shorter side, centred, then raised 1 pixel: for 64 by
    // 64 it is 56 across at (4, 3).
    const qreal diameter = qMin(size.width(), size.height()) - 8;
    const QRectF disc((size.width() - diameter) / 2, (size.height() - diameter) / 2 - 1, diameter,
                      diameter);
    paintBadge(painter, disc, pressed);
    // A 27 percent inset on each side leaves a glyph box 46 percent of the diameter, 25.76 pixels
    // on a 56-pixel disc.
    const QRectF glyph =
        disc.adjusted(diameter * 0.27, diameter * 0.27, -diameter * 0.27, -diameter * 0.27);
    const QColor detail = shades(Tint::Blue, pressed).base;
    switch (link) {
    case Link::Twitch:
        paintTwitchGlyph(painter, glyph, Qt::white, detail);
        break;
    case Link::Discord:
        // Discord's box loses another 4 percent of the diameter at top and bottom, making it 25.76
        // by 21.28 on a 56-pixel disc.
        paintDiscordGlyph(painter, glyph.adjusted(0, diameter * 0.04, 0, -diameter * 0.04),
                          Qt::white, detail);
        break;
    case Link::Youtube:
        paintYoutubeGlyph(painter, glyph, Qt::white, detail);
        break;
    }
    return image;
}

// Like rectangularButton, but with insets of 8 at the sides, 6 at the top and 12 at the bottom.
QImage orderButton(const QSize &size, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = area(image).adjusted(8, 6, -8, -12);
    // The corner radius grows with the body: a 62-pixel body gets 11.16-pixel corners.
    const QPainterPath shape = roundedRect(body, body.height() * 0.18);
    paintShadow(painter, shape.translated(0, 4), 8, 130);
    paintGlossyShape(painter, shape, shades(Tint::Blue, pressed));
    return image;
}

// Paints a glossy cloud, blue when online and red otherwise, with the paintGamePad glyph on it.
QImage cloudButton(const QSize &size, bool online, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal labelHeight = size.height() * 0.2;
    // The box starts 6 percent in and 4 down, 88 percent as wide and 72 as tall as the canvas, so
    // the bottom 24 percent stays free; for 100 by 100 it is (6, 4, 88, 72).
    const QRectF cloudBox(w * 0.06, size.height() * 0.04, w * 0.88,
                          size.height() - labelHeight - size.height() * 0.08);
    const qreal cw = cloudBox.width();
    const qreal ch = cloudBox.height();
    // at maps fractions of the cloud's box to pixels, so the outline scales with any size: in the
    // 100 by 100 example, at(0.5, 0.5) is (50, 40).
    auto at = [&](qreal x, qreal y) {
        return QPointF(cloudBox.left() + x * cw, cloudBox.top() + y * ch);
    };
    QPainterPath cloud;
    cloud.addEllipse(QRectF(at(0.0, 0.42), at(0.36, 0.98)));
    cloud.addEllipse(QRectF(at(0.16, 0.16), at(0.58, 0.82)));
    cloud.addEllipse(QRectF(at(0.4, 0.0), at(0.86, 0.7)));
    cloud.addEllipse(QRectF(at(0.66, 0.36), at(1.0, 0.96)));
    cloud.addRoundedRect(QRectF(at(0.16, 0.6), at(0.84, 0.98)), ch * 0.1, ch * 0.1);
    // Winding fill and simplified merge the four ellipses and the rounded base into one outline,
    // so the shadow and gloss follow the outer edge instead of each overlapping piece.
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();

    const Tint tint = online ? Tint::Blue : Tint::Red;
    paintShadow(painter, cloud.translated(0, 4), 8, 130);
    paintGlossyShape(painter, cloud, shades(tint, pressed));
    const QRectF pad(at(0.27, 0.4), at(0.75, 0.78));
    paintGamePad(painter, pad, Qt::white, shades(tint, pressed).base);
    return image;
}

// Paints the 190 by 238 frame of a channel tile: a dark rounded panel, a glowing rim, blue when
// online or red otherwise, round a 150 by 200 opening, and a dimmed emblem inside.
QImage tileFrame(bool online)
{
    QImage image = transparentCanvas(QSize(190, 238));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = area(image).adjusted(2, 2, -2, -2);
    const QPainterPath panel = roundedRect(outer, 12);
    QLinearGradient panelFill(outer.topLeft(), outer.bottomLeft());
    panelFill.setColorAt(0.0, QColor(0x3a, 0x3e, 0x45));
    panelFill.setColorAt(1.0, QColor(0x1c, 0x1e, 0x22));
    painter.fillPath(panel, panelFill);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1.5));
    painter.drawPath(panel);

    // The opening for the 150 by 200 picture, centred like the picture itself.
    const QRectF opening(20, 19, 150, 200);
    const Shades colours = shades(online ? Tint::Blue : Tint::Red);
    // The rim path lies 5 pixels outside the opening, so the 5-pixel stroke spans 2.5 to 7.5
    // pixels outside it and the later well fill never covers it.
    const QPainterPath rim = roundedRect(opening.adjusted(-5, -5, 5, 5), 8);
    // The glow is five strokes of the light shade, widest first, from 17.5 down to 7.5 pixels,
    // each at alpha 22; their alpha adds up near the rim, so the glow fades outward.
    for (int i = 5; i >= 1; --i) {
        painter.setPen(
            QPen(QColor(colours.light.red(), colours.light.green(), colours.light.blue(), 22),
                 5 + i * 2.5));
        painter.drawPath(rim);
    }
    QLinearGradient rimFill(opening.topLeft(), opening.bottomRight());
    rimFill.setColorAt(0.0, colours.light);
    rimFill.setColorAt(0.5, colours.base);
    rimFill.setColorAt(1.0, colours.light);
    painter.setPen(QPen(QBrush(rimFill), 5));
    painter.drawPath(rim);
    // A radius of 0.7 times the height is 140 pixels, beyond the corners' 125 from the centre, so
    // the whole opening lies inside the gradient.
    QRadialGradient well(opening.center(), opening.height() * 0.7);
    well.setColorAt(0.0, QColor(0x2a, 0x2d, 0x33));
    well.setColorAt(1.0, QColor(0x0e, 0x10, 0x13));
    painter.fillRect(opening, well);
    // Subtracting 20 rather than half of 36 places the 44 by 36 emblem 2 pixels above the
    // opening's centre.
    paintEmblem(painter, QRectF(opening.center() - QPointF(22, 20), QSizeF(44, 36)), false);
    // A translucent layer of the well's darkest colour dims the emblem and the well together.
    painter.fillRect(opening, QColor(0x0e, 0x10, 0x13, 150));
    return image;
}

namespace
{

// The key charts show caps, pads and sticks only; the key help window writes every name on
// them and every meaning beside them. A wide cap is for a key with a name (Ctrl, Tab), a
// narrow one for a letter or an arrow.
constexpr qreal wideCap = 46;
constexpr qreal narrowCap = 30;
// The room a "+" takes between the caps of a combination.
constexpr qreal plusWidth = 14;

// Draws one key cap: a hard shadow of the same shape 3 pixels down, a vertical gradient (the blue
// one when highlighted), then a thin dark outline.
void paintKeyCap(QPainter &painter, const QRectF &box, bool highlighted)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(box, 5);
    painter.fillPath(shape.translated(0, 3), QColor(0, 0, 0, 150));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    if (highlighted) {
        fill.setColorAt(0.0, QColor(0x6c, 0xbc, 0xff));
        fill.setColorAt(1.0, QColor(0x16, 0x5c, 0xc4));
    } else {
        fill.setColorAt(0.0, QColor(0xf2, 0xf4, 0xf7));
        fill.setColorAt(1.0, QColor(0xc2, 0xc8, 0xd0));
    }
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawPath(shape);
    painter.restore();
}

// Caps of the given widths side by side, the last one highlighted, room for a "+" between.
void paintCombination(QPainter &painter, QPointF at, const QList<qreal> &widths)
{
    // Each cap advances by its width plus plusWidth, so Ctrl, Alt, Shift and a letter from x 20
    // start at 20, 80, 140 and 200, ending at 230; nothing draws the plus sign itself.
    for (int i = 0; i < widths.size(); ++i) {
        paintKeyCap(painter, QRectF(at, QSizeF(widths.at(i), 28)), i == widths.size() - 1);
        at.rx() += widths.at(i) + plusWidth;
    }
}

} // namespace

// Paints the 856 by 266 key chart: combinations left of a divider at x 446, a grid of game-pad
// keys right of it.
QImage keysHint()
{
    QImage image = canvas(QSize(856, 266), QImage::Format_RGB32, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 266);
    background.setColorAt(0.0, QColor(0x2b, 0x2f, 0x36));
    background.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    painter.fillRect(area(image), background);
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff, 120), 1));
    painter.drawLine(QPointF(446, 20), QPointF(446, 246));

    // Ctrl + Alt + Shift + a letter three times, then Alt + a digit twice.
    for (const qreal top : {44, 84, 124})
        paintCombination(painter, QPointF(20, top), {wideCap, wideCap, wideCap, narrowCap});
    // Rows are 40 pixels apart, leaving 12 pixels between the 28-pixel caps.
    for (const qreal top : {164, 204})
        paintCombination(painter, QPointF(20, top), {wideCap, narrowCap});

    // The keys that act as game-pad buttons, on a grid of 34 pixels; the named ones highlighted.
    const qreal unit = 34;
    // A cap sits at x 466 plus column times 34 and y 48 plus row times 52, width times 34 less a
    // 4-pixel gap, 30 tall: cap(10.5, 2, false) lands at (823, 152), its right edge at 853 inside
    // the 856-pixel image.
    const auto cap = [&](qreal column, qreal row, bool highlighted, qreal width = 1) {
        paintKeyCap(painter, QRectF(466 + column * unit, 48 + row * 52, width * unit - 4, 30),
                    highlighted);
    };
    // Fractional columns stagger the rows: row 1 starts 0.3 units right of row 0.
    cap(0, 0, true);
    cap(1, 0, true);
    cap(2, 0, true);
    cap(6.5, 0, true);
    cap(7.5, 0, true);
    cap(0.3, 1, true);
    cap(1.3, 1, true);
    cap(2.3, 1, true);
    cap(6.8, 1, true);
    cap(7.8, 1, true);
    // The wide caps of row 2 span 1.6, 3.5 and 1.9 units: 50.4, 115 and 60.6 pixels.
    cap(0, 2, true, 1.6);
    cap(2.5, 2, true, 3.5);
    cap(6.5, 2, true, 1.9);
    cap(9, 1, true);
    cap(8.5, 2, false);
    cap(9.5, 2, false);
    cap(10.5, 2, false);
    return image;
}

namespace
{

// A controller's button as a round or pill-shaped cap in the dark of the pads, its rim in
// the artwork's blue.
void paintPadButton(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the shorter side as radius turns a 28 by 28 box into a circle and a 46 by 28 box into a
    // pill with round ends.
    const QPainterPath shape = roundedRect(box, qMin(box.width(), box.height()) / 2);
    painter.fillPath(shape.translated(0, 3), QColor(0, 0, 0, 150));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x4a, 0x50, 0x5a));
    fill.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff), 1.5));
    painter.drawPath(shape);
    painter.restore();
}

// arm comes from the width alone, so only a square box gives both bars the same thickness.
void paintDpad(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal arm = box.width() / 3;
    QPainterPath across;
    across.addRoundedRect(box.adjusted(0, arm, 0, -arm), 3, 3);
    QPainterPath upright;
    upright.addRoundedRect(box.adjusted(arm, 0, -arm, 0), 3, 3);
    // United into one path, so the outline runs round the cross and not across its middle, where
    // the bars overlap.
    const QPainterPath cross = across.united(upright);
    painter.fillPath(cross.translated(0, 3), QColor(0, 0, 0, 150));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x4a, 0x50, 0x5a));
    fill.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    painter.fillPath(cross, fill);
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff), 1.5));
    painter.drawPath(cross);
    painter.restore();
}

void paintStick(QPainter &painter, const QRectF &box)
{
    // A stick is a pad button with a round top inset 7 pixels per side: a 14-pixel disc on a
    // 28-pixel button.
    paintPadButton(painter, box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF top = box.adjusted(7, 7, -7, -7);
    // Moving the radial centre 2 pixels left and 3 up puts the highlight toward the upper left.
    QRadialGradient fill(top.center() - QPointF(2, 3), top.width() / 2);
    fill.setColorAt(0.0, QColor(0x6c, 0x74, 0x80));
    fill.setColorAt(1.0, QColor(0x2a, 0x2d, 0x33));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawEllipse(top);
    painter.restore();
}

// Keys of the given widths, then room for "or", then the controller's buttons; returns where
// the buttons begin. A key followed by a "+" leaves room for it.
qreal paintKeys(QPainter &painter, QPointF at, const QList<qreal> &widths, bool combination)
{
    // Each key takes its width plus 4, and in a combination 10 more follow the first key: Alt and
    // 1 from x 466 lie at 466 to 512 and 526 to 556, and x ends at 560.
    for (int i = 0; i < widths.size(); ++i) {
        paintKeyCap(painter, QRectF(at, QSizeF(widths.at(i), 28)), false);
        at.rx() += widths.at(i) + 4;
        if (combination && i == 0)
            at.rx() += 10;
    }
    // 34 pixels are left for "or": the Alt + 1 row returns 594, where its pad button begins.
    return at.x() + 34;
}

} // namespace

// Paints the 856 by 176 launcher key chart: four actions in rows at y 48 and 100, two per row
// either side of a divider at x 446, each its keys and then the controller parts.
QImage launcherKeysHint()
{
    QImage image = canvas(QSize(856, 176), QImage::Format_RGB32, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, 176);
    background.setColorAt(0.0, QColor(0x2b, 0x2f, 0x36));
    background.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    painter.fillRect(area(image), background);
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff, 120), 1));
    painter.drawLine(QPointF(446, 44), QPointF(446, 136));

    // Left, Right and Tab, or the D-pad and the left stick: move.
    qreal x = paintKeys(painter, QPointF(20, 48), {narrowCap, narrowCap, wideCap}, false);
    // The move row's keys from 20 end at 138, so the D-pad starts at 172 and the stick 70 pixels
    // further at 242.
    paintDpad(painter, QRectF(x, 48, 28, 28));
    paintStick(painter, QRectF(x + 70, 48, 28, 28));
    // Enter, or A: press.
    x = paintKeys(painter, QPointF(466, 48), {wideCap}, false);
    paintPadButton(painter, QRectF(x, 48, 28, 28));
    // Esc, or B: close.
    x = paintKeys(painter, QPointF(20, 100), {wideCap}, false);
    paintPadButton(painter, QRectF(x, 100, 28, 28));
    // Alt + 1, or Start: this help.
    x = paintKeys(painter, QPointF(466, 100), {wideCap, narrowCap}, true);
    paintPadButton(painter, QRectF(x, 100, 46, 28));
    return image;
}

// Paints the square application icon: a dark rounded plate, a rim in the light blue shade and the
// emblem.
QImage applicationIcon(int size)
{
    QImage icon = transparentCanvas(QSize(size, size));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim lies wholly inside the picture, so that large sizes keep their round corners.
    const qreal rimWidth = qMax(1.0, size / 24.0);
    // The stroke is centred on the path, so insetting by half the rim keeps it inside the image:
    // at 48 the box runs from 1 to 47.
    const qreal inset = rimWidth / 2;
    const QRectF box = QRectF(icon.rect()).adjusted(inset, inset, -inset, -inset);
    const QPainterPath shape = roundedRect(box, size * 0.2);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x3a, 0x3f, 0x47));
    fill.setColorAt(1.0, QColor(0x12, 0x14, 0x18));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(shades(Tint::Blue).light, rimWidth));
    painter.drawPath(shape);
    // The margin is a fifth of the size, 1.1 times that at the top and 0.9 at the bottom, nudging
    // the emblem down: at 48, 10.56 above and 8.64 below.
    const qreal margin = size * 0.2;
    // The last argument is true only from 32 pixels up; tileFrame always passes false.
    paintEmblem(painter, box.adjusted(margin, margin * 1.1, -margin, -margin * 0.9), size >= 32);
    return icon;
}

} // namespace Pictures
