#include "pictures.h"

#include "artworkpainter.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

using namespace Artwork;

namespace Pictures
{

namespace
{

const QColor labelGrey(0xdd, 0xe3, 0xea);

// A dark translucent plate with a thin blue rim, to lift a group of controls off the metal.
void paintInsetPanel(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(box, 14);
    paintShadow(painter, shape.translated(0, 4), 10, 90);
    painter.fillPath(shape, QColor(8, 10, 14, 120));
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff, 90), 1.5));
    painter.drawPath(shape);
    painter.restore();
}

void paintFieldWell(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(box.adjusted(-4, -4, 4, 4), 6);
    painter.fillPath(shape, QColor(0, 0, 0, 110));
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.drawPath(shape.translated(0, 1));
    painter.restore();
}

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

    paintLabel(painter, QRectF(box.left() + 10, box.top() + 12, box.width() - 20, 26),
               QCoreApplication::translate("Artwork", "MINIMUM REQUIREMENTS"), font(17, true, 1.5));
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.drawLine(QPointF(box.left() + 20, box.top() + 46),
                     QPointF(box.right() - 20, box.top() + 46));

    const QStringList lines = {
        QCoreApplication::translate("Artwork", "Internet: 20 Mbit/s or faster"),
        QCoreApplication::translate("Artwork", "Windows 10, 64-bit"),
        QCoreApplication::translate("Artwork", "Screen: 1280 x 720 or larger")};
    // Every line at one size, the size at which the longest fits.
    const QFont lineFont = fitted(font(15, false), lines.join(QLatin1Char('\n')), box.width() - 52);
    qreal y = box.top() + 60;
    for (const QString &line : lines) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x8c, 0xd8, 0xff));
        painter.drawEllipse(QPointF(box.left() + 28, y + 11), 4, 4);
        paintLabel(painter, QRectF(box.left() + 42, y, box.width() - 52, 22), line, lineFont,
                   labelGrey, Qt::AlignLeft | Qt::AlignVCenter);
        y += 32;
    }
    painter.restore();
}

} // namespace

