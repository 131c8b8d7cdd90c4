/*
 * Finds the category each channel shows, with at most one Helix request under way. Asks from one
 * event-loop pass gather in m_nextAsks and go out through one queued sendRequests. Logins without
 * a known id first go to the users endpoint in askIds; askCategories then asks the channels
 * endpoint by broadcaster id. finish hands the results out, emits categoryGot for every ask the
 * request carried and sends the next batch. Logins are lowercase keys, and an answered login is
 * not asked again for refreshIntervalMs unless the caller says it may have changed.
 */
#include "twitch/channelcategories.h"

#include "core/clock.h"
#include "twitch/helixtransport.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>
#include <utility>

ChannelCategories::ChannelCategories(HelixTransport &transport, Clock &clock, QObject *parent)
    : QObject(parent), m_transport(transport), m_clock(clock)
{
}

void ChannelCategories::setKeptIds(const QHash<QString, QString> &idsByLogin)
{
    // Ids read back from a kept answer are taken in without idsLearned, unlike in addIds.
    m_ids.insert(idsByLogin);
}

void ChannelCategories::addIds(const QHash<QString, QString> &idsByLogin)
{
    bool learned = false;
    for (auto id = idsByLogin.cbegin(); id != idsByLogin.cend(); ++id) {
        // Only a new or changed id counts, so an answer repeating known ids emits nothing; once
        // one is learned, the signal carries every known id, not just the new ones.
        if (m_ids.value(id.key()) == id.value())
            continue;
        m_ids.insert(id.key(), id.value());
        learned = true;
    }
    if (learned)
        emit idsLearned(usersAnswer());
}

std::optional<HelixAnswer::Category> ChannelCategories::category(const QString &channel) const
{
    const auto found = m_categories.constFind(channel.toLower());
    if (found == m_categories.constEnd())
        return std::nullopt;
    return found.value();
}

bool ChannelCategories::isRecent(const QString &login) const
{
    const auto answered = m_answeredAtMs.constFind(login);
    return answered != m_answeredAtMs.constEnd() &&
           m_clock.currentMSecsSinceEpoch() - answered.value() < refreshIntervalMs;
}

void ChannelCategories::ask(int gameNo, const QString &channel, bool mayHaveChanged)
{
    const QString login = channel.toLower();
    if (!mayHaveChanged && isRecent(login))
        return;
    const auto sameAsk = [&](const Ask &ask) {
        return ask.gameNo == gameNo && ask.channel == channel;
    };
    // A login already in the request under way joins that request's asks, so finish of that
    // request answers it instead of a second request; each gameNo and channel pair is held once.
    if (m_requestUnderWay && m_loginsUnderWay.contains(login)) {
        if (std::none_of(m_asksUnderWay.cbegin(), m_asksUnderWay.cend(), sameAsk))
            m_asksUnderWay.append({gameNo, channel});
        return;
    }
    if (std::none_of(m_nextAsks.cbegin(), m_nextAsks.cend(), sameAsk))
        m_nextAsks.append({gameNo, channel});
    // m_requestQueued keeps a second sendRequests from being queued in one pass; while a request
    // runs, finish calls sendRequests for the asks left waiting.
    if (m_requestUnderWay || m_requestQueued)
        return;
    // The other channels' asks of this pass join the same request.
    m_requestQueued = true;
    QMetaObject::invokeMethod(this, &ChannelCategories::sendRequests, Qt::QueuedConnection);
}

void ChannelCategories::sendRequests()
{
    m_requestQueued = false;
    if (m_requestUnderWay || m_nextAsks.isEmpty())
        return;
    m_loginsUnderWay.clear();
    QStringList loginsWithoutId;
    // Asks are taken in order until one would add a login past maxChannelsPerRequest; asks for a
    // login already taken ride along without counting. With a limit of 100 and 101 distinct
    // logins, the first 100 asks are sent and the 101st waits for the next request.
    int taken = 0;
    for (; taken < m_nextAsks.size(); ++taken) {
        const QString login = m_nextAsks.at(taken).channel.toLower();
        if (m_loginsUnderWay.contains(login))
            continue;
        if (m_loginsUnderWay.size() == maxChannelsPerRequest)
            break;
        m_loginsUnderWay.insert(login);
        if (!m_ids.contains(login))
            loginsWithoutId.append(login);
    }
    m_asksUnderWay = m_nextAsks.mid(0, taken);
    m_nextAsks.remove(0, taken);
    m_requestUnderWay = true;
    // Ids are asked only for the logins missing one, and askCategories runs once they are in.
    if (loginsWithoutId.isEmpty())
        askCategories();
    else
        askIds(loginsWithoutId);
}

