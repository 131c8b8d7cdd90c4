/*
 * Sends GET requests through either a given network manager or one made on first use. Each reply
 * is bound to a ReplyLimits for its deadline and body size, and each finished reply is reported to
 * its completion as an Outcome. While a reply runs, shared state records TLS errors and whether
 * encryption took place. The Outcome takes status, body and headers only for an answered reply;
 * otherwise it takes the proxy the request went to. A count of replies in flight emits idle when
 * the last one ends. connectAhead opens a connection ahead of requests.
 */
#include "network/requestsender.h"

#include "network/replylimits.h"
#include "network/serviceaddresses.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <memory>

namespace
{

// The proxy the manager sends a request for `url` to, looked up as the manager does.
QNetworkProxy proxyFor(const QNetworkAccessManager &network, const QUrl &url)
{
    // A proxy set on the manager itself wins. DefaultProxy means none was set, so the manager's
    // factory decides, or else the application-wide setting.
    if (network.proxy().type() != QNetworkProxy::DefaultProxy)
        return network.proxy();
    const QNetworkProxyQuery query(url);
    const QList<QNetworkProxy> proxies = network.proxyFactory()
                                             ? network.proxyFactory()->queryProxy(query)
                                             : QNetworkProxyFactory::proxyForQuery(query);
    // An empty list counts as a direct connection.
    return proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
}

// What a reply tells of its connection while it runs.
struct ConnectionSeen {
    QList<QSslError> sslErrors;
    bool encrypted = false;
};

} // namespace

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

bool RequestSender::Outcome::stoppedAtProxy() const
{
    const QNetworkProxy::ProxyType type = proxy.type();
    // For an answered reply the proxy is never looked up and stays DefaultProxy, so this is false.
    // A refused connection through an HTTP proxy with no TLS seen gives true.
    return type != QNetworkProxy::NoProxy && type != QNetworkProxy::DefaultProxy && !answered() &&
           !reachedServer;
}

QString RequestSender::Outcome::proxyAddress() const
{
    const QString host = proxy.hostName();
    // IPv6 hosts are bracketed: host ::1 with port 3128 gives "[::1]:3128".
    return QStringLiteral("%1:%2")
        .arg(host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host)
        .arg(proxy.port());
}

QUrl RequestSender::address(const QString &base, const QString &path, const QUrlQuery &query)
{
    QUrl url(base + path, QUrl::TolerantMode);
    // An empty query keeps any query already in base + path; a non-empty one replaces it.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

void RequestSender::connectAhead(const QUrl &url, const QSslConfiguration &tls)
{
    QNetworkAccessManager &network = m_given ? *m_given : m_onDemand.manager();
    // The port defaults to 443 or 80 when the URL has none. Other schemes open nothing.
    if (url.scheme() == QLatin1String("https"))
        network.connectToHostEncrypted(url.host(), quint16(url.port(443)), tls);
    else if (url.scheme() == QLatin1String("http"))
        network.connectToHost(url.host(), quint16(url.port(80)));
}

QNetworkAccessManager *RequestSender::existingManager() const
{
    // Null when no manager was given and none has been made yet.
    return m_given ? m_given : m_onDemand.existingManager();
}

void RequestSender::get(QNetworkRequest request, qint64 maxBodyBytes, Completion completion)
{
    // Every request uses the service TLS configuration, which replaces any configuration the
    // caller set.
    request.setSslConfiguration(ServiceAddresses::tlsConfiguration());
    QNetworkAccessManager &network = m_given ? *m_given : m_onDemand.manager();
    QNetworkReply *reply = network.get(request);
    ++m_repliesInFlight;
    const auto *limits = new ReplyLimits(reply, m_transferTimeoutMs, maxBodyBytes, m_clock);
    // Shared by the three lambdas below, so it lives as long as the last of them.
    auto seen = std::make_shared<ConnectionSeen>();
    connect(reply, &QNetworkReply::sslErrors, this,
            [seen](const QList<QSslError> &errors) { seen->sslErrors = errors; });
    connect(reply, &QNetworkReply::encrypted, this, [seen] { seen->encrypted = true; });
    // A reply finishes once, so the completion runs once.
    connect(reply, &QNetworkReply::finished, this,
            [this, &network, reply, limits, seen, completion = std::move(completion)] {
                // Deletion is deferred to the event loop, so the reply and its child limits can
                // still be read below.
                reply->deleteLater();
                Outcome outcome;
                outcome.url = reply->request().url();
                outcome.networkError = reply->error();
                outcome.sslErrors = seen->sslErrors;
                // A connection made earlier and taken over tells only through its certificate.
                outcome.reachedServer =
                    seen->encrypted || !reply->sslConfiguration().peerCertificate().isNull();
                if (limits->answered()) {
                    outcome.status =
                        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                    outcome.body = reply->readAll();
                    outcome.headers = reply->rawHeaderPairs();
                } else {
                    // Looked up as the manager did, only for a failure: a system's lookup
                    // can be slow.
                    outcome.proxy = proxyFor(network, outcome.url);
                }
                // Empty on success. An answered HTTP error status still fills it with the reply's
                // error text.
                outcome.error = limits->failure();
                completion(outcome);
                // The count drops only after the completion runs. A request sent from inside the
                // completion raises it first, so idle waits for that request too.
                if (--m_repliesInFlight == 0)
                    emit idle();
            });
}
