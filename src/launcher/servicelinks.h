#pragma once

#include <QString>

// The pages the launcher opens in the member's browser: the service's own, the
// community's, and a channel's Twitch popout chat.
class ServiceLinks
{
public:
    void openSignup() const;
    void openDonation() const;
    void openTwitch() const;
    void openDiscord() const;
    void openYoutube() const;

    // Logs the address it opens.
    void openChat(const QString &channel) const;
    // The chat button while a game runs: the same page, without a log line.
    void reopenChat(const QString &channel) const;
    // The newer launcher's download page, when the service named a web page.
    void openDownloadPage(const QString &url) const;

private:
    static void open(const QString &url);
    static QString popoutChatUrl(const QString &channel);
};
