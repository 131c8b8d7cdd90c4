/*
 * Keeps each channel's row in ChannelListModel up to date from two sources: FirewallChecker probes
 * of the control servers, and TwitchClient reports of live state, game and box art. refresh()
 * starts both at once, so their answers race. m_freshLiveStates keeps the current round's Twitch
 * answers, so a control server that answers later gets the live state replayed instead of asked
 * again. Pictures are kept in m_pictures, counted in the model, and read back through picture() by
 * the image id the screen passes.
 */
#include "launcher/channelboard.h"

#include "control/firewallchecker.h"
#include "launcher/channellistmodel.h"
#include "twitch/twitchclient.h"

#include <QDebug>
#include <QDir>

namespace
{

const QSize placeholderSize(150, 200);

// The launcher's data folder holds the kept Twitch answers and pictures too.
QString twitchCacheDirectory()
{
    return QDir::homePath() + QStringLiteral("/.vandrel/cache/twitch");
}

// One probe per control server, naming every channel it serves.
QList<FirewallChecker::Target> probeTargets(const ClientConfig &config)
{
    QList<FirewallChecker::Target> targets;
    for (int gameNo = 0; gameNo < config.channelCount(); ++gameNo) {
        const QString address = config.channelControlServer(gameNo);
        const auto shared =
            std::find_if(targets.begin(), targets.end(),
                         [&](const FirewallChecker::Target &t) { return t.address == address; });
        if (shared != targets.end())
            shared->gameNos.append(gameNo);
        else
            targets.append({address, {gameNo}});
    }
    return targets;
}

} // namespace

ChannelBoard::ChannelBoard(Clock &clock, QObject *parent)
    : QObject(parent), m_model(new ChannelListModel(this)),
      m_twitch(new TwitchClient({m_config.clientId(), m_config.secretKey()}, clock, this)),
      m_clock(clock)
{
    m_twitch->setCacheDirectory(twitchCacheDirectory());
    connect(m_twitch, &TwitchClient::channelOnline, this,
            [this](int gameNo, const QString &channel) { reportLiveState(gameNo, channel, true); });
    connect(
        m_twitch, &TwitchClient::channelOffline, this,
        [this](int gameNo, const QString &channel) { reportLiveState(gameNo, channel, false); });
    // What the tiles show stays until Twitch answers again.
    connect(m_twitch, &TwitchClient::liveStateUnknown, this,
            [this](int gameNo) { m_freshLiveStates.insert(gameNo, std::nullopt); });
    connect(m_twitch, &TwitchClient::gameChanged, this, &ChannelBoard::reportGame);
    connect(m_twitch, &TwitchClient::channelImageGot, this, &ChannelBoard::storePicture);
    connect(m_twitch, &TwitchClient::lastKnownImageGot, this,
            [this](int gameNo, const QString &, const QPixmap &pixmap) {
                storeLastKnownPicture(gameNo, pixmap);
            });
    // Fills the model with one row per default channel, so the rows exist before any later
    // configuration is set.
    setConfiguration(m_config);
}

void ChannelBoard::setConfiguration(const ClientConfig &config)
{
    m_config = config;
    QStringList names;
    for (int gameNo = 0; gameNo < m_config.channelCount(); ++gameNo)
        names.append(m_config.channelName(gameNo));
    m_model->setChannels(names);
}

void ChannelBoard::setTwitchCredentials(const TwitchCredentials &credentials)
{
    m_twitch->setCredentials(credentials);
}

bool ChannelBoard::isAvailable(int gameNo) const
{
    // A number without a row answers Unknown, so it counts as not available.
    return m_model->controlAnswer(gameNo) == ChannelListModel::Available;
}

void ChannelBoard::refresh()
{
    runAvailabilityChecks();
    for (int gameNo = 0; gameNo < m_config.channelCount(); ++gameNo)
        checkLiveState(gameNo);
}

void ChannelBoard::connectAhead(const QSslConfiguration &tls)
{
    m_twitch->connectAhead(tls);
}

void ChannelBoard::dropConnections()
{
    m_twitch->dropConnections();
}

void ChannelBoard::runAvailabilityChecks()
{
    // Forgetting the last round's Twitch answers means a control server that answers in this round
    // asks Twitch afresh rather than replaying an old state.
    m_freshLiveStates.clear();
    // Each check gets its own checker, which deletes itself once every target is checked; as a
    // child of the board, it also goes away with the board.
    auto *checker = new FirewallChecker(m_clock, this);
    checker->setProbeDeadlineMs(m_probeDeadlineMs);
    connect(checker, &FirewallChecker::allTargetsChecked, checker, &QObject::deleteLater);
    connect(
        checker, &FirewallChecker::targetAvailable, this,
        [this](const QString &, const QList<int> &gameNos) { reportControlAnswer(gameNos, true); });
    connect(checker, &FirewallChecker::targetUnavailable, this,
            [this](const QString &, const QList<int> &gameNos) {
                reportControlAnswer(gameNos, false);
            });
    checker->checkTargets(probeTargets(m_config));
}

