#include "network/serviceaddresses.h"

#include "buildsettings.h"

#include <QDebug>
#include <QFile>
#include <QSslCertificate>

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
    // Listing the system's certificates is slow, so it is done once for each CA file.
    static bool built = false;
    static QString builtForPath;
    static QSslConfiguration configuration;
    const QString path = qEnvironmentVariable("VANDREL_CA_CERTIFICATES");
    if (built && path == builtForPath)
        return configuration;

    configuration = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> extra = extraCaCertificates(path);
    if (!extra.isEmpty())
        // The default configuration loads the system's certificates on demand and lists
        // none; setting a list ends that, so the system's certificates are listed here.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    built = true;
    builtForPath = path;
    return configuration;
}

} // namespace ServiceAddresses
