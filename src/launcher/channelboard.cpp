#include "launcher/channelboard.h"

#include "control/firewallchecker.h"
#include "launcher/clientconfig.h"
#include "twitch/twitchclient.h"

#include <QDebug>
#include <QDir>

namespace
{

const int channelSlots = 6;
const QSize placeholderSize(150, 200);

// The launcher's data folder holds the kept Twitch answers and pictures too.
QString twitchCacheDirectory()
{
    return QDir::homePath() + QStringLiteral("/.vandrel/cache/twitch");
}

} // namespace

ChannelBoard::ChannelBoard(const ClientConfig &config, QObject *parent)
    : QObject(parent), m_config(config),
      m_twitch(new TwitchClient({config.clientId(), config.secretKey()}, Clock::system(), this))
{
    m_twitch->setCacheDirectory(twitchCacheDirectory());
    connect(m_twitch, &TwitchClient::channelOnline, this, &ChannelBoard::channelOnline);
    connect(m_twitch, &TwitchClient::channelOffline, this, &ChannelBoard::channelOffline);
    connect(m_twitch, &TwitchClient::channelImageGot, this, &ChannelBoard::storePicture);
}

void ChannelBoard::setTwitchCredentials(const TwitchCredentials &credentials)
{
    m_twitch->setCredentials(credentials);
}

void ChannelBoard::runAvailabilityChecks()
{
    auto *checker = new FirewallChecker(this);
    checker->setProbeDeadlineMs(m_probeDeadlineMs);
    QStringList targets;
    for (int gameNo = 0; gameNo < channelSlots; ++gameNo)
        targets.append(m_config.channelControlServer(gameNo));
    connect(checker, &FirewallChecker::allTargetsChecked, checker, &QObject::deleteLater);
    connect(checker, &FirewallChecker::targetAvailable, this, &ChannelBoard::reportAvailable);
    connect(checker, &FirewallChecker::targetUnavailable, this, &ChannelBoard::reportUnavailable);
    checker->checkTargets(targets);
}

void ChannelBoard::reportAvailable(const QString &target)
{
    for (int gameNo = 0; gameNo < channelSlots; ++gameNo) {
        if (m_config.channelControlServer(gameNo) != target)
            continue;
        emit channelAvailable(gameNo);
        recordAvailability(gameNo, true);
        m_twitch->searchChannel(gameNo, m_config.channelName(gameNo));
    }
}

void ChannelBoard::reportUnavailable(const QString &target)
{
    for (int gameNo = 0; gameNo < channelSlots; ++gameNo) {
        if (m_config.channelControlServer(gameNo) != target)
            continue;
        emit channelUnavailable(gameNo);
        recordAvailability(gameNo, false);
    }
}

void ChannelBoard::recordAvailability(int gameNo, bool available)
{
    const bool firstAnswer = !m_availability.contains(gameNo);
    m_availability[gameNo] = available;
    if (firstAnswer)
        emit checkedChannelsChanged();
}

QString ChannelBoard::gameName(int gameNo) const
{
    return m_config.hasChannel(gameNo) ? m_twitch->gameName(m_config.channelName(gameNo))
                                       : QString();
}

void ChannelBoard::checkLiveState(int gameNo)
{
    if (!m_config.hasChannel(gameNo)) {
        qDebug() << "No channel" << gameNo << "to check for a live stream";
        return;
    }
    m_twitch->searchChannel(gameNo, m_config.channelName(gameNo));
}

void ChannelBoard::requestPicture(int gameNo, int width, int height)
{
    if (!m_config.hasChannel(gameNo)) {
        qDebug() << "No channel" << gameNo << "to request an image for";
        return;
    }
    m_twitch->requestBoxArt(gameNo, m_config.channelName(gameNo), width, height);
}

void ChannelBoard::storePicture(int gameNo, const QString &channel, const QPixmap &pixmap)
{
    m_pictures.insert(gameNo, pixmap);
    emit pictureReceived(gameNo, channel, pixmap);
}

QPixmap ChannelBoard::picture(const QString &id, QSize *size) const
{
    const int gameNo = id.split(QLatin1Char('/'), Qt::KeepEmptyParts).constFirst().toInt();
    const auto stored = m_pictures.constFind(gameNo);
    if (stored == m_pictures.constEnd()) {
        // One black picture serves every tile that has none yet.
        if (m_placeholder.isNull()) {
            m_placeholder = QPixmap(placeholderSize);
            m_placeholder.fill(Qt::black);
        }
        return m_placeholder;
    }
    if (size)
        *size = stored->size();
    return stored.value();
}
