/*
 * Tests RequestSender, which sends one GET and reports exactly one Outcome to the callback it was
 * given, against a loopback HTTPS test server. The cases cover an untrusted certificate, error
 * statuses, oversized bodies, a deadline driven by TestClock, query encoding, and proxy selection
 * from the environment. sendOnce waits for the sender's idle signal before reading the outcomes.
 * TunnelProxy stands in for an HTTP proxy by forwarding CONNECT tunnels to loopback ports.
 */
#include "network/requestsender.h"
#include "testclock.h"
#include "testenvironment.h"
#include "testhttpsserver.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace
{

// Upper bound in milliseconds for real-time waits; the sender's own deadline runs on TestClock
// instead.
constexpr int timeout = 30000;
// Body limit passed with every request; the expected error texts in outcome_data quote this 1024.
constexpr qint64 maxBodyBytes = 1024;
// The test server's certificate names it too.
const QByteArray proxiedHost = "proxied.vandrel.test";

// An HTTP proxy on loopback that only tunnels (CONNECT), and records where to. Every
// tunnel ends at 127.0.0.1: Qt never sends a loopback address through a proxy, so the
// tests name their server by a name only this proxy knows.
class TunnelProxy : public QTcpServer
{
public:
    // The CONNECT targets in arrival order, as host:port.
    QList<QByteArray> targets;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *client = new QTcpSocket(this);
        client->setSocketDescriptor(descriptor);
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            if (client->property("tunnel").isValid())
                return;
            // Waits until the whole request head has arrived; peek leaves the bytes buffered in
            // case more is still to come.
            const QByteArray head = client->peek(4096);
            if (!head.contains("\r\n\r\n"))
                return;
            // Consumes only the head, so that later reads forward just the tunnelled bytes.
            client->read(head.indexOf("\r\n\r\n") + 4);
            // Takes the second space-separated token; for example, "CONNECT
            // proxied.vandrel.test:443 HTTP/1.1" yields "proxied.vandrel.test:443".
            const QByteArray target = head.split(' ').value(1);
            targets.append(target);
            // Parented to the client socket, so it is deleted together with it.
            auto *server = new QTcpSocket(client);
            // Marks the connection as tunnelled, so that this handler ignores further data, which
            // the forwarding connections below carry.
            client->setProperty("tunnel", true);
            connect(server, &QTcpSocket::connected, client,
                    [client] { client->write("HTTP/1.1 200 Connection established\r\n\r\n"); });
            connect(server, &QTcpSocket::readyRead, client,
                    [client, server] { client->write(server->readAll()); });
            connect(client, &QTcpSocket::readyRead, server,
                    [client, server] { server->write(client->readAll()); });
            connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            const int colon = target.lastIndexOf(':');
            server->connectToHost(QHostAddress::LocalHost, quint16(target.mid(colon + 1).toUInt()));
        });
    }
};

} // namespace

// Needed so that QFETCH and the data columns can carry these enum types.
Q_DECLARE_METATYPE(HostileAnswer::Kind)
Q_DECLARE_METATYPE(TestHttpsServer::Certificate)

// The one way the launcher sends an HTTPS request, against a loopback HTTPS server: every
// outcome reaches the callback once, over the manager it was given.
class TestRequestSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outcome_data();
    void outcome();
    void deadlineRunsOnTheClock();
    void queryItemsAreEncoded();
    void proxyFromTheEnvironment_data();
    void proxyFromTheEnvironment();

private:
    // Sends one request and returns its outcomes, once the sender has gone idle.
    QList<RequestSender::Outcome> sendOnce(RequestSender &sender, const QUrl &url);
};

void TestRequestSender::initTestCase()
{
    TestEnvironment::trustTestCa();
}

