#include "twitch/twitchclient.h"

#include "logging/secretredactor.h"
#include "network/replylimits.h"
#include "network/serviceaddresses.h"
#include "twitch/boxart.h"
#include "twitch/helixanswer.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <QtConcurrent>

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
    : QObject(parent), m_clientId(clientId), m_accessToken(accessToken),
      m_network(new QNetworkAccessManager(this)), m_apiBase(apiBaseWithoutTrailingSlash())
{
    SecretRedactor::addSecret(accessToken);
}

void TwitchClient::setCredentials(const QString &clientId, const QString &accessToken)
{
    m_clientId = clientId;
    m_accessToken = accessToken;
    SecretRedactor::addSecret(accessToken);
}

void TwitchClient::searchChannel(const QString &channel)
{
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

    ImageRequest request;
    request.channel = channel;
    request.width = width;
    request.height = height;
    m_imageRequests.insert(gameId, request);
    sendRequest(m_apiBase + gamesPath + gameId, maxAnswerBytes,
                [this, gameId](bool answered, const QByteArray &body) {
                    handleGamesReply(gameId, answered, body);
                });
}

void TwitchClient::handleSearchReply(const QString &channel, bool answered, const QByteArray &body)
{
    // A failed search reads like one that found nothing: the channel is offline.
    const HelixAnswer::ChannelState state =
        answered ? HelixAnswer::searchedChannel(body, channel) : HelixAnswer::ChannelState();

    qDebug() << "Remembering channel" << channel << "to have game id" << state.gameId;
    m_channelGames.insert(channel, state.gameId);
    m_channelGameNames.insert(channel, state.gameName);
    if (state.live) {
        qDebug() << "Reporting channel" << channel << "to be online";
        emit channelOnline(channel);
    } else {
        qDebug() << "Reporting channel" << channel << "to be offline";
        emit channelOffline(channel);
    }
}

void TwitchClient::handleGamesReply(const QString &gameId, bool answered, const QByteArray &body)
{
    if (!answered) {
        deliverPicture(gameId, QPixmap());
        return;
    }
    const QString channel = m_channelGames.key(gameId);
    const ImageRequest request = m_imageRequests.value(gameId);
    const QString imageUrl = HelixAnswer::boxArtAddress(body, request.width, request.height);

    qDebug() << "Image URL for channel" << channel << "is" << imageUrl;
    // The answer comes from afar: it must not make the launcher read a local file or
    // anything else that is not a web page.
    if (!isWebAddress(QUrl(imageUrl, QUrl::TolerantMode))) {
        qWarning() << "Box art address" << imageUrl << "for channel" << channel
                   << "is no web address, not fetched";
        deliverPicture(gameId, QPixmap());
        return;
    }
    sendRequest(imageUrl, maxPictureBytes, [this, gameId](bool answered, const QByteArray &bytes) {
        if (answered)
            decodePicture(gameId, bytes);
        else
            deliverPicture(gameId, QPixmap());
    });
}

void TwitchClient::decodePicture(const QString &gameId, const QByteArray &bytes)
{
    // Decoding a picture can take longer than a frame; the window keeps drawing meanwhile.
    // Channels asking for the game until then still share this download.
    auto *decoding = new QFutureWatcher<QImage>(this);
    connect(decoding, &QFutureWatcherBase::finished, this, [this, decoding, gameId] {
        decoding->deleteLater();
        deliverPicture(gameId, QPixmap::fromImage(decoding->result()));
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
}

void TwitchClient::sendRequest(const QString &url, qint64 maxBodyBytes, const ReplyHandler &handler)
{
    qDebug() << "Sending network request: " + url;
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    // The credentials belong to the API; the box-art host named in its answers gets none.
    if (isApiOrigin(request.url())) {
        request.setRawHeader("client-id", m_clientId.toUtf8());
        request.setRawHeader("Authorization",
                             QStringLiteral("Bearer %1").arg(m_accessToken).toUtf8());
    }
    QNetworkReply *reply = m_network->get(request);
    ++m_repliesInFlight;
    auto *limits = new ReplyLimits(reply, m_transferTimeoutMs, maxBodyBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply, limits, handler] {
        reply->deleteLater();
        const QString url = reply->request().url().toString();
        qDebug() << "Got answer from url: " + url;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (limits->answered() && status == 200) {
            handler(true, reply->readAll());
        } else {
            const QString failure = limits->failure();
            qWarning() << "Request to" << url << "failed:"
                       << (failure.isEmpty() ? QStringLiteral("status %1").arg(status) : failure);
            handler(false, QByteArray());
        }
        // A kept connection holds every TLS session it was handed, so it grows with each
        // refresh; between refreshes nothing is in flight and the connections go. Not
        // here: a reply cut off by its limits finishes inside its own network signal.
        if (--m_repliesInFlight == 0)
            QMetaObject::invokeMethod(this, &TwitchClient::dropIdleConnections,
                                      Qt::QueuedConnection);
    });
}

void TwitchClient::dropIdleConnections()
{
    if (m_repliesInFlight == 0)
        m_network->clearConnectionCache();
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
