#include "twitch/boxart.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

namespace
{

// A GIF is decoded onto its whole logical screen, whose size the header gives ahead of the
// frames; the reader declares only the first frame's size.
QSize gifScreenSize(const QByteArray &bytes)
{
    if (bytes.size() < 10)
        return {};
    const auto byteAt = [&bytes](int index) { return int(uchar(bytes.at(index))); };
    return {byteAt(6) | byteAt(7) << 8, byteAt(8) | byteAt(9) << 8};
}

} // namespace

namespace BoxArt
{

QSize keptSize(const QSize &tileSize, qreal devicePixelRatio)
{
    return tileSize * qBound(1.0, devicePixelRatio, 2.0);
}

QImage decode(const QByteArray &bytes, const QSize &largest)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Read from the header, before a single pixel is decoded.
    QSize declared = reader.size();
    if (declared.isValid() && reader.format() == "gif")
        declared = declared.expandedTo(gifScreenSize(bytes));
    if (!declared.isValid()) {
        // Without a declared size there is no telling what decoding would allocate.
        qWarning() << "Box art is no picture of a known size, not decoded:" << reader.errorString();
        return QImage();
    }
    if (declared.width() > maxSize.width() || declared.height() > maxSize.height()) {
        qWarning() << "Box art not decoded, it declares" << declared.width() << "by"
                   << declared.height() << "pixels, more than the limit of" << maxSize.width()
                   << "by" << maxSize.height();
        return QImage();
    }
    // Scaled while it is read: a JPEG is then never held at its full size.
    const QSize scaled = declared.boundedTo(largest);
    if (scaled != declared && !scaled.isEmpty())
        reader.setScaledSize(scaled);
    return reader.read();
}

} // namespace BoxArt
