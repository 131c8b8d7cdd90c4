/*
 * Writes several images into one Windows icon file: a 6-byte header, a 16-byte directory entry per
 * image, then each image's data in the same order. dibEntry turns an image into a bitmap info
 * header, bottom-up BGRA rows and a 1-bit mask. writeIcoFile builds every entry first, because
 * each directory entry needs its entry's byte size and offset.
 */
#include "icowriter.h"

#include <QDataStream>
#include <QFile>

namespace
{

// One icon image as a 32-bit bottom-up DIB followed by its 1-bit transparency mask.
QByteArray dibEntry(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // Mask rows are padded to whole 32-bit words, so 16 or 32 pixels take 4 bytes and 64 pixels
    // take 8.
    const int maskStride = ((width + 31) / 32) * 4;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The height is doubled because the bitmap height covers both colour and mask; for 16x16 the
    // size field is 1024 + 64 = 1088.
    out << quint32(40) << qint32(width) << qint32(height * 2) << quint16(1) << quint16(32)
        << quint32(0) << quint32(width * height * 4 + maskStride * height) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray maskLine(maskStride, '\0');
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                maskLine[x / 8] = char(maskLine.at(x / 8) | (0x80 >> (x % 8)));
        }
        out.writeRawData(maskLine.constData(), maskLine.size());
    }
    return data;
}

} // namespace

bool writeIcoFile(const QString &path, const QList<QImage> &images)
{
    QList<QByteArray> entries;
    for (const QImage &image : images)
        entries.append(dibEntry(image));

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Image data begins after the header and directory, which is 54 bytes for three images.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images.at(i);
        // A side of 256 wraps to 0, which the format reads as 256.
        out << quint8(image.width() % 256) << quint8(image.height() % 256) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(entries.at(i).size()) << offset;
        offset += entries.at(i).size();
    }
    for (const QByteArray &entry : entries)
        out.writeRawData(entry.constData(), entry.size());

    QFile output(path);
    // Returns false when the file cannot be opened or is written short.
    return output.open(QIODevice::WriteOnly) && output.write(file) == file.size();
}
