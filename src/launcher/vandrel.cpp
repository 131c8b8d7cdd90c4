/*
 * Builds the launcher's parts (login, channel board, game session and refresh timing) and connects
 * their signals to each other and to the signals QML hears, so most slots forward to a single
 * part. The configuration flows one way: SiteLogin delivers it, and applyConfiguration keeps the
 * member's Moonlight path and hands it to the board and the session. A successful login gives the
 * board the Twitch credentials and starts the refresh, and a client's start and stop set the
 * refresh's streaming state. Loading the settings comes last, so a saved login starts only once
 * everything is wired.
 */
#include "launcher/vandrel.h"

#include "core/clock.h"
#include "launcher/channelboard.h"
#include "launcher/channellistmodel.h"
#include "launcher/channelrefresh.h"
#include "launcher/gamesession.h"
#include "launcher/keychaincredentialstore.h"
#include "launcher/sitelogin.h"
#include "launcher/version.h"
#include "logging/logfile.h"
#include "network/serviceaddresses.h"
#include "twitch/helixtransport.h"

#include <QCoreApplication>
#include <QDebug>

Vandrel::Vandrel(QObject *parent) : Vandrel(std::make_shared<KeychainCredentialStore>(), parent) {}

Vandrel::Vandrel(std::shared_ptr<CredentialStore> credentialStore, QObject *parent)
    : Vandrel(std::move(credentialStore), Clock::system(), parent)
{
}

Vandrel::Vandrel(std::shared_ptr<CredentialStore> credentialStore, Clock &clock, QObject *parent)
    : QObject(parent), QQuickImageProvider(QQmlImageProviderBase::Pixmap),
      m_settings(std::move(credentialStore))
{
    LauncherSettings::createDirectory(m_settings.filePath());

    m_login = new SiteLogin(m_settings, clock, this);
    m_board = new ChannelBoard(clock, this);
    m_session = new GameSession(clock, this);
    m_refresh = new ChannelRefresh(clock, this);
    // Hands the default configuration to the board and the session before any login delivers one;
    // copying m_config onto itself leaves its Moonlight path as it is.
    applyConfiguration(m_config);
    m_session->setClientLogPath(LogFile::defaultDirectory() +
                                QStringLiteral("/moonlight-client.log"));

    connect(m_refresh, &ChannelRefresh::wokeFromSleep, m_board, &ChannelBoard::dropConnections);
    connect(m_refresh, &ChannelRefresh::longPauseEnded, this, &Vandrel::connectAhead);
    connect(m_refresh, &ChannelRefresh::refreshDue, m_board, &ChannelBoard::refresh);
    connect(m_session, &GameSession::clientStarted, m_refresh,
            [this] { m_refresh->setStreaming(true); });
    connect(m_session, &GameSession::clientStopped, m_refresh,
            [this] { m_refresh->setStreaming(false); });
    connect(m_login, &SiteLogin::configurationDelivered, this, &Vandrel::applyConfiguration);
    connect(m_login, &SiteLogin::loggedIn, this, &Vandrel::reportLogin);
    connect(m_login, &SiteLogin::loginFailed, this, &Vandrel::loginFailed);
    connect(m_login, &SiteLogin::updateRequired, this, &Vandrel::updateRequired);
    connect(m_login, &SiteLogin::loginProblem, this, &Vandrel::loginProblem);
    connect(m_login, &SiteLogin::busyChanged, this, &Vandrel::loginBusyChanged);
    connect(&m_settings, &LauncherSettings::passwordNotRememberedChanged, this,
            &Vandrel::passwordNotRememberedChanged);
    connect(&m_settings, &LauncherSettings::fileNotWritableChanged, this,
            &Vandrel::loginNotRememberedChanged);
    connect(m_board, &ChannelBoard::channelAvailable, this, &Vandrel::controlConnectionAvailable);
    connect(m_board, &ChannelBoard::channelUnavailable, this,
            &Vandrel::controlConnectionUnavailable);
    connect(m_board, &ChannelBoard::channelOnline, this, &Vandrel::channelOnline);
    connect(m_board, &ChannelBoard::channelOffline, this, &Vandrel::channelOffline);
    connect(m_board, &ChannelBoard::pictureReceived, this, &Vandrel::channelImageGot);
    connect(m_board->model(), &ChannelListModel::checkedChannelsChanged, this,
            &Vandrel::checkedChannelsChanged);
    // A new configuration starts every channel over.
    connect(m_board->model(), &QAbstractItemModel::modelReset, this,
            &Vandrel::checkedChannelsChanged);
    connect(m_board->model(), &QAbstractItemModel::modelReset, this, &Vandrel::channelGamesChanged);
    // Every live-state report comes with the game's title as the search found it.
    connect(m_board, &ChannelBoard::channelOnline, this, &Vandrel::channelGamesChanged);
    connect(m_board, &ChannelBoard::channelOffline, this, &Vandrel::channelGamesChanged);
    connect(m_board, &ChannelBoard::gameChanged, this, &Vandrel::channelGamesChanged);
    connect(m_session, &GameSession::clientStarted, this, &Vandrel::reportClientStarted);
    connect(m_session, &GameSession::clientFailed, this, &Vandrel::moonlightClientFailed);
    connect(m_session, &GameSession::clientStopped, this, &Vandrel::moonlightClientStopped);
    connect(m_session, &GameSession::controlConnectionFailed, this,
            &Vandrel::controlConnectionFailed);

    // This is connected before load, so a loaded signal sent during load is not missed and the
    // saved login finds every other connection in place.
    connect(&m_settings, &LauncherSettings::loaded, this, &Vandrel::logInWithSavedLogin);
    m_settings.load();
}

