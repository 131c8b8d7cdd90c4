#pragma once

#include <QObject>
#include <QString>

class ClientConfig;
class LauncherSettings;
class QNetworkAccessManager;
class QNetworkReply;

// Logs the member in at the service's site, takes over the client configuration that the
// site's page carries, checks it for a newer launcher, and remembers a successful login.
class SiteLogin : public QObject
{
    Q_OBJECT

public:
    SiteLogin(ClientConfig &config, LauncherSettings &settings, const QString &settingsPath,
              QObject *parent = nullptr);

    void logIn(const QString &username, const QString &password);
    // The user name of the latest attempt with a user name and a password.
    QString member() const { return m_member; }

    bool updateNeeded() const;
    static bool isNewerVersion(const QString &version);

signals:
    void loggedIn(QString username, QString password);
    void loginFailed(QString username, QString password);
    void updateRequired(QString lastVersion, QString downloadUrl);

private:
    void handleReply(QNetworkReply *reply, const QString &username, const QString &password);
    void applyEncodedConfig(const QString &payload);
    void saveLogin(const QString &username, const QString &password);

    ClientConfig &m_config;
    LauncherSettings &m_settings;
    const QString m_settingsPath;
    QNetworkAccessManager *m_network;
    QString m_member;
};
