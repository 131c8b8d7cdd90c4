#include "twitch/twitchclient.h"

#include "logging/secretredactor.h"
#include "network/replylimits.h"
#include "network/serviceaddresses.h"
#include "twitch/boxart.h"
#include "twitch/helixanswer.h"
#include "twitch/twitchdiskcache.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QtConcurrent>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{

const QString searchPath = QStringLiteral("/helix/search/channels?query=");
const QString gamesPath = QStringLiteral("/helix/games?id=");

QString apiBaseWithoutTrailingSlash()
{
    QString base = QUrl(ServiceAddresses::twitchApiUrl(), QUrl::TolerantMode).toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

const int tooManyRequests = 429;

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

} // namespace

TwitchClient::TwitchClient(const QString &clientId, const QString &accessToken, QObject *parent)
    : QObject(parent), m_clientId(clientId), m_accessToken(accessToken), m_network(this),
      m_apiBase(apiBaseWithoutTrailingSlash())
{
    SecretRedactor::addSecret(accessToken);
    m_helixPause.setSingleShot(true);
    // A coarse timer may fire early, before the budget is renewed.
    m_helixPause.setTimerType(Qt::PreciseTimer);
    connect(&m_helixPause, &QTimer::timeout, this, &TwitchClient::resumeHelix);
}

TwitchClient::~TwitchClient() = default;

void TwitchClient::setCacheDirectory(const QString &directory)
{
    m_diskCache = std::make_unique<TwitchDiskCache>(directory, this);
}

void TwitchClient::setCredentials(const QString &clientId, const QString &accessToken)
{
    m_clientId = clientId;
    m_accessToken = accessToken;
    SecretRedactor::addSecret(accessToken);
}

void TwitchClient::searchChannel(const QString &channel)
{
    if (m_searchAskers.value(channel) > 0) {
        qDebug() << "Search for channel" << channel << "already under way, it answers this ask too";
        ++m_searchAskers[channel];
        return;
    }
    m_searchAskers.insert(channel, 1);
    sendRequest(m_apiBase + searchPath + channel, maxAnswerBytes,
                [this, channel](bool answered, const QByteArray &body) {
                    handleSearchReply(channel, answered, body);
                });
}

void TwitchClient::requestBoxArt(const QString &channel, int width, int height)
{
    const QString gameId = m_channelGames.value(channel);
    if (gameId.isEmpty()) {
        // No game, no box art: nothing to download.
        qDebug() << "Returning no image for channel" << channel << "as it shows no game";
        emit channelImageGot(channel, QPixmap());
        return;
    }

    const auto running = m_imageRequests.find(gameId);
    if (running != m_imageRequests.end()) {
        // A known game is fetched once, whoever asks while the download runs.
        if (running->channel != channel && !running->sharingChannels.contains(channel))
            running->sharingChannels.append(channel);
        return;
    }

    const QString boxArtTemplate = m_boxArtTemplates.value(gameId);
    const QString imageUrl = HelixAnswer::sizedBoxArtAddress(boxArtTemplate, width, height);
    const auto kept = m_pictures.constFind(imageUrl);
    if (!boxArtTemplate.isEmpty() && kept != m_pictures.constEnd()) {
        qDebug() << "Returning image for channel" << channel;
        emit channelImageGot(channel, kept.value());
        return;
    }

    ImageRequest request;
    request.channel = channel;
    request.width = width;
    request.height = height;
    m_imageRequests.insert(gameId, request);
    if (boxArtTemplate.isEmpty())
        fetchGame(gameId);
    else
        fetchPicture(gameId, imageUrl);
}

void TwitchClient::handleSearchReply(const QString &channel, bool answered, const QByteArray &body)
{
    // A failed search reads like one that found nothing: the channel is offline.
    const HelixAnswer::ChannelState state =
        answered ? HelixAnswer::searchedChannel(body, channel) : HelixAnswer::ChannelState();

    qDebug() << "Remembering channel" << channel << "to have game id" << state.gameId;
    m_channelGames.insert(channel, state.gameId);
    m_channelGameNames.insert(channel, state.gameName);
    // Every ask gets its answer, as if each had sent its own search.
    const int askers = qMax(1, m_searchAskers.take(channel));
    for (int ask = 0; ask < askers; ++ask) {
        if (state.live) {
            qDebug() << "Reporting channel" << channel << "to be online";
            emit channelOnline(channel);
        } else {
            qDebug() << "Reporting channel" << channel << "to be offline";
            emit channelOffline(channel);
        }
    }
}

