#include "network/serviceaddresses.h"

#include "buildsettings.h"

#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslSocket>
#include <QtConcurrent>

namespace
{

QString fromEnvironmentOr(const char *variable, const char *fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

QList<QSslCertificate> extraCaCertificates(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Could not read CA certificates from" << path;
        return {};
    }
    return QSslCertificate::fromData(file.readAll(), QSsl::Pem);
}

} // namespace

namespace ServiceAddresses
{

QString siteUrl()
{
    return fromEnvironmentOr("VANDREL_SITE_URL", VANDREL_DEFAULT_SITE_URL);
}

QString twitchApiUrl()
{
    return fromEnvironmentOr("VANDREL_TWITCH_API_URL", VANDREL_DEFAULT_TWITCH_API_URL);
}

QString twitchWebUrl()
{
    return fromEnvironmentOr("VANDREL_TWITCH_WEB_URL", VANDREL_DEFAULT_TWITCH_WEB_URL);
}

QString signupPageUrl()
{
    return siteUrl() + QStringLiteral("/profile-2/register");
}

QString donationPageUrl()
{
    return QStringLiteral(VANDREL_DEFAULT_DONATE_URL "/vandrel_live");
}

QString twitchPageUrl()
{
    return siteUrl() + QStringLiteral("/twitch/");
}

QString discordInviteUrl()
{
    return QStringLiteral(VANDREL_DEFAULT_DISCORD_URL "/invite/" VANDREL_DEFAULT_DISCORD_INVITE);
}

QString youtubePageUrl()
{
    return QStringLiteral(VANDREL_DEFAULT_YOUTUBE_URL "/c/vandrel20");
}

QSslConfiguration tlsConfiguration()
{
    // The extra file is read once, at the first connection. The system's certificates
    // are never listed: the default configuration lets OpenSSL look up the one a peer
    // needs in the system's folder, where listing them all would parse some hundreds
    // on the GUI thread and keep them in memory. Only adding to the default
    // certificates keeps that look-up; every way of setting a configuration's list ends
    // it, so the one call that adds is used although Qt marks it as outdated.
    static QMutex addedPathLock;
    static QString addedPath;
    const QString path = qEnvironmentVariable("VANDREL_CA_CERTIFICATES");
    const QMutexLocker locker(&addedPathLock);
    if (path != addedPath) {
        addedPath = path;
        const QList<QSslCertificate> extra = extraCaCertificates(path);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QSslSocket::addDefaultCaCertificates(extra);
        QT_WARNING_POP
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}

void withTlsConfiguration(QObject *context, std::function<void(const QSslConfiguration &)> ready)
{
    // Even a default QSslConfiguration loads the library, so none is made on this thread
    // until the worker is done.
    auto *watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, ready = std::move(ready)] {
                         watcher->deleteLater();
                         ready(tlsConfiguration());
                     });
    watcher->setFuture(QtConcurrent::run([] { tlsConfiguration(); }));
}

} // namespace ServiceAddresses
