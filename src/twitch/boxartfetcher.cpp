/*
 * Fetches box art for channels in stages. request first answers a channel that shows no game, or
 * whose picture is already kept in memory; otherwise it opens a Download keyed by game id, which
 * later askers join. Without a known address template, fetchGame either reads a kept games answer
 * or batches the game into one Helix games request per event-loop pass. fetchBoxArt checks that
 * the address is a web address, fetchPicture reads the disk cache or downloads, and decodePicture
 * decodes on a worker thread. deliverPicture ends every path: it removes the Download and signals
 * each waiter, and once no download or reply remains, freed heap is handed back.
 */
#include "twitch/boxartfetcher.h"

#include "twitch/boxart.h"
#include "twitch/helixanswer.h"
#include "twitch/helixtransport.h"
#include "twitch/twitchdiskcache.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <QtConcurrent>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{

// The tiles may be drawn on a screen of a higher scale than 1.
QSize keptSizeOnScreen(int width, int height)
{
    // qGuiApp is null when no QGuiApplication exists; the scale 1 is used then.
    return BoxArt::keptSize(QSize(width, height), qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

} // namespace

BoxArtFetcher::BoxArtFetcher(HelixTransport &transport, Clock &clock, QObject *parent)
    : QObject(parent), m_transport(transport), m_clock(clock)
{
    // The transport's idle can come after the last delivery, when its last reply finishes;
    // trimming is tried again then, since it happens only when both replies and downloads are
    // gone.
    connect(&m_transport, &HelixTransport::idle, this, &BoxArtFetcher::releaseFreedMemoryWhenIdle);
}

BoxArtFetcher::~BoxArtFetcher() = default;

void BoxArtFetcher::setCacheDirectory(const QString &directory)
{
    // Replacing the cache drops the previous one; pictures already kept in memory stay.
    m_diskCache = std::make_unique<TwitchDiskCache>(directory, m_clock);
}

void BoxArtFetcher::request(int gameNo, const QString &channel, const QString &gameId, int width,
                            int height)
{
    if (gameId.isEmpty()) {
        // No game, no box art: nothing to download.
        qDebug() << "Returning no image for channel" << channel << "as it shows no game";
        // The channel is marked as showing no picture, with an empty address, before the null
        // pixmap goes out.
        m_pictures.setShown(gameNo, QString());
        emit pictureGot(gameNo, channel, QPixmap());
        return;
    }

    // A download for the game is under way, so the channel joins its waiters instead of starting
    // another. A channel already waiting is not added twice, so it gets pictureGot once; its width
    // and height are ignored, because the picture comes at the size of the first ask.
    const auto running = m_downloads.find(gameId);
    if (running != m_downloads.end()) {
        const bool waiting =
            std::any_of(running->waiters.cbegin(), running->waiters.cend(),
                        [gameNo](const Waiter &waiter) { return waiter.gameNo == gameNo; });
        if (!waiting)
            running->waiters.append({gameNo, channel});
        return;
    }

    const QString boxArtTemplate = m_boxArtTemplates.value(gameId);
    const QString imageUrl = HelixAnswer::sizedBoxArtAddress(boxArtTemplate, width, height);
    const QSize largest = keptSizeOnScreen(width, height);
    const QPixmap kept = m_pictures.find(imageUrl, largest);
    // A picture kept in memory is used only when the template is known from an earlier games
    // answer of this run; the lookup is by address and by `largest`, the size the screen shows,
    // not the tile size.
    if (!boxArtTemplate.isEmpty() && !kept.isNull()) {
        qDebug() << "Returning image for channel" << channel;
        m_pictures.setShown(gameNo, imageUrl);
        emit pictureGot(gameNo, channel, kept);
        return;
    }

    // The Download records the size of this first ask; fetchBoxArt and decodePicture read it back
    // from m_downloads, so it must be inserted before either runs.
    m_downloads.insert(gameId, Download{width, height, largest, {{gameNo, channel}}});
    if (boxArtTemplate.isEmpty())
        fetchGame(gameId);
    else
        fetchPicture(gameId, imageUrl);
}

QUrl BoxArtFetcher::gameAddress(const QString &gameId) const
{
    return m_transport.apiAddress(QStringLiteral("/helix/games"),
                                  QUrlQuery{{QStringLiteral("id"), gameId}});
}

void BoxArtFetcher::requestKept(int gameNo, const QString &channel, const QString &gameId,
                                int width, int height)
{
    // keptBoxArtTemplate is empty without a disk cache, so m_diskCache is dereferenced below only
    // when it exists. Nothing is emitted when either the games answer or the picture is missing on
    // disk.
    const QString boxArtTemplate = keptBoxArtTemplate(gameId);
    if (boxArtTemplate.isEmpty())
        return;
    const QByteArray bytes = m_diskCache->read(
        QUrl(HelixAnswer::sizedBoxArtAddress(boxArtTemplate, width, height), QUrl::TolerantMode),
        maxPictureBytes);
    if (bytes.isEmpty())
        return;
    // Unlike request, this opens no Download: nothing joins it, and a picture that fails to decode
    // is simply not reported.
    auto *decoding = new QFutureWatcher<QImage>(this);
    connect(decoding, &QFutureWatcherBase::finished, this, [this, decoding, gameNo, channel] {
        decoding->deleteLater();
        const QPixmap pixmap = QPixmap::fromImage(decoding->result());
        if (!pixmap.isNull())
            emit keptPictureGot(gameNo, channel, pixmap);
    });
    decoding->setFuture(QtConcurrent::run(&BoxArt::decode, bytes, keptSizeOnScreen(width, height)));
}

QUrl BoxArtFetcher::liveStatesAddress() const
{
    return m_transport.apiAddress(QStringLiteral("/helix/streams"));
}

void BoxArtFetcher::keepLiveStates(const QByteArray &streamsAnswer)
{
    if (m_diskCache)
        m_diskCache->write(liveStatesAddress(), streamsAnswer);
}

QByteArray BoxArtFetcher::keptLiveStates() const
{
    return m_diskCache ? m_diskCache->read(liveStatesAddress(), HelixTransport::maxAnswerBytes)
                       : QByteArray();
}

void BoxArtFetcher::keepAnswer(const QUrl &address, const QByteArray &answer)
{
    if (m_diskCache)
        m_diskCache->write(address, answer);
}

QByteArray BoxArtFetcher::keptAnswer(const QUrl &address) const
{
    return m_diskCache ? m_diskCache->read(address, HelixTransport::maxAnswerBytes) : QByteArray();
}

QUrl BoxArtFetcher::keptPictureAddress() const
{
    // A missing or unreadable kept answer gives no channels and so an empty address. The first
    // channel whose game has a kept template that passes the web-address check wins; the 1 by 1
    // size only serves to make some address on that host.
    const HelixAnswer::LiveChannels channels =
        HelixAnswer::liveChannels(keptLiveStates()).value_or(HelixAnswer::LiveChannels());
    for (const HelixAnswer::ChannelState &channel : channels) {
        const QString boxArtTemplate = keptBoxArtTemplate(channel.gameId);
        if (!boxArtTemplate.isEmpty())
            return QUrl(HelixAnswer::sizedBoxArtAddress(boxArtTemplate, 1, 1), QUrl::TolerantMode);
    }
    return {};
}

QString BoxArtFetcher::keptBoxArtTemplate(const QString &gameId) const
{
    if (!m_diskCache || gameId.isEmpty())
        return {};
    const QString boxArtTemplate = HelixAnswer::boxArtTemplate(
        m_diskCache->read(gameAddress(gameId), HelixTransport::maxAnswerBytes));
    // The address made from the template at 1 by 1 only serves to check it, so a kept answer
    // naming no web address gives no template.
    const QUrl address(HelixAnswer::sizedBoxArtAddress(boxArtTemplate, 1, 1), QUrl::TolerantMode);
    return m_transport.isWebAddress(address) ? boxArtTemplate : QString();
}

void BoxArtFetcher::fetchGame(const QString &gameId)
{
    // Only answers that named a web address are kept; a damaged file is asked anew.
    const QString keptTemplate = keptBoxArtTemplate(gameId);
    // A kept games answer spares the network request; fetchBoxArt still checks its template.
    if (!keptTemplate.isEmpty()) {
        fetchBoxArt(gameId, keptTemplate);
        return;
    }
    m_gamesToAsk.append(gameId);
    // Only the first id of a pass queues sendGamesRequest; later ids in the same pass find the
    // list non-empty and just wait in it.
    if (m_gamesToAsk.size() == 1) {
        // The other games asked in this pass of the event loop join the same request.
        QMetaObject::invokeMethod(this, &BoxArtFetcher::sendGamesRequest, Qt::QueuedConnection);
    }
}

void BoxArtFetcher::sendGamesRequest()
{
    // At most maxGamesPerRequest ids go in one request, and the rest get another queued call: 250
    // ids are sent as 100, 100 and 50 over three passes.
    const QStringList gameIds = m_gamesToAsk.mid(0, maxGamesPerRequest);
    m_gamesToAsk.erase(m_gamesToAsk.begin(), m_gamesToAsk.begin() + gameIds.size());
    if (!m_gamesToAsk.isEmpty())
        QMetaObject::invokeMethod(this, &BoxArtFetcher::sendGamesRequest, Qt::QueuedConnection);
    QUrlQuery query;
    for (const QString &gameId : gameIds)
        query.addQueryItem(QStringLiteral("id"), gameId);
    m_transport.get(
        m_transport.apiAddress(QStringLiteral("/helix/games"), query),
        HelixTransport::maxAnswerBytes, [this, gameIds](bool answered, const QByteArray &body) {
            const QHash<QString, QString> templates =
                answered ? HelixAnswer::boxArtTemplates(body) : QHash<QString, QString>();
            for (const QString &gameId : gameIds) {
                // When the request fails, every game's waiters get a null picture; deliverPicture
                // removes each Download, so the next ask starts anew.
                if (!answered) {
                    deliverPicture(gameId, QPixmap());
                    continue;
                }
                // A game missing from the answer gives an empty template, which goes through the
                // same web-address check in fetchBoxArt; only templates that pass are written to
                // disk.
                const QString boxArtTemplate = templates.value(gameId);
                if (fetchBoxArt(gameId, boxArtTemplate) && m_diskCache)
                    keepGameOnDisk(gameId, boxArtTemplate);
            }
        });
}

void BoxArtFetcher::keepGameOnDisk(const QString &gameId, const QString &boxArtTemplate)
{
    // Kept one game each, as the answer to asking for that game alone.
    const QJsonObject game{{QStringLiteral("id"), gameId},
                           {QStringLiteral("box_art_url"), boxArtTemplate}};
    // Written under gameAddress(gameId), the address keptBoxArtTemplate reads, so a later
    // fetchGame for this game finds it without asking the network.
    m_diskCache->write(gameAddress(gameId),
                       QJsonDocument(QJsonObject{{QStringLiteral("data"), QJsonArray{game}}})
                           .toJson(QJsonDocument::Compact));
}

bool BoxArtFetcher::fetchBoxArt(const QString &gameId, const QString &boxArtTemplate)
{
    // The size and first channel come from the Download opened by request; the channel is used
    // only for the log.
    const Download download = m_downloads.value(gameId);
    const QString channel = download.waiters.value(0).channel;
    const QString imageUrl =
        HelixAnswer::sizedBoxArtAddress(boxArtTemplate, download.width, download.height);

    qDebug() << "Image URL for channel" << channel << "is" << imageUrl;
    // The answer comes from afar: it must not make the launcher read a local file or
    // anything else that is not a web page.
    if (!m_transport.isWebAddress(QUrl(imageUrl, QUrl::TolerantMode))) {
        qWarning() << "Box art address" << imageUrl << "for channel" << channel
                   << "is no web address, not fetched";
        deliverPicture(gameId, QPixmap());
        return false;
    }
    // The template is remembered only once it passes, so a later request can find the picture in
    // memory.
    m_boxArtTemplates.insert(gameId, boxArtTemplate);
    fetchPicture(gameId, imageUrl);
    return true;
}

void BoxArtFetcher::fetchPicture(const QString &gameId, const QString &imageUrl)
{
    const QUrl url(imageUrl, QUrl::TolerantMode);
    if (m_diskCache) {
        const QByteArray kept = m_diskCache->read(url, maxPictureBytes);
        if (!kept.isEmpty()) {
            // A kept picture is decoded instead of downloaded; fromDisk keeps its bytes from being
            // written back.
            decodePicture(gameId, imageUrl, kept, true);
            return;
        }
    }
    m_transport.get(url, maxPictureBytes,
                    [this, gameId, imageUrl](bool answered, const QByteArray &bytes) {
                        if (answered)
                            decodePicture(gameId, imageUrl, bytes, false);
                        else
                            deliverPicture(gameId, QPixmap());
                    });
}

void BoxArtFetcher::decodePicture(const QString &gameId, const QString &imageUrl,
                                  const QByteArray &bytes, bool fromDisk)
{
    // Decoding a picture can take longer than a frame; the window keeps drawing meanwhile.
    // Channels asking for the game until then still share this download.
    auto *decoding = new QFutureWatcher<QImage>(this);
    // The size is read here on the GUI thread; the worker gets only copies and never touches
    // m_downloads.
    const QSize largest = m_downloads.value(gameId).largest;
    connect(decoding, &QFutureWatcherBase::finished, this,
            [this, decoding, gameId, imageUrl, bytes, fromDisk, largest] {
                decoding->deleteLater();
                const QImage image = decoding->result();
                // Removing the file first makes the retry in fetchPicture go to the network, so a
                // damaged file leads to one download, not a loop.
                if (image.isNull() && fromDisk) {
                    // A damaged file in the cache folder: fetched anew.
                    m_diskCache->remove(QUrl(imageUrl, QUrl::TolerantMode));
                    fetchPicture(gameId, imageUrl);
                    return;
                }
                const QPixmap pixmap = QPixmap::fromImage(image);
                if (!pixmap.isNull()) {
                    // Only a decoded picture is kept, in memory at `largest` and on disk as the
                    // downloaded bytes; a failed decode is delivered as a null picture with an
                    // empty address.
                    m_pictures.keep(imageUrl, largest, pixmap);
                    if (m_diskCache && !fromDisk)
                        m_diskCache->write(QUrl(imageUrl, QUrl::TolerantMode), bytes);
                }
                deliverPicture(gameId, pixmap, pixmap.isNull() ? QString() : imageUrl);
            });
    decoding->setFuture(QtConcurrent::run(&BoxArt::decode, bytes, largest));
}

void BoxArtFetcher::deliverPicture(const QString &gameId, const QPixmap &pixmap,
                                   const QString &imageUrl)
{
    // take removes the Download before any signal, so a slot that asks for the same game again
    // starts a new download instead of joining this finished one.
    const Download download = m_downloads.take(gameId);
    qDebug() << "Returning image for channel" << download.waiters.value(0).channel;
    for (const Waiter &waiter : download.waiters) {
        m_pictures.setShown(waiter.gameNo, imageUrl);
        emit pictureGot(waiter.gameNo, waiter.channel, pixmap);
    }
    releaseFreedMemoryWhenIdle();
}

void BoxArtFetcher::releaseFreedMemoryWhenIdle()
{
#ifdef __GLIBC__
    // A refresh frees what its answers, TLS handshakes and picture decoding took, but
    // scattered through the heap, where the C library keeps it from the system; once
    // every picture is delivered it is handed back, some megabytes each time.
    if (!m_transport.hasRepliesInFlight() && m_downloads.isEmpty())
        malloc_trim(0);
#endif
}