// Returns an empty list if the sender does not go idle in time, which fails the callers' size
// checks.
QList<RequestSender::Outcome> TestRequestSender::sendOnce(RequestSender &sender, const QUrl &url)
{
    QList<RequestSender::Outcome> outcomes;
    QSignalSpy idle(&sender, &RequestSender::idle);
    sender.get(QNetworkRequest(url), maxBodyBytes,
               [&outcomes](const RequestSender::Outcome &outcome) { outcomes.append(outcome); });
    if (!idle.wait(timeout))
        return {};
    // Anything the reply still had to say after its end would come now.
    QCoreApplication::processEvents();
    return outcomes;
}

void TestRequestSender::outcome_data()
{
    QTest::addColumn<TestHttpsServer::Certificate>("certificate");
    // A value of -1 uses the handler's own answer; otherwise the server sends the given hostile
    // answer.
    QTest::addColumn<int>("hostile"); // -1: the handler's answer
    QTest::addColumn<int>("answerStatus");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");

    const auto trusted = TestHttpsServer::Certificate::TrustedByTestCa;
    // The handler always answers with the body "hello" and a Ratelimit-Reset header. Answered rows
    // must expose both, while unanswered rows have status 0, no body and no headers.
    QTest::newRow("answer") << trusted << -1 << 200 << 200 << QByteArray("hello") << QString();
    QTest::newRow("error status keeps its body and headers")
        << trusted << -1 << 429 << 429 << QByteArray("hello") << "server replied";
    QTest::newRow("untrusted certificate") << TestHttpsServer::Certificate::Untrusted << -1 << 200
                                           << 0 << QByteArray() << "SSL handshake failed";
    QTest::newRow("endless body") << trusted << int(HostileAnswer::Kind::EndlessBody) << 200 << 0
                                  << QByteArray() << "answer larger than the limit of 1024 bytes";
    QTest::newRow("huge declared body")
        << trusted << int(HostileAnswer::Kind::HugeDeclaredBody) << 200 << 0 << QByteArray()
        << "answer declares 1073741824 bytes, more than the limit of 1024 bytes";
}

void TestRequestSender::outcome()
{
    QFETCH(TestHttpsServer::Certificate, certificate);
    QFETCH(int, hostile);
    QFETCH(int, answerStatus);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, error);

    TestHttpsServer server(certificate);
    QVERIFY(server.start());
    server.setHandler([answerStatus](const TestHttpsServer::Request &) {
        TestHttpsServer::Response response;
        response.status = answerStatus;
        response.body = "hello";
        response.headers.insert("Ratelimit-Reset", "1700000000");
        return response;
    });
    // An empty path applies the hostile answer to every request.
    if (hostile >= 0)
        server.answerHostile("", HostileAnswer::Kind(hostile));
    QNetworkAccessManager network;
    TestClock clock;
    RequestSender sender(network, clock);
    const QUrl url(server.baseUrl() + QStringLiteral("/page"));

    const QList<RequestSender::Outcome> outcomes = sendOnce(sender, url);

    QCOMPARE(outcomes.size(), 1);
    const RequestSender::Outcome &outcome = outcomes.constFirst();
    QCOMPARE(outcome.url, url);
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.answered(), status != 0);
    QCOMPARE(outcome.body, body);
    // Looked up in lower case although it was sent as "Ratelimit-Reset", so the header lookup
    // ignores case.
    QCOMPARE(outcome.header("ratelimit-reset"),
             status != 0 ? QByteArray("1700000000") : QByteArray());
    QVERIFY2(error.isEmpty() ? outcome.error.isEmpty() : outcome.error.contains(error),
             qPrintable(outcome.error));
    // The manager the sender was given carried the request.
    QCOMPARE(sender.existingManager(), &network);
    // No reply is left pending once the callback has run.
    QCOMPARE(sender.repliesInFlight(), 0);
}