QImage loginBackground()
{
    QImage image = canvas(QSize(800, 600), QImage::Format_RGB32, Qt::black);
    paintScratchedMetal(image, 0x5eed01);
    QPainter painter(&image);
    paintLogo(painter, QRectF(220, 48, 400, 120));
    paintInsetPanel(painter, QRectF(120, 206, 580, 272));
    const QString username = QCoreApplication::translate("Artwork", "Username *");
    const QString password = QCoreApplication::translate("Artwork", "Password *");
    const qreal labelWidth = 170;
    // Both labels at one size, the size at which the longer fits.
    const QFont labelFont =
        fitted(font(24, true), username + QLatin1Char('\n') + password, labelWidth);
    for (const auto &field : {qMakePair(username, 232), qMakePair(password, 330)}) {
        paintFieldWell(painter, QRectF(316, field.second, 338, 56));
        paintLabel(painter, QRectF(130, field.second, labelWidth, 56), field.first, labelFont,
                   labelGrey, Qt::AlignRight | Qt::AlignVCenter);
    }
    paintLabel(painter, QRectF(58, 570, 240, 20),
               QCoreApplication::translate("Artwork", "JOIN THE COMMUNITY"), font(13, true, 1.5),
               QColor(0x8c, 0xc8, 0xff), Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage channelBackground()
{
    QImage image = canvas(QSize(1280, 720), QImage::Format_RGB32, Qt::black);
    paintScratchedMetal(image, 0x5eed02);
    QPainter painter(&image);
    paintLogo(painter, QRectF(440, 42, 400, 130));
    paintRequirements(painter, QRectF(940, 40, 300, 160));
    paintInsetPanel(painter, QRectF(40, 250, 1200, 440));
    paintLabel(painter, QRectF(40, 214, 1200, 28),
               QCoreApplication::translate("Artwork", "CHOOSE YOUR CHANNEL"), font(18, true, 3),
               QColor(0x8c, 0xc8, 0xff));
    return image;
}

QImage rectangularButton(const QSize &size, const QString &label, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = area(image).adjusted(4, 3, -4, -8);
    const QPainterPath shape = roundedRect(body, 9);
    paintShadow(painter, shape.translated(0, 3), 6, 120);
    paintGlossyShape(painter, shape, shades(Tint::Blue, pressed));
    // A longer word keeps a margin to the button's rounded ends.
    paintLabel(painter, body.translated(0, pressed ? 1 : 0).adjusted(5, 0, -5, 0), label,
               font(qRound(body.height() * 0.36), true));
    return image;
}

namespace
{

// A glossy blue disc with a darker ring, the base of the round badges.
void paintBadge(QPainter &painter, const QRectF &disc, bool pressed)
{
    QPainterPath ring;
    ring.addEllipse(disc);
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
    const qreal diameter = qMin<qreal>(size.width() - 12, size.height() - labelHeight - 8);
    const QRectF disc((size.width() - diameter) / 2, 4, diameter, diameter);
    paintBadge(painter, disc, pressed);
    const QRectF glyph =
        disc.adjusted(diameter * 0.24, diameter * 0.24, -diameter * 0.22, -diameter * 0.26);
    paintPiggyBank(painter, glyph, Qt::white, shades(Tint::Blue, pressed).base);
    paintLabel(painter, QRectF(0, size.height() - labelHeight - 2, size.width(), labelHeight),
               QCoreApplication::translate("Artwork", "DONATE"), font(20, true, 1.5));
    return image;
}

QImage linkButton(const QSize &size, Link link, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal diameter = qMin(size.width(), size.height()) - 8;
    const QRectF disc((size.width() - diameter) / 2, (size.height() - diameter) / 2 - 1, diameter,
                      diameter);
    paintBadge(painter, disc, pressed);
    const QRectF glyph =
        disc.adjusted(diameter * 0.27, diameter * 0.27, -diameter * 0.27, -diameter * 0.27);
    const QColor detail = shades(Tint::Blue, pressed).base;
    switch (link) {
    case Link::Twitch:
        paintTwitchGlyph(painter, glyph, Qt::white, detail);
        break;
    case Link::Discord:
        paintDiscordGlyph(painter, glyph.adjusted(0, diameter * 0.04, 0, -diameter * 0.04),
                          Qt::white, detail);
        break;
    case Link::Youtube:
        paintYoutubeGlyph(painter, glyph, Qt::white, detail);
        break;
    }
    return image;
}

QImage orderButton(const QSize &size, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = area(image).adjusted(8, 6, -8, -12);
    const QPainterPath shape = roundedRect(body, body.height() * 0.18);
    paintShadow(painter, shape.translated(0, 4), 8, 130);
    paintGlossyShape(painter, shape, shades(Tint::Blue, pressed));
    paintLabel(painter, body, QCoreApplication::translate("Artwork", "ORDER\nGAME"),
               font(qRound(body.height() * 0.25), true, 2));
    return image;
}

QImage cloudButton(const QSize &size, bool online, bool pressed)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal labelHeight = size.height() * 0.2;
    const QRectF cloudBox(w * 0.06, size.height() * 0.04, w * 0.88,
                          size.height() - labelHeight - size.height() * 0.08);
    const qreal cw = cloudBox.width();
    const qreal ch = cloudBox.height();
    auto at = [&](qreal x, qreal y) {
        return QPointF(cloudBox.left() + x * cw, cloudBox.top() + y * ch);
    };
    QPainterPath cloud;
    cloud.addEllipse(QRectF(at(0.0, 0.42), at(0.36, 0.98)));
    cloud.addEllipse(QRectF(at(0.16, 0.16), at(0.58, 0.82)));
    cloud.addEllipse(QRectF(at(0.4, 0.0), at(0.86, 0.7)));
    cloud.addEllipse(QRectF(at(0.66, 0.36), at(1.0, 0.96)));
    cloud.addRoundedRect(QRectF(at(0.16, 0.6), at(0.84, 0.98)), ch * 0.1, ch * 0.1);
    cloud.setFillRule(Qt::WindingFill);
    cloud = cloud.simplified();

    const Tint tint = online ? Tint::Blue : Tint::Red;
    paintShadow(painter, cloud.translated(0, 4), 8, 130);
    paintGlossyShape(painter, cloud, shades(tint, pressed));
    const QRectF pad(at(0.27, 0.4), at(0.75, 0.78));
    paintGamePad(painter, pad, Qt::white, shades(tint, pressed).base);
    paintLabel(painter, QRectF(0, size.height() - labelHeight - 2, w, labelHeight),
               online ? QCoreApplication::translate("Artwork", "ONLINE")
                      : QCoreApplication::translate("Artwork", "OFFLINE"),
               font(qRound(labelHeight * 0.7), true, 1.5), shades(tint).light.lighter(125));
    return image;
}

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
    const QPainterPath rim = roundedRect(opening.adjusted(-5, -5, 5, 5), 8);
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
    QRadialGradient well(opening.center(), opening.height() * 0.7);
    well.setColorAt(0.0, QColor(0x2a, 0x2d, 0x33));
    well.setColorAt(1.0, QColor(0x0e, 0x10, 0x13));
    painter.fillRect(opening, well);
    paintEmblem(painter, QRectF(opening.center() - QPointF(22, 20), QSizeF(44, 36)), false);
    painter.fillRect(opening, QColor(0x0e, 0x10, 0x13, 150));
    return image;
}

namespace
{

struct KeyCap {
    QRectF box;
    QString label;
    bool highlighted;
    QString hint;
    // How wide the hint below may be; keys side by side leave it no more than their pitch.
    qreal hintWidth;
};

void paintKeyCap(QPainter &painter, const KeyCap &key)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(key.box, 5);
    painter.fillPath(shape.translated(0, 3), QColor(0, 0, 0, 150));
    QLinearGradient fill(key.box.topLeft(), key.box.bottomLeft());
    if (key.highlighted) {
        fill.setColorAt(0.0, QColor(0x6c, 0xbc, 0xff));
        fill.setColorAt(1.0, QColor(0x16, 0x5c, 0xc4));
    } else {
        fill.setColorAt(0.0, QColor(0xf2, 0xf4, 0xf7));
        fill.setColorAt(1.0, QColor(0xc2, 0xc8, 0xd0));
    }
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawPath(shape);
    painter.setPen(key.highlighted ? Qt::white : QColor(0x20, 0x24, 0x2a));
    painter.setFont(
        fitted(font(key.label.size() > 2 ? 12 : 16, true), key.label, key.box.width() - 4));
    painter.drawText(key.box, Qt::AlignCenter, key.label);
    if (!key.hint.isEmpty()) {
        painter.setPen(QColor(0x8c, 0xc8, 0xff));
        const QRectF hintBox(key.box.left() - 20, key.box.bottom() + 4, key.box.width() + 40, 14);
        painter.setFont(fitted(font(10, true), key.hint, key.hintWidth));
        painter.drawText(hintBox, Qt::AlignHCenter | Qt::AlignTop, key.hint);
    }
    painter.restore();
}

void paintCombination(QPainter &painter, QPointF at, const QStringList &keys,
                      const QString &meaning)
{
    for (int i = 0; i < keys.size(); ++i) {
        const qreal width = keys.at(i).size() > 1 ? 46 : 30;
        paintKeyCap(painter, {QRectF(at, QSizeF(width, 28)), keys.at(i), i == keys.size() - 1,
                              QString(), 0});
        at.rx() += width;
        if (i < keys.size() - 1) {
            painter.setPen(labelGrey);
            painter.setFont(font(14, true));
            painter.drawText(QRectF(at, QSizeF(14, 28)), Qt::AlignCenter, QStringLiteral("+"));
            at.rx() += 14;
        }
    }
    // The meaning may take the room up to the column of game pad keys.
    paintLabel(painter, QRectF(at.x() + 12, at.y(), 436 - at.x() - 12, 28), meaning,
               font(14, false), labelGrey, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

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

    const QColor heading(0x8c, 0xc8, 0xff);
    paintLabel(painter, QRectF(20, 10, 400, 24), QCoreApplication::translate("Artwork", "HOT KEYS"),
               font(16, true, 2), heading, Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList chord = {QCoreApplication::translate("Artwork", "Ctrl"),
                               QCoreApplication::translate("Artwork", "Alt"),
                               QCoreApplication::translate("Artwork", "Shift")};
    paintCombination(painter, QPointF(20, 44), chord + QStringList{QStringLiteral("Z")},
                     QCoreApplication::translate("Artwork", "Free the mouse"));
    paintCombination(painter, QPointF(20, 84), chord + QStringList{QStringLiteral("Q")},
                     QCoreApplication::translate("Artwork", "Quit the stream"));
    paintCombination(painter, QPointF(20, 124), chord + QStringList{QStringLiteral("X")},
                     QCoreApplication::translate("Artwork", "Full screen"));
    paintCombination(painter, QPointF(20, 164),
                     {QCoreApplication::translate("Artwork", "Alt"), QStringLiteral("3")},
                     QCoreApplication::translate("Artwork", "Keyboard as game pad: on"));
    paintCombination(painter, QPointF(20, 204),
                     {QCoreApplication::translate("Artwork", "Alt"), QStringLiteral("4")},
                     QCoreApplication::translate("Artwork", "Keyboard as game pad: off"));

    paintLabel(painter, QRectF(466, 10, 370, 24),
               QCoreApplication::translate("Artwork", "GAME PAD KEYS"), font(16, true, 2), heading,
               Qt::AlignLeft | Qt::AlignVCenter);
    const qreal unit = 34;
    auto cap = [&](qreal column, qreal row, const QString &label, const QString &hint,
                   qreal width = 1, qreal hintWidth = 0) {
        paintKeyCap(painter,
                    {QRectF(466 + column * unit, 48 + row * 52, width * unit - 4, 30), label,
                     !hint.isEmpty(), hint, hintWidth > 0 ? hintWidth * unit : width * unit});
    };
    cap(0, 0, QStringLiteral("Q"), QStringLiteral("LB"));
    cap(1, 0, QStringLiteral("W"), QCoreApplication::translate("Artwork", "Up"));
    cap(2, 0, QStringLiteral("E"), QStringLiteral("RB"));
    cap(6.5, 0, QStringLiteral("U"), QStringLiteral("X"));
    cap(7.5, 0, QStringLiteral("I"), QStringLiteral("Y"));
    cap(0.3, 1, QStringLiteral("A"), QCoreApplication::translate("Artwork", "Left"));
    cap(1.3, 1, QStringLiteral("S"), QCoreApplication::translate("Artwork", "Down"));
    cap(2.3, 1, QStringLiteral("D"), QCoreApplication::translate("Artwork", "Right"));
    cap(6.8, 1, QStringLiteral("J"), QStringLiteral("A"));
    cap(7.8, 1, QStringLiteral("K"), QStringLiteral("B"));
    cap(0, 2, QCoreApplication::translate("Artwork", "Tab"),
        QCoreApplication::translate("Artwork", "Back"), 1.6);
    cap(2.5, 2, QCoreApplication::translate("Artwork", "Space"),
        QCoreApplication::translate("Artwork", "Jump / A"), 3.5);
    cap(6.5, 2, QCoreApplication::translate("Artwork", "Enter"),
        QCoreApplication::translate("Artwork", "Start"), 1.9);
    cap(9, 1, QStringLiteral("\u2191"), QCoreApplication::translate("Artwork", "D-pad"), 1, 2.6);
    cap(8.5, 2, QStringLiteral("\u2190"), QString());
    cap(9.5, 2, QStringLiteral("\u2193"), QString());
    cap(10.5, 2, QStringLiteral("\u2192"), QString());
    paintLabel(painter, QRectF(466, 222, 370, 30),
               QCoreApplication::translate("Artwork",
                                           "Mouse: right stick    Left / right button: triggers"),
               font(12, false), labelGrey, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

namespace
{

// A controller's button as a round or pill-shaped cap in the dark of the pads, its rim in
// the artwork's blue, its name below it like a key's hint.
void paintPadButton(QPainter &painter, const QRectF &box, const QString &label, const QString &hint)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedRect(box, qMin(box.width(), box.height()) / 2);
    painter.fillPath(shape.translated(0, 3), QColor(0, 0, 0, 150));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x4a, 0x50, 0x5a));
    fill.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff), 1.5));
    painter.drawPath(shape);
    painter.setPen(Qt::white);
    painter.setFont(font(label.size() > 1 ? 11 : 15, true));
    painter.drawText(box, Qt::AlignCenter, label);
    painter.setPen(QColor(0x8c, 0xc8, 0xff));
    painter.setFont(font(10, true));
    painter.drawText(QRectF(box.center().x() - 50, box.bottom() + 4, 100, 14),
                     Qt::AlignHCenter | Qt::AlignTop, hint);
    painter.restore();
}

