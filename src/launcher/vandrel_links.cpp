/*
 * Opens web pages in the system browser for the launcher's buttons and for channel chats. Each
 * fixed page address comes from ServiceAddresses. Chat addresses are built by popoutChatUrl from
 * the Twitch web address and a channel name, and are opened either for a given slot or for the
 * game in progress. All addresses are parsed in tolerant mode.
 */
#include "vandrel.h"

#include "serviceaddresses.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

void Vandrel::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

QString Vandrel::popoutChatUrl(const QString &channel) const
{
    // The channel name is put in as it is: channel "abc" gives the web address followed by
    // "/popout/abc/chat?popout=".
    return ServiceAddresses::twitchWebUrl() +
           QStringLiteral("/popout/%1/chat?popout=").arg(channel);
}

void Vandrel::openPopoutChat(int game_no)
{
    const QUrl url(popoutChatUrl(clientConfig.channelName(game_no)), QUrl::TolerantMode);
    qDebug() << "Opening url" << url.toString();
    QDesktopServices::openUrl(url);
}

void Vandrel::trySignup()
{
    qDebug() << "Trying to sign up";
    openUrl(ServiceAddresses::signupPageUrl());
}

void Vandrel::tryDonate()
{
    qDebug() << "Donate button pressed";
    openUrl(ServiceAddresses::donationPageUrl());
}

void Vandrel::tryTwitch()
{
    qDebug() << "Twitch button pressed";
    openUrl(ServiceAddresses::twitchPageUrl());
}

void Vandrel::tryDiscord()
{
    qDebug() << "Discord button pressed";
    openUrl(ServiceAddresses::discordInviteUrl());
}

void Vandrel::tryYoutube()
{
    qDebug() << "Youtube button pressed";
    openUrl(ServiceAddresses::youtubePageUrl());
}

void Vandrel::tryOrder()
{
    qDebug() << "Order game button pressed";
}

void Vandrel::browseGameChannel(int game_no)
{
    // Browsing a slot opens the same popout chat that starting its game opens.
    if (!clientConfig.hasChannel(game_no)) {
        qDebug() << "No channel" << game_no << "to browse";
        return;
    }
    openPopoutChat(game_no);
}

void Vandrel::toggleChat()
{
    // currentGameNo is -1 while no game runs, so the toggle does nothing then.
    if (currentGameNo < 0)
        return;
    openUrl(popoutChatUrl(clientConfig.channelName(currentGameNo)));
}

void Vandrel::showChat() {}

void Vandrel::hideChat() {}