Vandrel::~Vandrel() = default;

QString Vandrel::versionString() const
{
    return launcherVersionText();
}

bool Vandrel::loginBusy() const
{
    return m_login->isBusy();
}

ChannelListModel *Vandrel::channels() const
{
    return m_board->model();
}

QVariantList Vandrel::checkedChannels() const
{
    QVariantList channels;
    // The model's channel numbers are wrapped as QVariants so that QML receives a plain list.
    for (const int gameNo : m_board->model()->checkedChannels())
        channels.append(gameNo);
    return channels;
}

QStringList Vandrel::channelGames() const
{
    QStringList games;
    // There is one entry per model row, and the row index is the channel number that QML indexes
    // it by.
    for (int gameNo = 0; gameNo < m_board->model()->rowCount(); ++gameNo)
        games.append(m_board->model()->gameTitle(gameNo));
    return games;
}

bool Vandrel::loginNotRemembered() const
{
    return m_settings.fileNotWritable();
}

bool Vandrel::passwordNotRemembered() const
{
    return m_settings.passwordNotRemembered();
}

void Vandrel::tryLogin(QString username, QString password)
{
    m_login->logIn(username, password);
    // The channel screen's first requests find their connection made during the login's
    // round trips.
    connectAhead();
}

void Vandrel::connectAhead()
{
    // Waits for the TLS configuration, as the login does, and then passes it to the board.
    ServiceAddresses::withTlsConfiguration(
        m_board, [this](const QSslConfiguration &tls) { m_board->connectAhead(tls); });
}

void Vandrel::logInWithSavedLogin()
{
    // The saved password may arrive after the member has logged in by hand; theirs decides.
    if (!m_login->member().isEmpty())
        return;
    const QString username = m_settings.savedUsername();
    const QString password = m_settings.savedPassword();
    // Both are needed; a saved name without a password leaves the login to the member.
    if (!username.isEmpty() && !password.isEmpty())
        tryLogin(username, password);
}

void Vandrel::applyConfiguration(ClientConfig config)
{
    // The client program is the member's choice, not the service's.
    config.setMoonlightPath(m_config.moonlightPath());
    // The board and the session get the same configuration, with the member's path already set in
    // it.
    m_config = config;
    m_board->setConfiguration(m_config);
    m_session->setConfiguration(m_config);
}