void ChannelBoard::reportControlAnswer(const QList<int> &gameNos, bool available)
{
    for (const int gameNo : gameNos) {
        qDebug() << "Control server of channel" << gameNo << "reported"
                 << (available ? "available" : "unavailable");
        // The signal comes before the row changes: a start asked for from inside the report
        // still sees the earlier answer.
        if (available)
            emit channelAvailable(gameNo);
        else
            emit channelUnavailable(gameNo);
        m_model->setControlAnswer(gameNo, available);
        if (!available)
            continue;
        // No entry means Twitch has not answered since the check began, so it is asked now. A
        // value means its answer came first, and it is replayed, emitting channelOnline or
        // channelOffline again.
        const auto fresh = m_freshLiveStates.constFind(gameNo);
        if (fresh == m_freshLiveStates.constEnd())
            m_twitch->checkLiveState(gameNo, m_config.channelName(gameNo));
        else if (fresh->has_value())
            reportLiveState(gameNo, m_config.channelName(gameNo), **fresh);
        // Otherwise Twitch failed to answer: the next refresh asks again.
    }
}

void ChannelBoard::reportLiveState(int gameNo, const QString &channel, bool live)
{
    // Recorded so that a control answer arriving later in the same round replays this state.
    m_freshLiveStates.insert(gameNo, live);
    m_model->setLiveState(gameNo, live, m_twitch->gameName(channel));
    if (live)
        emit channelOnline(gameNo, channel);
    else
        emit channelOffline(gameNo, channel);
    // Asked here rather than by the screen, which may not exist yet: it shows the
    // picture the model names once it appears.
    m_twitch->requestBoxArt(gameNo, channel, pictureWidth, pictureHeight);
}

void ChannelBoard::reportGame(int gameNo, const QString &channel)
{
    // Only a channel that is not live changes its game without a live-state report.
    m_model->setLiveState(gameNo, false, m_twitch->gameName(channel));
    emit gameChanged(gameNo);
    // Box art follows the game, so a changed category asks for the new game's picture.
    m_twitch->requestBoxArt(gameNo, channel, pictureWidth, pictureHeight);
}

void ChannelBoard::checkLiveState(int gameNo)
{
    if (!m_config.hasChannel(gameNo)) {
        qDebug() << "No channel" << gameNo << "to check for a live stream";
        return;
    }
    // Without the entry, a control answer that arrives before Twitch's reply asks Twitch again
    // rather than replaying an older state.
    m_freshLiveStates.remove(gameNo);
    m_twitch->checkLiveState(gameNo, m_config.channelName(gameNo));
}

void ChannelBoard::requestPicture(int gameNo, int width, int height)
{
    if (!m_config.hasChannel(gameNo)) {
        qDebug() << "No channel" << gameNo << "to request an image for";
        return;
    }
    m_twitch->requestBoxArt(gameNo, m_config.channelName(gameNo), width, height);
}

void ChannelBoard::showLastKnownPictures()
{
    for (int gameNo = 0; gameNo < m_config.channelCount(); ++gameNo)
        m_twitch->requestLastKnownBoxArt(gameNo, m_config.channelName(gameNo), pictureWidth,
                                         pictureHeight);
}

void ChannelBoard::storeLastKnownPicture(int gameNo, const QPixmap &pixmap)
{
    // The tile shows it as still checking: its live state is not known yet. A picture
    // that came with a live state is newer.
    if (m_model->liveStateKnown(gameNo) || m_pictures.contains(gameNo))
        return;
    // Only the first cached picture is kept; the model's revision bump makes the tile fetch it.
    m_pictures.insert(gameNo, pixmap);
    m_model->notePicture(gameNo);
}

void ChannelBoard::storePicture(int gameNo, const QString &channel, const QPixmap &pixmap)
{
    // Replaces any picture, including one from the disk cache, and bumps the model's revision so
    // the tile asks picture() again.
    m_pictures.insert(gameNo, pixmap);
    m_model->notePicture(gameNo);
    emit pictureReceived(gameNo, channel, pixmap);
}

QPixmap ChannelBoard::picture(const QString &id, QSize *size) const
{
    // For the id "3/7" the first part "3" gives channel 3; a first part that is not a number reads
    // as channel 0.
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
    // size is filled only for a stored picture; for the placeholder it stays as the caller passed
    // it.
    if (size)
        *size = stored->size();
    return stored.value();
}