void ChannelCategories::askIds(const QStringList &logins)
{
    QUrlQuery query;
    for (const QString &login : logins)
        query.addQueryItem(QStringLiteral("login"), login);
    m_transport.get(m_transport.apiAddress(QStringLiteral("/helix/users"), query),
                    HelixTransport::maxAnswerBytes, [this](bool answered, const QByteArray &body) {
                        const std::optional<QHash<QString, QString>> ids =
                            answered ? HelixAnswer::userIds(body) : std::nullopt;
                        // A failed or unreadable users answer ends the whole request as unknown,
                        // including logins whose id was already known.
                        if (!ids) {
                            finish(std::nullopt);
                            return;
                        }
                        addIds(*ids);
                        askCategories();
                    });
}

void ChannelCategories::askCategories()
{
    QUrlQuery query;
    for (const QString &login : qAsConst(m_loginsUnderWay)) {
        const QString id = m_ids.value(login);
        if (!id.isEmpty())
            query.addQueryItem(QStringLiteral("broadcaster_id"), id);
    }
    // Logins Twitch does not know have no category.
    if (query.isEmpty()) {
        // With no id at all, the request ends with an empty answer, so every login is marked
        // answered and loses any category.
        finish(HelixAnswer::Categories());
        return;
    }
    m_transport.get(m_transport.apiAddress(QStringLiteral("/helix/channels"), query),
                    HelixTransport::maxAnswerBytes, [this](bool answered, const QByteArray &body) {
                        finish(answered ? HelixAnswer::channelCategories(body) : std::nullopt);
                    });
}

void ChannelCategories::finish(const std::optional<HelixAnswer::Categories> &categories)
{
    // The state is cleared before any signal, so a slot that calls ask sees no request under way
    // and queues a new one.
    const QVector<Ask> asks = std::exchange(m_asksUnderWay, {});
    const QSet<QString> logins = std::exchange(m_loginsUnderWay, {});
    m_requestUnderWay = false;
    if (!categories) {
        // What was last known holds; the channels are asked again at their next ask.
        qDebug() << "Categories of" << logins.size() << "channels unknown, last known kept";
    } else {
        const qint64 now = m_clock.currentMSecsSinceEpoch();
        for (const QString &login : logins) {
            // Every login of the request is marked answered, even one without an id, so isRecent
            // holds it back for refreshIntervalMs.
            m_answeredAtMs.insert(login, now);
            const auto category = categories->constFind(m_ids.value(login));
            if (category == categories->constEnd() || m_ids.value(login).isEmpty())
                m_categories.remove(login);
            else
                m_categories.insert(login, category.value());
        }
        for (const Ask &ask : asks) {
            qDebug() << "Channel" << ask.channel << "has the category"
                     << m_categories.value(ask.channel.toLower()).gameId;
            // categoryGot carries no category; a slot reads it through category(), which is empty
            // for a channel without one.
            emit categoryGot(ask.gameNo, ask.channel);
        }
    }
    // Runs after a failure too, so asks queued in the meantime still go out.
    sendRequests();
}

QByteArray ChannelCategories::usersAnswer() const
{
    // Holds every known id, with id and login under data, in the shape of a users answer.
    QJsonArray users;
    for (auto id = m_ids.cbegin(); id != m_ids.cend(); ++id)
        users.append(
            QJsonObject{{QStringLiteral("id"), id.value()}, {QStringLiteral("login"), id.key()}});
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), users}})
        .toJson(QJsonDocument::Compact);
}