void Vandrel::reportLogin(const QString &username, const QString &password)
{
    // These come from the configuration this login delivered, because configurationDelivered is
    // emitted before loggedIn.
    m_board->setTwitchCredentials({m_config.clientId(), m_config.secretKey()});
    // The channel screen's state is on its way while the screen is being made.
    m_board->showLastKnownPictures();
    m_refresh->start();
    emit loginSuccessful(username, password);
}

void Vandrel::setWindowShown(bool shown)
{
    m_refresh->setWindowShown(shown);
}

void Vandrel::endGame(const QObject *context, std::function<void()> done)
{
    m_session->end();
    // With no game running, end leaves the session idle at once, so done runs synchronously and
    // nothing is connected.
    if (m_session->isIdle()) {
        done();
        return;
    }
    // The connection is shared with its own lambda so that the lambda can disconnect itself on the
    // first idle, which runs done at most once; if context is destroyed first, the connection ends
    // with it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection =
        connect(m_session, &GameSession::idle, context, [connection, done = std::move(done)] {
            QObject::disconnect(*connection);
            done();
        });
}

void Vandrel::trySignup()
{
    m_links.openSignup();
}

void Vandrel::tryDonate()
{
    m_links.openDonation();
}

void Vandrel::tryTwitch()
{
    m_links.openTwitch();
}

void Vandrel::tryDiscord()
{
    m_links.openDiscord();
}

void Vandrel::tryYoutube()
{
    m_links.openYoutube();
}

void Vandrel::tryOrder()
{
    qDebug() << "Order game button pressed";
}

void Vandrel::startGame(int game_no)
{
    // The session gets whether the board found the channel's control server available, and the
    // user name of the latest login attempt.
    m_session->start(game_no, m_board->isAvailable(game_no), m_login->member());
}

void Vandrel::reportClientStarted(int gameNo, const QString &program, const QStringList &arguments)
{
    emit moonlightClientStarted(program, arguments);
    // The chat of the started game's channel opens in the browser right after its client starts.
    m_links.openChat(m_config.channelName(gameNo));
}

void Vandrel::stopGame(int game_no)
{
    m_session->stop(game_no);
}

void Vandrel::browseGameChannel(int game_no)
{
    // An unknown channel number is refused here, before any chat address is built.
    if (!m_config.hasChannel(game_no)) {
        qDebug() << "No channel" << game_no << "to browse";
        return;
    }
    m_links.openChat(m_config.channelName(game_no));
}

void Vandrel::checkChannelOnline(int game_no)
{
    m_board->checkLiveState(game_no);
}

void Vandrel::requestChannelImage(int game_no, int width, int height)
{
    m_board->requestPicture(game_no, width, height);
}

QPixmap Vandrel::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The board picks the picture by id and reports its size; requestedSize plays no part.
    Q_UNUSED(requestedSize)
    return m_board->picture(id, size);
}

void Vandrel::setMoonligthClient(QString path)
{
    // Only the session gets the new path, while the board keeps its earlier copy;
    // applyConfiguration carries this path into every later configuration.
    m_config.setMoonlightPath(path);
    m_session->setConfiguration(m_config);
    qDebug() << "Moonlight client path is set to" << path;
}

void Vandrel::quit()
{
    // Settings are written before the event loop is asked to stop.
    m_settings.save();
    QCoreApplication::quit();
}

void Vandrel::quitUpdate()
{
    // The page opens only for an http or https address delivered by the service, and the launcher
    // quits either way.
    m_links.openDownloadPage(m_config.downloadUrl());
    quit();
}

void Vandrel::showChat() {}

void Vandrel::hideChat() {}

void Vandrel::toggleChat()
{
    // A negative current game number leaves the chat closed.
    if (m_session->currentGameNo() < 0)
        return;
    m_links.reopenChat(m_config.channelName(m_session->currentGameNo()));
}

void Vandrel::runFirewallChecks()
{
    // The firewall check is the board's availability checks.
    m_board->runAvailabilityChecks();
}