void TwitchClient::fetchGame(const QString &gameId)
{
    const QString url = gamesUrl(gameId);
    if (m_diskCache) {
        // Only answers that named a web address are kept; a damaged file is asked anew.
        const QString keptTemplate =
            HelixAnswer::boxArtTemplate(m_diskCache->read(QUrl(url), maxAnswerBytes));
        const QString keptAddress = HelixAnswer::sizedBoxArtAddress(keptTemplate, 1, 1);
        if (isWebAddress(QUrl(keptAddress, QUrl::TolerantMode))) {
            fetchBoxArt(gameId, keptTemplate);
            return;
        }
    }
    sendRequest(url, maxAnswerBytes, [this, gameId, url](bool answered, const QByteArray &body) {
        if (!answered) {
            deliverPicture(gameId, QPixmap());
            return;
        }
        if (fetchBoxArt(gameId, HelixAnswer::boxArtTemplate(body)) && m_diskCache)
            m_diskCache->write(QUrl(url), body);
    });
}

bool TwitchClient::fetchBoxArt(const QString &gameId, const QString &boxArtTemplate)
{
    const QString channel = m_channelGames.key(gameId);
    const ImageRequest request = m_imageRequests.value(gameId);
    const QString imageUrl =
        HelixAnswer::sizedBoxArtAddress(boxArtTemplate, request.width, request.height);

    qDebug() << "Image URL for channel" << channel << "is" << imageUrl;
    // The answer comes from afar: it must not make the launcher read a local file or
    // anything else that is not a web page.
    if (!isWebAddress(QUrl(imageUrl, QUrl::TolerantMode))) {
        qWarning() << "Box art address" << imageUrl << "for channel" << channel
                   << "is no web address, not fetched";
        deliverPicture(gameId, QPixmap());
        return false;
    }
    m_boxArtTemplates.insert(gameId, boxArtTemplate);
    fetchPicture(gameId, imageUrl);
    return true;
}

void TwitchClient::fetchPicture(const QString &gameId, const QString &imageUrl)
{
    if (m_diskCache) {
        const QByteArray kept = m_diskCache->read(QUrl(imageUrl), maxPictureBytes);
        if (!kept.isEmpty()) {
            decodePicture(gameId, imageUrl, kept, true);
            return;
        }
    }
    sendRequest(imageUrl, maxPictureBytes,
                [this, gameId, imageUrl](bool answered, const QByteArray &bytes) {
                    if (answered)
                        decodePicture(gameId, imageUrl, bytes, false);
                    else
                        deliverPicture(gameId, QPixmap());
                });
}

void TwitchClient::decodePicture(const QString &gameId, const QString &imageUrl,
                                 const QByteArray &bytes, bool fromDisk)
{
    // Decoding a picture can take longer than a frame; the window keeps drawing meanwhile.
    // Channels asking for the game until then still share this download.
    auto *decoding = new QFutureWatcher<QImage>(this);
    connect(decoding, &QFutureWatcherBase::finished, this,
            [this, decoding, gameId, imageUrl, bytes, fromDisk] {
                decoding->deleteLater();
                const QImage image = decoding->result();
                if (image.isNull() && fromDisk) {
                    // A damaged file in the cache folder: fetched anew.
                    m_diskCache->remove(QUrl(imageUrl));
                    fetchPicture(gameId, imageUrl);
                    return;
                }
                const QPixmap pixmap = QPixmap::fromImage(image);
                if (!pixmap.isNull()) {
                    m_pictures.insert(imageUrl, pixmap);
                    if (m_diskCache && !fromDisk)
                        m_diskCache->write(QUrl(imageUrl), bytes);
                }
                deliverPicture(gameId, pixmap);
            });
    decoding->setFuture(QtConcurrent::run(&BoxArt::decode, bytes));
}

void TwitchClient::deliverPicture(const QString &gameId, const QPixmap &pixmap)
{
    const ImageRequest request = m_imageRequests.take(gameId);
    qDebug() << "Returning image for channel" << request.channel;
    emit channelImageGot(request.channel, pixmap);
    for (const QString &channel : request.sharingChannels)
        emit channelImageGot(channel, pixmap);
    releaseFreedMemoryWhenIdle();
}

void TwitchClient::sendRequest(const QString &url, qint64 maxBodyBytes, const ReplyHandler &handler)
{
    const PendingRequest pending{url, maxBodyBytes, handler};
    if (m_helixPause.isActive() && isApiOrigin(QUrl(url, QUrl::TolerantMode))) {
        qDebug() << "Holding network request until Twitch renews the request budget: " + url;
        m_heldRequests.append(pending);
        return;
    }
    send(pending);
}

