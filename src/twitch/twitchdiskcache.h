#pragma once

#include <QByteArray>
#include <QString>

class Clock;
class QNetworkDiskCache;
class QObject;
class QUrl;

// Helix games answers and box-art pictures kept on disk from one run to the next, each
// under the address it was fetched from, so that the box art shows at once at the next
// start. An entry counts for a week on the given clock; then it is fetched again.
class TwitchDiskCache
{
public:
    static constexpr int keepDays = 7;
    static constexpr qint64 maxBytes = qint64{10} * 1024 * 1024;

    TwitchDiskCache(const QString &directory, Clock &clock, QObject *owner);

    // The kept body, or an empty one when there is none, it is too old or larger than
    // `maxBodyBytes`.
    QByteArray read(const QUrl &address, qint64 maxBodyBytes) const;
    void write(const QUrl &address, const QByteArray &body);
    void remove(const QUrl &address);

private:
    Clock &m_clock;
    QNetworkDiskCache *m_cache;
};
