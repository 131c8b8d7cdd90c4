#include "network/requestsender.h"

#include "network/replylimits.h"
#include "network/serviceaddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <memory>

RequestSender::RequestSender(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_onDemand(this)
{
}

RequestSender::RequestSender(QNetworkAccessManager &network, Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_onDemand(this), m_given(&network)
{
}

QByteArray RequestSender::Outcome::header(const QByteArray &name) const
{
    for (const QNetworkReply::RawHeaderPair &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

QUrl RequestSender::address(const QString &base, const QString &path, const QUrlQuery &query)
{
    QUrl url(base + path, QUrl::TolerantMode);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void RequestSender::connectAhead(const QUrl &url, const QSslConfiguration &tls)
{
    QNetworkAccessManager &network = m_given ? *m_given : m_onDemand.manager();
    if (url.scheme() == QLatin1String("https"))
        network.connectToHostEncrypted(url.host(), quint16(url.port(443)), tls);
    else if (url.scheme() == QLatin1String("http"))
        network.connectToHost(url.host(), quint16(url.port(80)));
}

QNetworkAccessManager *RequestSender::existingManager() const
{
    return m_given ? m_given : m_onDemand.existingManager();
}

void RequestSender::get(QNetworkRequest request, qint64 maxBodyBytes, Completion completion)
{
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    QNetworkAccessManager &network = m_given ? *m_given : m_onDemand.manager();
    QNetworkReply *reply = network.get(request);
    ++m_repliesInFlight;
    const auto *limits = new ReplyLimits(reply, m_transferTimeoutMs, maxBodyBytes, m_clock);
    auto sslErrors = std::make_shared<QList<QSslError>>();
    connect(reply, &QNetworkReply::sslErrors, this,
            [sslErrors](const QList<QSslError> &errors) { *sslErrors = errors; });
    // A reply finishes once, so the completion runs once.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, limits, sslErrors, completion = std::move(completion)] {
                reply->deleteLater();
                Outcome outcome;
                outcome.url = reply->request().url();
                outcome.networkError = reply->error();
                outcome.sslErrors = *sslErrors;
                if (limits->answered()) {
                    outcome.status =
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                    outcome.body = reply->readAll();
                    outcome.headers = reply->rawHeaderPairs();
                }
                outcome.error = limits->failure();
                completion(outcome);
                if (--m_repliesInFlight == 0)
                    emit idle();
            });
}
