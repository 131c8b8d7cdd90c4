#pragma once

#include <QByteArray>
#include <QString>

class Clock;
class QUrl;

// Helix answers and box-art pictures kept on disk from one run to the next, each under the
// address it was fetched from, so that the box art shows at once at the next start. An
// entry counts for a week on the given clock; then it is fetched again. Each entry is one
// plain file, stored as it came: whatever else is found in its place (a link, a pipe, a
// file too large or not in our form) is dropped unread.
class TwitchDiskCache
{
public:
    static constexpr int keepDays = 7;
    static constexpr qint64 maxBytes = qint64{10} * 1024 * 1024;

    explicit TwitchDiskCache(const QString &directory, Clock &clock);

    // The kept body, or an empty one when there is none, it is too old or larger than
    // `maxBodyBytes`.
    QByteArray read(const QUrl &address, qint64 maxBodyBytes) const;
    void write(const QUrl &address, const QByteArray &body);
    void remove(const QUrl &address);

private:
    QString entryPath(const QUrl &address) const;
    void drop(const QString &path, const char *why) const;
    // Removes the oldest entries while all of them together take more than `maxBytes`.
    void keepWithinLimit();

    Clock &m_clock;
    QString m_entries;
    // What the entries take on disk; negative until counted.
    mutable qint64 m_storedBytes = -1;
};
