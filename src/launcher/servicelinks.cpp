/*
 * Opens the service's, the community's and a channel's Twitch chat pages in the desktop's browser.
 * The fixed addresses come from ServiceAddresses, and the chat address is the Twitch web address
 * with the channel name in its path. The button openers log a line and then go through the shared
 * open helper.
 */
#include "launcher/servicelinks.h"

#include "network/serviceaddresses.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

void ServiceLinks::openSignup() const
{
    qDebug() << "Trying to sign up";
    open(ServiceAddresses::signupPageUrl());
}

void ServiceLinks::openDonation() const
{
    qDebug() << "Donate button pressed";
    open(ServiceAddresses::donationPageUrl());
}

void ServiceLinks::openTwitch() const
{
    qDebug() << "Twitch button pressed";
    open(ServiceAddresses::twitchPageUrl());
}

void ServiceLinks::openDiscord() const
{
    qDebug() << "Discord button pressed";
    open(ServiceAddresses::discordInviteUrl());
}

void ServiceLinks::openYoutube() const
{
    qDebug() << "Youtube button pressed";
    open(ServiceAddresses::youtubePageUrl());
}

void ServiceLinks::openChat(const QString &channel) const
{
    const QUrl url(popoutChatUrl(channel), QUrl::TolerantMode);
    qDebug() << "Opening url" << url.toString();
    QDesktopServices::openUrl(url);
}

void ServiceLinks::reopenChat(const QString &channel) const
{
    open(popoutChatUrl(channel));
}

void ServiceLinks::openDownloadPage(const QString &url) const
{
    const QUrl page(url, QUrl::TolerantMode);
    // The address comes from the service; only web pages go to the browser, never local
    // files or other programs' schemes.
    if (page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(page);
    else if (!url.isEmpty())
        qWarning() << "Not opening the download address, it is not a web address:" << url;
}

void ServiceLinks::open(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

QString ServiceLinks::popoutChatUrl(const QString &channel)
{
    // For example, channel "foo" gives the Twitch web address followed by
    // "/popout/foo/chat?popout=".
    return ServiceAddresses::twitchWebUrl() +
           QStringLiteral("/popout/%1/chat?popout=").arg(channel);
}
