/*
 * Keeps box-art pixmaps in a list bounded by count and bytes, where position is recency and the
 * front is the least recently used. find moves a hit for the address and size to the end. keep
 * replaces any picture from the same address and appends the new one. setShown records the address
 * each game slot displays. After keep and setShown, dropLeastRecentlyUsed trims from the front,
 * skipping pictures a slot shows.
 */
#include "twitch/keptpictures.h"

#include <algorithm>

QPixmap KeptPictures::find(const QString &address, const QSize &largest)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
        return entry.address == address && entry.largest == largest;
    });
    if (found == m_entries.end())
        return QPixmap();
    // Copied first, because erase invalidates the iterator to the found entry.
    const Entry used = *found;
    m_entries.erase(found);
    m_entries.append(used);
    return used.pixmap;
}

void KeptPictures::keep(const QString &address, const QSize &largest, const QPixmap &pixmap)
{
    // One picture per address: one kept at another scale is of no more use.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry &entry) { return entry.address == address; }),
                    m_entries.end());
    m_entries.append({address, largest, pixmap});
    dropLeastRecentlyUsed();
}

void KeptPictures::setShown(int gameNo, const QString &address)
{
    // The slot's previous address is replaced, so that picture is no longer protected from
    // dropping.
    m_shown.insert(gameNo, address);
    dropLeastRecentlyUsed();
}

qint64 KeptPictures::bytes() const
{
    qint64 total = 0;
    for (const Entry &entry : m_entries)
        total += bytesOf(entry.pixmap);
    return total;
}

qint64 KeptPictures::bytesOf(const QPixmap &pixmap)
{
    // Estimated from size and depth: a 52 by 72 picture at depth 32 counts 52 × 72 × 4 = 14976
    // bytes.
    return qint64{pixmap.width()} * pixmap.height() * pixmap.depth() / 8;
}

bool KeptPictures::isShown(const QString &address) const
{
    return std::find(m_shown.cbegin(), m_shown.cend(), address) != m_shown.cend();
}

void KeptPictures::dropLeastRecentlyUsed()
{
    qint64 total = bytes();
    // The walk goes oldest first and stops as soon as both bounds hold. Shown pictures are
    // skipped, so the list stays over its bounds when only shown ones remain.
    for (auto entry = m_entries.begin();
         entry != m_entries.end() && (m_entries.size() > maxCount || total > maxBytes);) {
        if (isShown(entry->address)) {
            ++entry;
            continue;
        }
        total -= bytesOf(entry->pixmap);
        entry = m_entries.erase(entry);
    }
}
