#pragma once

#include "clientconfig.h"
#include "launchersettings.h"

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QProcess>
#include <QQuickImageProvider>
#include <QStringList>
#include <memory>

class FirewallConnection;
class QNetworkAccessManager;
class QNetworkReply;
class TwitchClient;

// The launcher's central object: QML calls its slots, listens to its signals and loads
// the channel pictures from it as the image provider "vandrel".
class Vandrel : public QObject, public QQuickImageProvider
{
    Q_OBJECT
    Q_PROPERTY(QString versionString READ versionString NOTIFY versionChanged)

public:
    explicit Vandrel(QObject *parent = nullptr);
    Vandrel(std::shared_ptr<CredentialStore> credentialStore, QObject *parent = nullptr);
    ~Vandrel() override;

    QString versionString() const;
    static QString settingsFilePath();

    bool updateNeeded() const;
    static bool isNewerVersion(const QString &version);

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
    void reportChannelOnline(QString channel);
    void reportChannelOffline(QString channel);
    void reportImage(QString channel, QPixmap pixmap);
    void handleWPReply(QNetworkReply *reply);
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
    void tryLoginViaWordpress(QString username, QString password);
    void clearGameProcess(int code, QProcess::ExitStatus status);
    void terminateGameProcess();
    void reportFirewallAvailable(QString target);
    void reportFirewallUnavailable(QString target);

private:
    void applyEncodedConfig(const QString &payload);
    void openUrl(const QString &url);
    QString popoutChatUrl(const QString &channel) const;
    void openPopoutChat(int game_no);

    QNetworkAccessManager *loginNetworkManager;
    ClientConfig clientConfig;
    TwitchClient *twitchClient;
    QMap<int, QPixmap> channelImages;
    QMap<int, bool> firewallAvailability;
    LauncherSettings launcherSettings;
    QProcess *gameProcess;
    int currentGameNo;
    FirewallConnection *firewallConnection;
    QString currentUsername;
};