void paintDpad(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal arm = box.width() / 3;
    QPainterPath across;
    across.addRoundedRect(box.adjusted(0, arm, 0, -arm), 3, 3);
    QPainterPath upright;
    upright.addRoundedRect(box.adjusted(arm, 0, -arm, 0), 3, 3);
    const QPainterPath cross = across.united(upright);
    painter.fillPath(cross.translated(0, 3), QColor(0, 0, 0, 150));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x4a, 0x50, 0x5a));
    fill.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
    painter.fillPath(cross, fill);
    painter.setPen(QPen(QColor(0x4f, 0xa8, 0xff), 1.5));
    painter.drawPath(cross);
    painter.setPen(QColor(0x8c, 0xc8, 0xff));
    painter.setFont(font(10, true));
    painter.drawText(QRectF(box.center().x() - 50, box.bottom() + 4, 100, 14),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("Artwork", "D-pad"));
    painter.restore();
}

void paintStick(QPainter &painter, const QRectF &box)
{
    paintPadButton(painter, box, QString(), QCoreApplication::translate("Artwork", "Left stick"));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF top = box.adjusted(7, 7, -7, -7);
    QRadialGradient fill(top.center() - QPointF(2, 3), top.width() / 2);
    fill.setColorAt(0.0, QColor(0x6c, 0x74, 0x80));
    fill.setColorAt(1.0, QColor(0x2a, 0x2d, 0x33));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawEllipse(top);
    painter.setPen(Qt::white);
    painter.setFont(font(10, true));
    painter.drawText(top, Qt::AlignCenter, QStringLiteral("L"));
    painter.restore();
}

