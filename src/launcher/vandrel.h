#pragma once

#include "launcher/channellistmodel.h"
#include "launcher/clientconfig.h"
#include "launcher/launchersettings.h"
#include "launcher/loginproblem.h"
#include "launcher/servicelinks.h"

#include <QObject>
#include <QPixmap>
#include <QQuickImageProvider>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class Clock;

class ChannelBoard;
class ChannelRefresh;
class GameSession;
class SiteLogin;

// What QML sees of the launcher: the slots it calls, the signals it listens to, the model
// of the channels and the image provider "vandrel" for the channel pictures. The calls go
// to the parts that do the work; this class wires them and hands each the configuration
// the login delivered.
class Vandrel : public QObject, public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(QString versionString READ versionString NOTIFY versionChanged)
    // A login request waits for the site's answer.
    Q_PROPERTY(bool loginBusy READ loginBusy NOTIFY loginBusyChanged)
    // One row per channel; the channel screen draws its tiles from it.
    Q_PROPERTY(ChannelListModel *channels READ channels CONSTANT)
    // The channel numbers whose control server has answered an availability check.
    Q_PROPERTY(QVariantList checkedChannels READ checkedChannels NOTIFY checkedChannelsChanged)
    // For each channel number, the title of the game its stream showed at the last
    // live-state report, empty while unknown.
    Q_PROPERTY(QStringList channelGames READ channelGames NOTIFY channelGamesChanged)
    // The credential store failed to keep the password of the latest login, also in an
    // earlier run.
    Q_PROPERTY(
        bool passwordNotRemembered READ passwordNotRemembered NOTIFY passwordNotRememberedChanged)
    // The settings file cannot be written, so the login of this run is not remembered.
    Q_PROPERTY(bool loginNotRemembered READ loginNotRemembered NOTIFY loginNotRememberedChanged)

public:
    explicit Vandrel(QObject *parent = nullptr);
    Vandrel(std::shared_ptr<CredentialStore> credentialStore, QObject *parent = nullptr);
    // The login's deadline, the availability checks' deadlines, Twitch's pauses and the
    // game's stop deadlines run on `clock`.
    Vandrel(std::shared_ptr<CredentialStore> credentialStore, Clock &clock,
            QObject *parent = nullptr);
    ~Vandrel() override;

    QString versionString() const;
    bool loginBusy() const;
    ChannelListModel *channels() const;
    QVariantList checkedChannels() const;
    QStringList channelGames() const;
    bool passwordNotRemembered() const;
    bool loginNotRemembered() const;
    // Whether the window can be seen (shown and not minimised): the channel screen is
    // refreshed only then.
    void setWindowShown(bool shown);
    // Ends a running game because the launcher ends (GameSession::end) and calls `done`
    // once its client and control connection are gone, at once when there is no game;
    // never once `context` is gone.
    void endGame(const QObject *context, std::function<void()> done);

signals:
    void loginSuccessful(QString username, QString password);
    void loginFailed(QString username, QString password);
    void channelOnline(int game_no, QString channel);
    void channelOffline(int game_no, QString channel);
    void channelImageGot(int game_no, QString channel, QPixmap pixmap);
    void moonlightClientStarted(QString moonlight_path, QStringList moonlight_args);
    void moonlightClientFailed(QString moonlight_path, QStringList moonlight_args);
    void moonlightClientStopped();
    void versionChanged(QString version);
    void updateRequired(QString last_version, QString download_url);
    void controlConnectionFailed();
    void controlConnectionAvailable(int game_no);
    void controlConnectionUnavailable(int game_no);
    void loginProblem(LoginProblem::Kind problem, QString proxy);
    void loginBusyChanged(bool busy);
    void checkedChannelsChanged();
    void channelGamesChanged();
    void passwordNotRememberedChanged(bool not_remembered);
    void loginNotRememberedChanged(bool not_remembered);

public slots:
    void tryLogin(QString username, QString password);
    void trySignup();
    void tryDonate();
    void tryTwitch();
    void tryDiscord();
    void tryYoutube();
    void tryOrder();
    void startGame(int game_no);
    void stopGame(int game_no);
    void browseGameChannel(int game_no);
    void checkChannelOnline(int game_no);
    void requestChannelImage(int game_no, int width = 200, int height = 300);
    void setMoonligthClient(QString path);
    void quit();
    void quitUpdate();
    void showChat();
    void hideChat();
    void toggleChat();
    void runFirewallChecks();

private slots:
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    void logInWithSavedLogin();
    // Opens the Helix connections (and the picture host's) before the requests need them.
    void connectAhead();
    void applyConfiguration(ClientConfig config);
    void reportLogin(const QString &username, const QString &password);
    void reportClientStarted(int gameNo, const QString &program, const QStringList &arguments);

    ClientConfig m_config;
    LauncherSettings m_settings;
    ServiceLinks m_links;
    SiteLogin *m_login;
    ChannelBoard *m_board;
    ChannelRefresh *m_refresh;
    GameSession *m_session;
};
