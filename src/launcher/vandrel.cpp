#include "vandrel.h"

#include "firewallconnection.h"
#include "keychaincredentialstore.h"
#include "twitchclient.h"
#include "version.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

Vandrel::Vandrel(QObject *parent) : Vandrel(std::make_shared<KeychainCredentialStore>(), parent) {}

Vandrel::Vandrel(std::shared_ptr<CredentialStore> credentialStore, QObject *parent)
    : QObject(parent), QQuickImageProvider(QQmlImageProviderBase::Pixmap),
      launcherSettings(std::move(credentialStore))
{
    QDir::home().mkpath(QStringLiteral(".vandrel"));

    loginNetworkManager = new QNetworkAccessManager(this);
    twitchClient = new TwitchClient(clientConfig.clientId(), clientConfig.secretKey(), this);

    connect(loginNetworkManager, &QNetworkAccessManager::finished, this, &Vandrel::handleWPReply);
    connect(twitchClient, &TwitchClient::channelOnline, this, &Vandrel::reportChannelOnline);
    connect(twitchClient, &TwitchClient::channelOffline, this, &Vandrel::reportChannelOffline);
    connect(twitchClient, &TwitchClient::channelImageGot, this, &Vandrel::reportImage);

    launcherSettings.load(settingsFilePath());
    const QString username = launcherSettings.savedUsername();
    const QString password = launcherSettings.savedPassword();
    if (!username.isEmpty() && !password.isEmpty())
        tryLogin(username, password);

    gameProcess = nullptr;
    currentGameNo = -1;

    firewallConnection = new FirewallConnection(this);
    connect(firewallConnection, &FirewallConnection::connectionRefused, this,
            &Vandrel::terminateGameProcess);
    connect(firewallConnection, &FirewallConnection::connectionTerminated, this,
            &Vandrel::terminateGameProcess);
}

Vandrel::~Vandrel() = default;

QString Vandrel::versionString() const
{
    return launcherVersionText();
}

QString Vandrel::settingsFilePath()
{
    return QDir::homePath() + QDir::separator() + QStringLiteral(".vandrel") + QDir::separator() +
           QStringLiteral("vandrel-launcher-config.json");
}

void Vandrel::quit()
{
    launcherSettings.save(settingsFilePath());
    QCoreApplication::quit();
}

void Vandrel::quitUpdate()
{
    const QString downloadUrl = clientConfig.downloadUrl();
    const QUrl url(downloadUrl, QUrl::TolerantMode);
    // The address comes from the service; only web pages go to the browser, never local
    // files or other programs' schemes.
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(url);
    else if (!downloadUrl.isEmpty())
        qWarning() << "Not opening the download address, it is not a web address:" << downloadUrl;
    quit();
}