// Keys, then "or", then the controller's buttons, then what they do.
void paintKeysOrButtons(QPainter &painter, QPointF at, const QStringList &keys,
                        const std::function<qreal(QPointF)> &paintButtons, const QString &meaning)
{
    for (int i = 0; i < keys.size(); ++i) {
        const qreal width = keys.at(i).size() > 1 ? 46 : 30;
        paintKeyCap(painter, {QRectF(at, QSizeF(width, 28)), keys.at(i), false, QString(), width});
        at.rx() += width + 4;
        if (keys.at(i) == QLatin1String("Alt")) {
            painter.setPen(labelGrey);
            painter.setFont(font(14, true));
            painter.drawText(QRectF(at.x() - 4, at.y(), 14, 28), Qt::AlignCenter,
                             QStringLiteral("+"));
            at.rx() += 10;
        }
    }
    paintLabel(painter, QRectF(at.x() + 2, at.y(), 26, 28),
               QCoreApplication::translate("Artwork", "or"), font(12, false), labelGrey,
               Qt::AlignCenter);
    at.rx() += 34;
    at.rx() += paintButtons(at);
    paintLabel(painter, QRectF(at.x() + 14, at.y(), 160, 28), meaning, font(14, false), labelGrey,
               Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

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

    paintLabel(
        painter, QRectF(20, 10, 816, 24),
        QCoreApplication::translate("Artwork", "IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER"),
        font(16, true, 2), QColor(0x8c, 0xc8, 0xff), Qt::AlignLeft | Qt::AlignVCenter);
    const auto faceButton = [&painter](const QString &label, const QString &hint) {
        return [&painter, label, hint](QPointF at) {
            const qreal width = label.size() > 1 ? 46 : 28;
            paintPadButton(painter, QRectF(at, QSizeF(width, 28)), label, hint);
            return width;
        };
    };
    paintKeysOrButtons(
        painter, QPointF(20, 48),
        {QStringLiteral("\u2190"), QStringLiteral("\u2192"),
         QCoreApplication::translate("Artwork", "Tab")},
        [&painter](QPointF at) {
            paintDpad(painter, QRectF(at, QSizeF(28, 28)));
            paintStick(painter, QRectF(at + QPointF(70, 0), QSizeF(28, 28)));
            return 98.0;
        },
        QCoreApplication::translate("Artwork", "Move"));
    paintKeysOrButtons(
        painter, QPointF(466, 48), {QCoreApplication::translate("Artwork", "Enter")},
        faceButton(QStringLiteral("A"), QCoreApplication::translate("Artwork", "A / Cross")),
        QCoreApplication::translate("Artwork", "Press"));
    paintKeysOrButtons(
        painter, QPointF(20, 100), {QCoreApplication::translate("Artwork", "Esc")},
        faceButton(QStringLiteral("B"), QCoreApplication::translate("Artwork", "B / Circle")),
        QCoreApplication::translate("Artwork", "Close"));
    paintKeysOrButtons(painter, QPointF(466, 100),
                       {QCoreApplication::translate("Artwork", "Alt"), QStringLiteral("1")},
                       faceButton(QStringLiteral("Start"),
                                  QCoreApplication::translate("Artwork", "Start / Options")),
                       QCoreApplication::translate("Artwork", "This help"));
    paintLabel(painter, QRectF(20, 144, 816, 24),
               QCoreApplication::translate(
                   "Artwork", "Typing needs a keyboard: a controller moves and presses only."),
               font(12, false), labelGrey, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

QImage applicationIcon(int size)
{
    QImage icon = transparentCanvas(QSize(size, size));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim lies wholly inside the picture, so that large sizes keep their round corners.
    const qreal rimWidth = qMax(1.0, size / 24.0);
    const qreal inset = rimWidth / 2;
    const QRectF box = QRectF(icon.rect()).adjusted(inset, inset, -inset, -inset);
    const QPainterPath shape = roundedRect(box, size * 0.2);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(0x3a, 0x3f, 0x47));
    fill.setColorAt(1.0, QColor(0x12, 0x14, 0x18));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(shades(Tint::Blue).light, rimWidth));
    painter.drawPath(shape);
    const qreal margin = size * 0.2;
    paintEmblem(painter, box.adjusted(margin, margin * 1.1, -margin, -margin * 0.9), size >= 32);
    return icon;
}

} // namespace Pictures