void TwitchClient::send(const PendingRequest &pending)
{
    qDebug() << "Sending network request: " + pending.url;
    QNetworkRequest request(QUrl(pending.url, QUrl::TolerantMode));
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    // The credentials belong to the API; the box-art host named in its answers gets none.
    if (isApiOrigin(request.url())) {
        request.setRawHeader("client-id", m_clientId.toUtf8());
        request.setRawHeader("Authorization",
                             QStringLiteral("Bearer %1").arg(m_accessToken).toUtf8());
    }
    QNetworkReply *reply = m_network.manager().get(request);
    ++m_repliesInFlight;
    const auto *limits = new ReplyLimits(reply, m_transferTimeoutMs, pending.maxBodyBytes);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, limits, pending] { handleFinished(reply, *limits, pending); });
}

void TwitchClient::handleFinished(QNetworkReply *reply, const ReplyLimits &limits,
                                  const PendingRequest &pending)
{
    reply->deleteLater();
    const QString url = reply->request().url().toString();
    qDebug() << "Got answer from url: " + url;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (limits.answered() && status == tooManyRequests && isApiOrigin(reply->request().url())) {
        // What the screen shows stays until the answer comes after the pause.
        pauseHelix(reply->rawHeader("Ratelimit-Reset"));
        m_heldRequests.append(pending);
    } else if (limits.answered() && status == 200) {
        pending.handler(true, reply->readAll());
    } else {
        const QString failure = limits.failure();
        qWarning() << "Request to" << url << "failed:"
                   << (failure.isEmpty() ? QStringLiteral("status %1").arg(status) : failure);
        pending.handler(false, QByteArray());
    }
    // A kept connection holds every TLS session it was handed, so it grows with each
    // refresh; between refreshes nothing is in flight and the connections go. Not
    // here: a reply cut off by its limits finishes inside its own network signal.
    if (--m_repliesInFlight == 0)
        QMetaObject::invokeMethod(this, &TwitchClient::dropIdleConnections, Qt::QueuedConnection);
}

void TwitchClient::pauseHelix(const QByteArray &resetHeader)
{
    // Helix names the second its budget is renewed; an unreadable or far-off one is
    // taken as the longest pause.
    bool readable = false;
    const qint64 resetSeconds = resetHeader.trimmed().toLongLong(&readable);
    const qint64 untilReset = resetSeconds * 1000 - QDateTime::currentMSecsSinceEpoch();
    const int pauseMs =
        readable ? int(qBound<qint64>(0, untilReset, maxRateLimitPauseMs)) : maxRateLimitPauseMs;
    if (m_helixPause.isActive() && m_helixPause.remainingTime() >= pauseMs)
        return;
    qWarning() << "Twitch refused a request for its request budget; the next requests wait"
               << pauseMs << "ms";
    m_helixPause.start(pauseMs);
}

void TwitchClient::resumeHelix()
{
    const QVector<PendingRequest> held = std::exchange(m_heldRequests, {});
    for (const PendingRequest &pending : held)
        send(pending);
}

void TwitchClient::dropIdleConnections()
{
    if (m_repliesInFlight != 0)
        return;
    if (QNetworkAccessManager *network = m_network.existingManager())
        network->clearConnectionCache();
    releaseFreedMemoryWhenIdle();
}

void TwitchClient::releaseFreedMemoryWhenIdle()
{
#ifdef __GLIBC__
    // A refresh frees what its answers, TLS handshakes and picture decoding took, but
    // scattered through the heap, where the C library keeps it from the system; once
    // every picture is delivered it is handed back, some megabytes each time.
    if (m_repliesInFlight == 0 && m_imageRequests.isEmpty())
        malloc_trim(0);
#endif
}

bool TwitchClient::isApiOrigin(const QUrl &url) const
{
    const QUrl base(m_apiBase);
    return url.scheme() == base.scheme() && url.host() == base.host() &&
           url.port(defaultPort(url.scheme())) == base.port(defaultPort(base.scheme()));
}

bool TwitchClient::isWebAddress(const QUrl &url) const
{
    // Plain http only where the API itself is plain http: a loopback test service.
    const QString scheme = url.scheme();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && QUrl(m_apiBase).scheme() == scheme);
}

QString TwitchClient::gamesUrl(const QString &gameId) const
{
    return m_apiBase + gamesPath + gameId;
}
