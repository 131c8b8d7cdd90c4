/*
 * Answers box-art requests with a JPEG drawn on demand: the path is matched, its game id looked up
 * in the catalogue, the size taken from the path unless a fixed size is set, then a gradient in
 * the game's colour with its title is encoded into the response body.
 */
#include "boxartpainter.h"

#include "channelcatalog.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

namespace
{

const int maxSide = 2000;

QImage drawBoxArt(const SimChannel &channel, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, channel.boxArtColour.lighter(140));
    gradient.setColorAt(1, channel.boxArtColour.darker(160));
    painter.fillRect(image.rect(), gradient);

    QFont font = painter.font();
    font.setBold(true);
    // A seventh of the width but at least 6 pixels: 42 for 300 wide, 6 for 20.
    font.setPixelSize(qMax(6, width / 7));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const int margin = width / 12;
    painter.drawText(image.rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, channel.gameTitle);
    return image;
}

} // namespace

HttpsServer::Response BoxArtPainter::handle(const HttpsServer::Request &request) const
{
    static const QRegularExpression pathPattern(
        QStringLiteral("^/boxart/(\\d+)-(\\d+)x(\\d+)\\.jpg$"));
    HttpsServer::Response response;
    const QRegularExpressionMatch match = pathPattern.match(request.path);
    const SimChannel *channel =
        match.hasMatch() ? ChannelCatalog::findByGameId(match.captured(1)) : nullptr;
    // Without a match the captures are empty and give 0, but the missing channel returns 404
    // first.
    const int width = m_fixedSize.isValid() ? m_fixedSize.width() : match.captured(2).toInt();
    const int height = m_fixedSize.isValid() ? m_fixedSize.height() : match.captured(3).toInt();
    if (!channel) {
        response.status = 404;
        response.body = "No such box art\n";
        return response;
    }
    // Checked after the lookup, so an unknown game gets 404 even at a bad size; each side may be 1
    // to 2000.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        response.status = 400;
        response.body = "Unsupported box-art size\n";
        return response;
    }
    // The buffer writes the encoded JPEG straight into the response body.
    QBuffer jpeg(&response.body);
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter(&jpeg, "jpg").write(drawBoxArt(*channel, width, height));
    response.contentType = "image/jpeg";
    return response;
}
