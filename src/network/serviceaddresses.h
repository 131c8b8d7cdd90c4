#pragma once

#include <QSslConfiguration>
#include <QString>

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
// Does the slow part of the first tlsConfiguration() on a worker thread: loading the TLS
// library and reading the extra certificates, some milliseconds the window would freeze for.
void prepareTlsInBackground();

} // namespace ServiceAddresses
