#include "twitch/twitchdiskcache.h"

#include "core/clock.h"

#include <QDateTime>
#include <QDebug>
#include <QNetworkDiskCache>
#include <memory>

TwitchDiskCache::TwitchDiskCache(const QString &directory, Clock &clock, QObject *owner)
    : m_clock(clock), m_cache(new QNetworkDiskCache(owner))
{
    m_cache->setCacheDirectory(directory);
    m_cache->setMaximumCacheSize(maxBytes);
}

QByteArray TwitchDiskCache::read(const QUrl &address, qint64 maxBodyBytes) const
{
    const QNetworkCacheMetaData metaData = m_cache->metaData(address);
    if (!metaData.isValid())
        return {};
    if (metaData.expirationDate() < m_clock.currentDateTimeUtc())
        return {};
    const std::unique_ptr<QIODevice> data(m_cache->data(address));
    if (!data || data->size() > maxBodyBytes)
        return {};
    return data->readAll();
}

void TwitchDiskCache::write(const QUrl &address, const QByteArray &body)
{
    QNetworkCacheMetaData metaData;
    metaData.setUrl(address);
    metaData.setSaveToDisk(true);
    metaData.setLastModified(m_clock.currentDateTimeUtc());
    metaData.setExpirationDate(m_clock.currentDateTimeUtc().addDays(keepDays));
    QIODevice *device = m_cache->prepare(metaData);
    if (!device) {
        qWarning() << "Could not keep" << address.toString() << "in the cache folder"
                   << m_cache->cacheDirectory();
        return;
    }
    device->write(body);
    m_cache->insert(device);
}

void TwitchDiskCache::remove(const QUrl &address)
{
    m_cache->remove(address);
}
