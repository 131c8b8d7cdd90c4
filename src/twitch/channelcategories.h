#pragma once

#include "twitch/helixanswer.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <optional>

class Clock;
class HelixTransport;

// The category of Twitch channels: the game each is set to show, live or not, which is
// the game an offline channel's tile shows. Helix names categories by channel id, so each
// channel's id is asked once by its login and kept, as ids never change. Categories change
// rarely: one is asked again only once its answer is older than the refresh interval, or
// at once when the caller knows it may have changed. The asks made in one pass of the event
// loop share one request, and an ask for a channel whose request is under way joins it.
class ChannelCategories : public QObject
{
    Q_OBJECT

public:
    // Helix takes at most this many logins or channel ids in one request.
    static constexpr int maxChannelsPerRequest = 100;
    static constexpr int refreshIntervalMs = 10 * 60 * 1000;

    // The age of the answers runs on `clock`.
    ChannelCategories(HelixTransport &transport, Clock &clock, QObject *parent = nullptr);

    // Ids kept from an earlier run, by login in lower case.
    void setKeptIds(const QHash<QString, QString> &idsByLogin);
    // Ids learned elsewhere (a streams answer names the ids of live channels).
    void addIds(const QHash<QString, QString> &idsByLogin);

    // The category last answered for the channel, nothing before the first answer or when
    // Twitch names none.
    std::optional<HelixAnswer::Category> category(const QString &channel) const;
    // Answered by categoryGot with `gameNo` when the channel's category is asked and the
    // answer comes; `mayHaveChanged` asks even when the last answer is recent.
    void ask(int gameNo, const QString &channel, bool mayHaveChanged);

signals:
    void categoryGot(int gameNo, QString channel);
    // New ids were learned; `usersAnswer` names every id known, as a users answer would.
    void idsLearned(QByteArray usersAnswer);

private:
    struct Ask {
        int gameNo;
        QString channel;
    };

    bool isRecent(const QString &login) const;
    void sendRequests();
    void askIds(const QStringList &logins);
    void askCategories();
    void finish(const std::optional<HelixAnswer::Categories> &categories);
    QByteArray usersAnswer() const;

    HelixTransport &m_transport;
    Clock &m_clock;
    // Login to channel id.
    QHash<QString, QString> m_ids;
    // Login to the category last answered, and when it was answered.
    QHash<QString, HelixAnswer::Category> m_categories;
    QHash<QString, qint64> m_answeredAtMs;
    // Asks waiting for the next request, and those the requests under way answer.
    QVector<Ask> m_nextAsks;
    QVector<Ask> m_asksUnderWay;
    QSet<QString> m_loginsUnderWay;
    bool m_requestUnderWay = false;
    bool m_requestQueued = false;
};
