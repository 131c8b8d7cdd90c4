#include "vandrel.h"

#include "buildsettings.h"
#include "serviceaddresses.h"
#include "twitchclient.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <tuple>

namespace
{

const QByteArray authorizationHeader = QByteArrayLiteral("Authorization");

struct LoginCredentials {
    QString username;
    QString password;
};

// The reply carries the attempt's credentials in its request, so overlapping attempts
// need no bookkeeping here.
LoginCredentials credentialsOf(const QNetworkRequest &request)
{
    const QString encoded =
        QString::fromUtf8(request.rawHeader(authorizationHeader)).mid(6).trimmed();
    const QString decoded = QString::fromUtf8(QByteArray::fromBase64(encoded.toUtf8()));
    const int colon = decoded.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {decoded, QString()};
    return {decoded.left(colon), decoded.mid(colon + 1)};
}

} // namespace

void Vandrel::tryLogin(QString username, QString password)
{
    qDebug() << "Trying to login as" << username;
    if (username.isEmpty() || password.isEmpty()) {
        emit loginFailed(username, password);
        return;
    }
    currentUsername = username;
    tryLoginViaWordpress(username, password);
}

void Vandrel::tryLoginViaWordpress(QString username, QString password)
{
    const QUrl url(ServiceAddresses::siteUrl() + QStringLiteral("/wp-json/wp/v2/pages/9240"),
                   QUrl::TolerantMode);
    // Basic authentication shows the password to anyone on the path unless it is encrypted.
    if (url.scheme() != QLatin1String("https")) {
        qWarning() << "Login not sent, the site address is not https:" << url.toString();
        emit loginFailed(username, password);
        return;
    }

    const QString credentials =
        QString::fromUtf8(QStringLiteral("%1:%2").arg(username, password).toUtf8().toBase64())
            .trimmed();

    QNetworkRequest request(url);
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    // A redirect must not carry the credentials elsewhere; it counts as a failed login.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader(authorizationHeader, QStringLiteral("Basic %1").arg(credentials).toUtf8());
    loginNetworkManager->get(request);
}

void Vandrel::handleWPReply(QNetworkReply *reply)
{
    reply->deleteLater();
    const LoginCredentials credentials = credentialsOf(reply->request());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    if (status != 200) {
        qWarning() << "Login failed, Wordpress status code was" << status;
        // Without any answer from the site (offline, DNS or TLS failure) the saved login
        // stays, so the next start can try again.
        if (status != 0) {
            launcherSettings.setSavedUsername(QString());
            launcherSettings.setSavedPassword(QString());
            launcherSettings.save(settingsFilePath());
        }
        emit loginFailed(credentials.username, credentials.password);
        return;
    }

    qDebug() << "Login successful";
    static const QRegularExpression envelopePattern(QStringLiteral("<p>Client-config:([^<]+)<"));
    const QRegularExpressionMatch envelope =
        envelopePattern.match(QString::fromUtf8(reply->readAll()));
    if (envelope.hasMatch()) {
        qDebug() << "Configuration got from Wordpress";
        applyEncodedConfig(envelope.captured(1));
        if (updateNeeded())
            emit updateRequired(clientConfig.latestVersion(), clientConfig.downloadUrl());
    } else {
        qWarning() << "No valid configuration got from Wordpress";
    }
    twitchClient->setCredentials(clientConfig.clientId(), clientConfig.secretKey());

    launcherSettings.setSavedUsername(credentials.username);
    launcherSettings.setSavedPassword(credentials.password);
    launcherSettings.save(settingsFilePath());
    emit loginSuccessful(credentials.username, credentials.password);
}

void Vandrel::applyEncodedConfig(const QString &payload)
{
    // The default decoder skips characters outside the alphabet, such as line breaks or
    // the backslashes of escaped slashes in the page's JSON.
    const QByteArray json = QByteArray::fromBase64(payload.toUtf8());
    clientConfig.applyJson(QJsonDocument::fromJson(json).object());
}

bool Vandrel::updateNeeded() const
{
    const QString latestVersion = clientConfig.latestVersion();
    qDebug() << "last version" << latestVersion;
    return !latestVersion.isEmpty() && !clientConfig.downloadUrl().isEmpty() &&
           isNewerVersion(latestVersion);
}

bool Vandrel::isNewerVersion(const QString &version)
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