void TestRequestSender::deadlineRunsOnTheClock()
{
    TestHttpsServer server;
    QVERIFY(server.start());
    server.answerHostile("", HostileAnswer::Kind::Silence);
    TestClock clock;
    RequestSender sender(clock);
    sender.setTransferTimeoutMs(5000);
    QList<RequestSender::Outcome> outcomes;
    sender.get(QNetworkRequest(QUrl(server.baseUrl())), maxBodyBytes,
               [&outcomes](const RequestSender::Outcome &outcome) { outcomes.append(outcome); });
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, timeout);

    // One millisecond before the 5000 ms deadline, no outcome exists yet; the last millisecond
    // produces it.
    clock.advance(4999);
    QCoreApplication::processEvents();
    QVERIFY(outcomes.isEmpty());
    clock.advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, timeout);
    QCOMPARE(outcomes.constFirst().status, 0);
    QCOMPARE(outcomes.constFirst().error, QStringLiteral("no complete answer within 5000 ms"));
    // Its deadline passed once; the reply is gone and nothing more comes.
    clock.advance(60000);
    QCoreApplication::processEvents();
    QCOMPARE(outcomes.size(), 1);
}

void TestRequestSender::queryItemsAreEncoded()
{
    TestHttpsServer server;
    QVERIFY(server.start());
    TestClock clock;
    RequestSender sender(clock);
    // The value contains the characters that separate or end a query (&, =, +, #), a space and
    // non-ASCII text. It must reach the server as exactly one item that decodes back to the same
    // string.
    const QUrl url =
        RequestSender::address(server.baseUrl(), QStringLiteral("/helix/search/channels"),
                               QUrlQuery{{QStringLiteral("query"), QStringLiteral("a&b=c d+é#")}});

    QCOMPARE(sendOnce(sender, url).size(), 1);

    const TestHttpsServer::Request request = server.requests().constFirst();
    QCOMPARE(request.query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
             QStringLiteral("a&b=c d+é#"));
    QCOMPARE(request.query.queryItems().size(), 1);
}

void TestRequestSender::proxyFromTheEnvironment_data()
{
    QTest::addColumn<bool>("exempt");

    QTest::newRow("https_proxy") << false;
    QTest::newRow("host in no_proxy") << true;
}

// The system's proxy settings, which are the environment's on Linux.
void TestRequestSender::proxyFromTheEnvironment()
{
    QFETCH(bool, exempt);
    TestHttpsServer server;
    server.setHandler([](const TestHttpsServer::Request &) {
        TestHttpsServer::Response response;
        response.body = "through";
        return response;
    });
    QVERIFY(server.start());
    TunnelProxy proxy;
    QVERIFY(proxy.listen(QHostAddress::LocalHost));
    qputenv("https_proxy",
            QByteArray("http://127.0.0.1:") + QByteArray::number(proxy.serverPort()));
    // no_proxy is always set, so that an inherited value cannot exempt the host in the proxied
    // row.
    qputenv("no_proxy", exempt ? proxiedHost : "example.invalid");
    TestClock clock;
    RequestSender sender(clock);

    // Only the proxy resolves this name, to 127.0.0.1. A direct lookup therefore fails, which is
    // how the exempt row shows that the proxy was bypassed.
    const QByteArray origin = proxiedHost + ':' + QByteArray::number(server.serverPort());
    const QList<RequestSender::Outcome> outcomes =
        sendOnce(sender, QUrl(QString::fromLatin1("https://" + origin + "/x")));
    // Unset before the checks, so that a failing comparison cannot leave the proxy settings behind
    // for later tests.
    qunsetenv("https_proxy");
    qunsetenv("no_proxy");

    // An exempt host is looked up directly, and the name is nobody's but the proxy's.
    QCOMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.constFirst().status, exempt ? 0 : 200);
    QCOMPARE(server.requests().size(), exempt ? 0 : 1);
    QCOMPARE(proxy.targets, exempt ? QList<QByteArray>() : QList<QByteArray>{origin});
}

QTEST_MAIN(TestRequestSender)
#include "tst_requestsender.moc"
