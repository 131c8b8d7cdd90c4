#pragma once

#include <QSslConfiguration>
#include <QString>

#include <functional>

class QObject;

// Addresses of the service and of the sites the launcher links to. The build sets the
// defaults; VANDREL_SITE_URL, VANDREL_TWITCH_API_URL and VANDREL_TWITCH_WEB_URL override
// them at run time for a staging or simulated service.
namespace ServiceAddresses
{

QString siteUrl();
QString twitchApiUrl();
QString twitchWebUrl();

QString signupPageUrl();
QString donationPageUrl();
QString twitchPageUrl();
QString discordInviteUrl();
QString youtubePageUrl();

// The TLS configuration for every connection of the launcher: the system's trusted
// certificates, looked up as a peer needs them, plus those of the PEM file named by
// VANDREL_CA_CERTIFICATES. Peer verification always stays on.
QSslConfiguration tlsConfiguration();
// Hands the TLS configuration to `ready` on the context's thread once a worker thread has
// prepared it: the first time loads the TLS library and reads the extra certificates, long
// enough to freeze the window.
void withTlsConfiguration(QObject *context, std::function<void(const QSslConfiguration &)> ready);

} // namespace ServiceAddresses
