#pragma once

#include <QImage>
#include <QSize>

class QByteArray;

// Turning downloaded box-art bytes into a picture. Pure, so it runs off the GUI thread.
namespace BoxArt
{

// A picture may declare at most this many pixels across and down; a larger one is not
// decoded (a few hundred bytes can declare gigabytes of pixels).
constexpr QSize maxSize(2000, 2000);

// The most pixels a picture drawn at `tileSize` is kept at: as many as the screen shows
// at `devicePixelRatio`, at most twice the tile's size across and down.
QSize keptSize(const QSize &tileSize, qreal devicePixelRatio);

// The decoded picture scaled down to at most `largest` across and down (never up), or a
// null image when the bytes are no picture, declare no size or declare more than maxSize.
QImage decode(const QByteArray &bytes, const QSize &largest);

} // namespace BoxArt
