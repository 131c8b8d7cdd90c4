#include "launcher/sitelogin.h"

#include "buildsettings.h"
#include "launcher/clientconfig.h"
#include "launcher/launchersettings.h"
#include "logging/secretredactor.h"
#include "network/serviceaddresses.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslError>
#include <QUrl>
#include <tuple>

namespace
{

// The reasons behind a refused certificate, for support; the network's own error text says
// only that the handshake failed.
void logUntrustedCertificate(const QList<QSslError> &errors)
{
    for (const QSslError &error : errors) {
        if (error.certificate().isNull())
            qWarning() << "Login connection not trusted:" << error.errorString();
        else
            qWarning() << "Login connection not trusted:" << error.errorString() << "certificate"
                       << error.certificate().subjectDisplayName();
    }
}

} // namespace

SiteLogin::SiteLogin(LauncherSettings &settings, Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_requests(clock, this)
{
    m_requests.setTransferTimeoutMs(defaultTransferTimeoutMs);
    // Lets a problem travel through queued connections and into signal spies.
    qRegisterMetaType<LoginProblem::Kind>();
}

void SiteLogin::logIn(const QString &username, const QString &password)
{
    qDebug() << "Trying to login as" << username;
    if (username.isEmpty() || password.isEmpty()) {
        fail(LoginProblem::MissingCredentials, username, password);
        return;
    }
    m_member = username;
    SecretRedactor::addSecret(password);

    const QUrl url(ServiceAddresses::siteUrl() + QStringLiteral("/wp-json/wp/v2/pages/9240"),
                   QUrl::TolerantMode);
    // Basic authentication shows the password to anyone on the path unless it is encrypted.
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Login not sent, the site address is not https:" << url.toString();
        fail(LoginProblem::SiteUnreachable, username, password);
        return;
    }

    const QString credentials =
        QString::fromUtf8(QStringLiteral("%1:%2").arg(username, password).toUtf8().toBase64())
            .trimmed();

    // The reply is awaited from here on, so the form is busy while TLS gets ready.
    setPendingReplies(m_pendingReplies + 1);
    // The sender finds the TLS configuration ready then.
    ServiceAddresses::withTlsConfiguration(
        this, [this, url, credentials, username, password](const QSslConfiguration &) {
            send(url, credentials, username, password);
        });
}

void SiteLogin::send(const QUrl &url, const QString &credentials, const QString &username,
                     const QString &password)
{
    QNetworkRequest request(url);
    // A redirect must not carry the credentials elsewhere; it counts as a failed login.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Authorization", QStringLiteral("Basic %1").arg(credentials).toUtf8());
    m_requests.get(request, maxPageBytes,
                   [this, username, password](const RequestSender::Outcome &outcome) {
                       handleReply(outcome, username, password);
                   });
}

void SiteLogin::handleReply(const RequestSender::Outcome &outcome, const QString &username,
                            const QString &password)
{
    // The form is free again before the outcome is shown.
    setPendingReplies(m_pendingReplies - 1);
    // A page cut off by a limit or a broken connection is no answer, whatever its status.
    const int status = outcome.status;

    if (status != 200) {
        logUntrustedCertificate(outcome.sslErrors);
        qWarning() << "Login failed, Wordpress status code was" << status;
        if (status == 0)
            qWarning() << "Login failed, no answer from Wordpress:" << outcome.error;
        const LoginProblem::Kind problem =
            LoginProblem::ofFailedAnswer(status, outcome.networkError, outcome.stoppedAtProxy());
        if (LoginProblem::forgetsSavedLogin(problem))
            saveLogin(QString(), QString());
        const QString proxy =
            problem == LoginProblem::ProxyFailed ? outcome.proxyAddress() : QString();
        if (!proxy.isEmpty())
            qWarning() << "Login did not get through the proxy" << proxy;
        fail(problem, username, password, proxy);
        return;
    }

    qDebug() << "Login successful";
    const QString envelope = configEnvelope(outcome.body);
    if (!envelope.isEmpty()) {
        qDebug() << "Configuration got from Wordpress";
        applyEncodedConfig(envelope, m_delivered);
        emit configurationDelivered(m_delivered);
        if (updateNeeded())
            emit updateRequired(m_delivered.latestVersion(), m_delivered.downloadUrl());
    } else {
        qWarning() << "No valid configuration got from Wordpress";
    }
    saveLogin(username, password);
    if (envelope.isEmpty())
        emit loginProblem(LoginProblem::NoConfiguration, QString());
    emit loggedIn(username, password);
}

void SiteLogin::fail(LoginProblem::Kind problem, const QString &username, const QString &password,
                     const QString &proxy)
{
    emit loginProblem(problem, proxy);
    emit loginFailed(username, password);
}

void SiteLogin::setPendingReplies(int count)
{
    const bool wasBusy = isBusy();
    m_pendingReplies = count;
    if (isBusy() != wasBusy)
        emit busyChanged(isBusy());
}

QString SiteLogin::configEnvelope(const QByteArray &page)
{
    static const QRegularExpression envelopePattern(QStringLiteral("<p>Client-config:([^<]+)<"));
    return envelopePattern.match(QString::fromUtf8(page)).captured(1);
}

void SiteLogin::applyEncodedConfig(const QString &payload, ClientConfig &config)
{
    // The default decoder skips characters outside the alphabet, such as line breaks or
    // the backslashes of escaped slashes in the page's JSON.
    const QByteArray json = QByteArray::fromBase64(payload.toUtf8());
    config.applyJson(QJsonDocument::fromJson(json).object());
}

void SiteLogin::saveLogin(const QString &username, const QString &password)
{
    m_settings.setSavedUsername(username);
    m_settings.setSavedPassword(password);
    m_settings.save();
}

bool SiteLogin::updateNeeded() const
{
    const QString latestVersion = m_delivered.latestVersion();
    qDebug() << "last version" << latestVersion;
    return !latestVersion.isEmpty() && !m_delivered.downloadUrl().isEmpty() &&
           isNewerVersion(latestVersion);
}

bool SiteLogin::isNewerVersion(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    // toInt answers 0 for anything that is not a number, which is what an odd part counts as.
    const auto offered =
        std::make_tuple(parts.at(0).toInt(), parts.at(1).toInt(), parts.value(2).toInt());
    const auto running = std::make_tuple(VANDREL_VERSION_MAJOR, VANDREL_VERSION_MINOR, 0);
    return offered > running;
}
