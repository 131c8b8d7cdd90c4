#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// The box-art pictures kept for the run, by address, so that a channel whose game did not
// change gets its picture without a download. Bounded by count and by bytes: the least
// recently used go first, except a picture some channel shows now, which is never dropped.
class KeptPictures
{
public:
    static constexpr int maxCount = 24;
    static constexpr qint64 maxBytes = qint64{8} * 1024 * 1024;

    // The picture kept from `address` at `largest`, a null one when there is none; counts
    // as a use.
    QPixmap find(const QString &address, const QSize &largest);
    void keep(const QString &address, const QSize &largest, const QPixmap &pixmap);
    // Channel `gameNo` shows the picture from `address` now (empty: none of these).
    void setShown(int gameNo, const QString &address);

    int count() const { return m_entries.size(); }
    qint64 bytes() const;

private:
    struct Entry {
        QString address;
        QSize largest;
        QPixmap pixmap;
    };

    static qint64 bytesOf(const QPixmap &pixmap);
    bool isShown(const QString &address) const;
    void dropLeastRecentlyUsed();

    // Least recently used first.
    QVector<Entry> m_entries;
    QHash<int, QString> m_shown;
};
