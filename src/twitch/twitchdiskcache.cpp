/*
 * Keeps each fetched body in one file of the entries folder, named by the SHA-1 hex of its encoded
 * address, behind a header of a mark line, the address and an expiry time in milliseconds. A read
 * checks the header against the asked address and the expiry against the clock before handing back
 * the body. A write goes to a temporary file that is renamed into place, then trims the folder.
 * One running byte count is shared by write, remove, drop and the trim; whenever a file goes
 * without its size being known it becomes -1, and the next trim recounts from the folder's
 * listing.
 */
#include "twitch/twitchdiskcache.h"

#include "core/clock.h"
#include "twitch/regularfile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace
{

// An entry: this line, the address, the end of its life in milliseconds since the epoch,
// each ending in a line feed, then the body.
const QByteArray entryMark = QByteArrayLiteral("vandrel-cache-entry 1\n");
// The end of life, written in decimal.
constexpr int maxExpiryDigits = 20;

// Repeating the address inside the entry lets read tell a real entry from a file at the same name
// whose content was written for another address.
QByteArray entryHeader(const QUrl &address)
{
    return entryMark + address.toEncoded() + '\n';
}

} // namespace

TwitchDiskCache::TwitchDiskCache(const QString &directory, Clock &clock)
    : m_clock(clock), m_entries(directory + QStringLiteral("/entries"))
{
    // Earlier launchers kept the entries compressed, in these folders.
    for (const char *earlier : {"/data8", "/prepared"}) {
        QDir old(directory + QLatin1String(earlier));
        if (old.exists())
            old.removeRecursively();
    }
}

QByteArray TwitchDiskCache::read(const QUrl &address, qint64 maxBodyBytes) const
{
    const QString path = entryPath(address);
    const QByteArray header = entryHeader(address);
    QByteArray entry;
    // The limit is the header, at most maxExpiryDigits digits and their line feed, plus the body
    // limit: a 60-byte header with maxBodyBytes 1000 gives 1081 bytes.
    switch (RegularFile::read(path, header.size() + maxExpiryDigits + 1 + maxBodyBytes, &entry)) {
    case RegularFile::Outcome::Missing:
        return {};
    case RegularFile::Outcome::Refused:
        drop(path, "it is no plain file or too large");
        return {};
    case RegularFile::Outcome::Read:
        break;
    }
    // The expiry runs from the end of the header to the next line feed; when the header does not
    // match, the number parsed here means nothing, and the check below drops the entry anyway.
    const int expiryEnd = entry.indexOf('\n', header.size());
    bool expiryRead = false;
    const qint64 expiry =
        entry.mid(header.size(), expiryEnd - header.size()).toLongLong(&expiryRead);
    // The body is checked again because a shorter expiry leaves room in the read limit: with 13
    // digits instead of 20, a file within the limit can carry 7 bytes more body than maxBodyBytes.
    if (!entry.startsWith(header) || expiryEnd < 0 || !expiryRead ||
        entry.size() - expiryEnd - 1 > maxBodyBytes) {
        drop(path, "it is not an entry for its address or too large");
        return {};
    }
    // An expired entry stays on disk until the next write for its address replaces it or the trim
    // removes it.
    if (expiry < m_clock.currentMSecsSinceEpoch())
        return {};
    entry.remove(0, expiryEnd + 1);
    return entry;
}

void TwitchDiskCache::write(const QUrl &address, const QByteArray &body)
{
    const QString path = entryPath(address);
    // The expiry is now plus keepDays days, computed in 64 bits: 7 × 24 × 3600 × 1000 =
    // 604,800,000 ms.
    const QByteArray header =
        entryHeader(address) +
        QByteArray::number(m_clock.currentMSecsSinceEpoch() + qint64{keepDays} * 24 * 3600 * 1000) +
        '\n';
    // Written aside and moved into place, so that a reader never sees half an entry; the
    // move replaces whatever was at the entry's place without following it.
    QTemporaryFile file(m_entries + QStringLiteral("/new-XXXXXX"));
    // The folder must exist before open, as the temporary file is created inside it; on any short
    // write or failed flush the temporary file is deleted by its destructor.
    if (!QDir().mkpath(m_entries) || !file.open() || file.write(header) != header.size() ||
        file.write(body) != body.size() || !file.flush()) {
        qWarning() << "Could not keep" << address.toString() << "in the cache folder" << m_entries;
        return;
    }
    const QFileInfo old(path);
    // The old entry's size is taken before it goes so that the count can subtract it; a link or
    // other non-file counts as zero, as the trim's listing skips links too.
    const qint64 replaced = old.isFile() && !old.isSymLink() ? old.size() : 0;
    QFile::remove(path);
    if (!file.rename(path)) {
        qWarning() << "Could not keep" << address.toString() << "in the cache folder" << m_entries;
        return;
    }
    // After the rename the temporary file is the entry, and its destructor would delete it without
    // this.
    file.setAutoRemove(false);
    // A count that is unknown stays unknown, so the trim below recounts.
    if (m_storedBytes >= 0)
        m_storedBytes += header.size() + body.size() - replaced;
    keepWithinLimit();
}

void TwitchDiskCache::remove(const QUrl &address)
{
    QFile::remove(entryPath(address));
    // The removed file's size is not known here, so the count is recounted at the next trim.
    m_storedBytes = -1;
}

QString TwitchDiskCache::entryPath(const QUrl &address) const
{
    // The hash gives every address a file name of 40 hex digits, whatever characters the address
    // holds.
    return m_entries + '/' +
           QString::fromLatin1(
               QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha1).toHex());
}

void TwitchDiskCache::drop(const QString &path, const char *why) const
{
    qWarning() << "Dropping the cache entry" << path << "as" << why;
    QFile::remove(path);
    m_storedBytes = -1;
}

void TwitchDiskCache::keepWithinLimit()
{
    // Only a known count within maxBytes returns at once; an unknown count always leads to a
    // listing.
    if (m_storedBytes >= 0 && m_storedBytes <= maxBytes)
        return;
    const QDir entries(m_entries);
    // Time with Reversed lists the least recently modified files first, so they are removed first;
    // System and Hidden take in pipes and dot files, NoSymLinks leaves links out.
    const QFileInfoList files = entries.entryInfoList(
        QDir::Files | QDir::System | QDir::Hidden | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    if (m_storedBytes < 0) {
        m_storedBytes = 0;
        for (const QFileInfo &file : files)
            m_storedBytes += file.size();
    }
    for (const QFileInfo &file : files) {
        if (m_storedBytes <= maxBytes)
            break;
        // A file that cannot be removed keeps its bytes in the count, and the loop moves on to the
        // next one.
        if (QFile::remove(file.filePath()))
            m_storedBytes -= file.size();
    }
}
