#pragma once

#include "launcher/clientconfig.h"
#include "launcher/loginproblem.h"
#include "network/requestsender.h"

#include <QObject>
#include <QString>

class Clock;
class LauncherSettings;
class QUrl;

// Logs the member in at the service's site, hands over the client configuration that the
// site's page carries, checks it for a newer launcher, and remembers a successful login.
class SiteLogin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int transferTimeoutMs READ transferTimeoutMs WRITE setTransferTimeoutMs)

public:
    // The login page carries a few kilobytes of configuration; a larger body is cut off.
    static constexpr qint64 maxPageBytes = qint64{1024} * 1024;
    static constexpr int defaultTransferTimeoutMs = 20000;

    // The login's deadline runs on `clock`.
    SiteLogin(LauncherSettings &settings, Clock &clock, QObject *parent = nullptr);

    // How long a login may take from the request to the page's last byte; past it the
    // attempt counts as unanswered.
    int transferTimeoutMs() const { return m_requests.transferTimeoutMs(); }
    void setTransferTimeoutMs(int milliseconds) { m_requests.setTransferTimeoutMs(milliseconds); }

    void logIn(const QString &username, const QString &password);
    // The user name of the latest attempt with a user name and a password.
    QString member() const { return m_member; }
    // Whether a login request waits for its answer.
    bool isBusy() const { return m_pendingReplies > 0; }

    static bool isNewerVersion(const QString &version);

    // The text of the page's "Client-config:" envelope; empty when the page has none.
    static QString configEnvelope(const QByteArray &page);
    // Applies an envelope's base64 JSON to `config`.
    static void applyEncodedConfig(const QString &payload, ClientConfig &config);

signals:
    // The configuration of the latest page that carried one, on the defaults and what
    // earlier pages set; comes before updateRequired and loggedIn.
    void configurationDelivered(ClientConfig config);
    void loggedIn(QString username, QString password);
    void loginFailed(QString username, QString password);
    // Comes just before loginFailed, and before loggedIn when the page held no configuration.
    // `proxy` is the proxy's "host:port" when the problem is the proxy's, otherwise empty.
    void loginProblem(LoginProblem::Kind problem, QString proxy);
    void busyChanged(bool busy);
    void updateRequired(QString lastVersion, QString downloadUrl);

private:
    void send(const QUrl &url, const QString &credentials, const QString &username,
              const QString &password);
    void handleReply(const RequestSender::Outcome &outcome, const QString &username,
                     const QString &password);
    bool updateNeeded() const;
    void saveLogin(const QString &username, const QString &password);
    void fail(LoginProblem::Kind problem, const QString &username, const QString &password,
              const QString &proxy = QString());
    void setPendingReplies(int count);

    ClientConfig m_delivered;
    LauncherSettings &m_settings;
    RequestSender m_requests;
    QString m_member;
    int m_pendingReplies = 0;
};
