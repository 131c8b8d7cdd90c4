#pragma once

#include "launcher/loginproblem.h"
#include "network/ondemandnetworkaccess.h"

#include <QObject>
#include <QString>

class ClientConfig;
class LauncherSettings;
class QNetworkReply;
class QSslConfiguration;
class QUrl;
class ReplyLimits;

// Logs the member in at the service's site, takes over the client configuration that the
// site's page carries, checks it for a newer launcher, and remembers a successful login.
class SiteLogin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int transferTimeoutMs READ transferTimeoutMs WRITE setTransferTimeoutMs)

public:
    // The login page carries a few kilobytes of configuration; a larger body is cut off.
    static constexpr qint64 maxPageBytes = qint64{1024} * 1024;

    SiteLogin(ClientConfig &config, LauncherSettings &settings, const QString &settingsPath,
              QObject *parent = nullptr);

    // How long a login may take from the request to the page's last byte; past it the
    // attempt counts as unanswered.
    int transferTimeoutMs() const { return m_transferTimeoutMs; }
    void setTransferTimeoutMs(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    void logIn(const QString &username, const QString &password);
    // The user name of the latest attempt with a user name and a password.
    QString member() const { return m_member; }
    // Whether a login request waits for its answer.
    bool isBusy() const { return m_pendingReplies > 0; }

    bool updateNeeded() const;
    static bool isNewerVersion(const QString &version);

    // The text of the page's "Client-config:" envelope; empty when the page has none.
    static QString configEnvelope(const QByteArray &page);
    // Applies an envelope's base64 JSON to `config`.
    static void applyEncodedConfig(const QString &payload, ClientConfig &config);

signals:
    void loggedIn(QString username, QString password);
    void loginFailed(QString username, QString password);
    // Comes just before loginFailed, and before loggedIn when the page held no configuration.
    void loginProblem(LoginProblem::Kind problem);
    void busyChanged(bool busy);
    void updateRequired(QString lastVersion, QString downloadUrl);

private:
    void send(const QUrl &url, const QSslConfiguration &tls, const QString &credentials,
              const QString &username, const QString &password);
    void handleReply(QNetworkReply *reply, const ReplyLimits &limits, const QString &username,
                     const QString &password);
    void saveLogin(const QString &username, const QString &password);
    void fail(LoginProblem::Kind problem, const QString &username, const QString &password);
    void setPendingReplies(int count);

    ClientConfig &m_config;
    LauncherSettings &m_settings;
    const QString m_settingsPath;
    OnDemandNetworkAccess m_network;
    QString m_member;
    int m_transferTimeoutMs = 20000;
    int m_pendingReplies = 0;
};
