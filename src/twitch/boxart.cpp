#include "twitch/boxart.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

namespace BoxArt
{

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Read from the header, before a single pixel is decoded.
    const QSize declared = reader.size();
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
    return reader.read();
}

} // namespace BoxArt
