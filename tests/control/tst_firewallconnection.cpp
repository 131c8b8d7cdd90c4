/*
 * Tests FirewallConnection against a local TestControlServer. Each connection sends one "CONNECT
 * username=… channel=…\n" line, answers every KEEPALIVE line with "KEEPALIVE\n", and emits
 * connectionEastablished for each CONNECTED line, after trimming and compared case-sensitively. A
 * DISCONNECT or DISCONNECTED line, or a call to breakConnection, makes the connection send
 * "DISCONNECT\n" and return to idle. Session bundles the connection with spies on its three
 * outcome signals. ThreadWatch samples how late the event loop runs and how many bytes stay
 * unsent, while a TestClock passed to the connection drives its keepalive rate limit and close
 * deadline. The tests also cover line breaks in the values, overlong lines, a second start, and a
 * server that stops reading.
 */
#include "control/firewallconnection.h"
#include "logcapture.h"
#include "testclock.h"
#include "testcontrolserver.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <climits>

namespace
{

// Upper bound in milliseconds for each QTRY or spy wait; passing runs finish far sooner.
const int outcomeTimeout = 20000;
// The first line the server gets from a Session started with its default values; the password is
// not part of it.
const QByteArray connectLine = "CONNECT username=alice channel=Vandrel_ps4\n";

// One control connection with everything it reports.
class Session
{
public:
    // Members are built in declaration order, so the connection exists before the spies attach to
    // it.
    Session()
        : established(&connection, &FirewallConnection::connectionEastablished),
          refused(&connection, &FirewallConnection::connectionRefused),
          terminated(&connection, &FirewallConnection::connectionTerminated)
    {
    }

    void start(const QString &peer, const QString &username = QStringLiteral("alice"),
               const QString &channel = QStringLiteral("Vandrel_ps4"))
    {
        // The password is fixed here, and serverLines checks that it never reaches the log.
        connection.startConnection(peer, username, QStringLiteral("s3cret-pass"), channel);
    }
    // Total number of outcome signals, used to prove that nothing beyond the expected ones was
    // emitted.
    int signalCount() const { return established.count() + refused.count() + terminated.count(); }

    FirewallConnection connection;
    QSignalSpy established;
    QSignalSpy refused;
    QSignalSpy terminated;
};

// Watches the GUI thread while it exists: how late a repeating timer came at worst, and
// the most a socket had left unsent at any tick.
class ThreadWatch
{
public:
    // The timer lambda has no context object; it is safe only because the timer is a member and
    // dies with this object.
    explicit ThreadWatch(QTcpSocket *socket) : m_socket(socket)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // restart returns the milliseconds since the previous tick, or since the start for the
            // first tick; with a 20 ms interval, a gap of 35 ms records 15 ms of lateness.
            m_worstLatenessMs = qMax(m_worstLatenessMs, m_sinceTick.restart() - intervalMs);
            // The QPointer turns null if the socket is deleted, so sampling stops rather than
            // reading a destroyed socket.
            if (m_socket)
                m_mostUnsent = qMax(m_mostUnsent, m_socket->bytesToWrite());
        });
        m_timer.start(intervalMs);
        m_sinceTick.start();
    }

    qint64 worstLatenessMs() const { return m_worstLatenessMs; }
    qint64 mostUnsent() const { return m_mostUnsent; }

private:
    static constexpr int intervalMs = 20;
    QPointer<QTcpSocket> m_socket;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_worstLatenessMs = 0;
    qint64 m_mostUnsent = 0;
};

// Far more than a frame or two, so that a loaded machine passes; a wait on the GUI thread
// for the network takes seconds.
constexpr qint64 latenessBoundMs = 500;

// A server that answers "CONNECT" and then reads nothing.
void stopReadingAfterConnect(TestControlServer &server)
{
    // Only the CONNECT line gets a reaction. Reading stops before CONNECTED is sent, so everything
    // the client writes afterwards piles up.
    server.setLineHandler([](TestControlServer::Connection &connection, const QByteArray &line) {
        if (!line.startsWith("CONNECT "))
            return;
        connection.stopReading();
        connection.send("CONNECTED\n");
    });
}

// The socket of an established connection, with a small system buffer, so that what the
// server leaves unread soon stays in the launcher.
QTcpSocket *smallBufferedSocket(FirewallConnection &connection)
{
    // Takes the first QTcpSocket child; null when the connection holds none, which the callers
    // check.
    auto *socket = connection.findChild<QTcpSocket *>();
    if (socket)
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
    return socket;
}

// The server answers the "CONNECT" line with these bytes.
void answerConnectWith(TestControlServer &server, const QByteArray &answer)
{
    server.setLineHandler(
        [answer](TestControlServer::Connection &connection, const QByteArray &line) {
            // Lines other than CONNECT, such as the client's KEEPALIVE answers, get no reply.
            if (line.startsWith("CONNECT "))
                connection.send(answer);
        });
}

} // namespace

class TestFirewallConnection : public QObject
{
    Q_OBJECT

private slots:
    void serverLines_data();
    void serverLines();
    void serverEndsConnection_data();
    void serverEndsConnection();
    void serverClosesWithoutLine();
    void breakConnectionWhileEstablished();
    void breakConnectionWhileConnectingThenReconnect();
    void breakConnectionWhileIdle();
    void secondStartOnlyWarns();
    void lineBreakInValuesIsRefused_data();
    void lineBreakInValuesIsRefused();
    void overlongLineBreaksConnection_data();
    void overlongLineBreaksConnection();
    void floodFromServerThatReadsNothing_data();
    void floodFromServerThatReadsNothing();
    void goodbyeToStalledServerIsCutAtDeadline();
    void cleanupTestCase();
};

void TestFirewallConnection::serverLines_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("establishedCount");
    QTest::addColumn<QByteArray>("answers"); // what the launcher writes back

    // Each row gives the server's lines, how many times connectionEastablished is expected, and
    // the KEEPALIVE answers written back in order.
    QTest::newRow("CONNECTED") << QByteArray("CONNECTED\n") << 1 << QByteArray();
    QTest::newRow("CONNECTED twice") << QByteArray("CONNECTED\nCONNECTED\n") << 2 << QByteArray();
    QTest::newRow("carriage return and padding")
        << QByteArray("CONNECTED\r\n  CONNECTED \n") << 2 << QByteArray();
    // Case matters: these lines are ignored without any answer or signal.
    QTest::newRow("other case ignored")
        << QByteArray("connected\nConnected\n") << 0 << QByteArray();
    QTest::newRow("two KEEPALIVE in one packet, before CONNECTED")
        << QByteArray("KEEPALIVE\nKEEPALIVE\nCONNECTED\n") << 1
        << QByteArray("KEEPALIVE\nKEEPALIVE\n");
    QTest::newRow("KEEPALIVE after CONNECTED")
        << QByteArray("CONNECTED\nKEEPALIVE\r\n") << 1 << QByteArray("KEEPALIVE\n");
    // 4086 spaces plus "KEEPALIVE\n" (10 bytes) make 4096 bytes, the longest accepted line; it is
    // trimmed, answered and establishes nothing.
    QTest::newRow("KEEPALIVE padded to the line limit") << QByteArray(4086, ' ') + "KEEPALIVE\n"
                                                        << 0 << QByteArray("KEEPALIVE\n");
}

void TestFirewallConnection::serverLines()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, establishedCount);
    QFETCH(QByteArray, answers);

    TestControlServer server;
    QVERIFY(server.start());
    // The closing marker proves that every line before it was handled.
    answerConnectWith(server, lines + "KEEPALIVE\n");

    LogCapture log;
    Session session;
    session.start(server.address());
    // The client's bytes must be exactly the CONNECT line, then the answers, then the answer to
    // the marker.
    const QByteArray expected = connectLine + answers + "KEEPALIVE\n";
    // value(0) is empty until the first connection exists, so the wait simply goes on until then.
    QTRY_COMPARE_WITH_TIMEOUT(server.received().value(0), expected, outcomeTimeout);

    QCOMPARE(session.established.count(), establishedCount);
    // Each connectionEastablished signal carries the server address that was passed to start.
    for (const QList<QVariant> &arguments : qAsConst(session.established))
        QCOMPARE(arguments.first().toString(), server.address());
    QCOMPARE(session.refused.count() + session.terminated.count(), 0);
    QCOMPARE(server.connectionCount(), 1);
    // Ordinary lines leave the connection open with exactly one connection made.
    QVERIFY(server.connection(0).isOpen());

    const QString peer = '"' + server.address() + '"';
    QVERIFY(log.contains("Connecting to Vandrel firewall at " + peer + " with username \"alice\""));
    QVERIFY(log.contains("Authenticating at Vandrel Firewall at \"127.0.0.1\""));
    QVERIFY(log.contains("Got string \"KEEPALIVE\" from Vandrel firewall"));
    // The password given to start never appears in any logged line.
    QVERIFY(!log.anyContains(QStringLiteral("s3cret-pass")));
}

void TestFirewallConnection::serverEndsConnection_data()
{
    QTest::addColumn<QByteArray>("word");
    // Both words end the connection in the same way.
    QTest::newRow("DISCONNECT") << QByteArray("DISCONNECT");
    QTest::newRow("DISCONNECTED") << QByteArray("DISCONNECTED");
}

void TestFirewallConnection::serverEndsConnection()
{
    QFETCH(QByteArray, word);

    TestControlServer server;
    QVERIFY(server.start());
    // The lines after the goodbye arrive in the same packet and must not be handled.
    answerConnectWith(server, word + "\nKEEPALIVE\nCONNECTED\n");

    LogCapture log;
    Session session;
    session.start(server.address());
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
    QTest::qWait(200);

    // The client answers the goodbye with one "DISCONNECT\n" and handles none of the lines after
    // it.
    QCOMPARE(server.received(), QList<QByteArray>({connectLine + "DISCONNECT\n"}));
    // A goodbye from the server emits no outcome signal.
    QCOMPARE(session.signalCount(), 0);
    QVERIFY(log.contains("Disconnecting from Vandrel firewall"));
    QVERIFY(log.contains("Successfully disconnected from Vandrel Firewall"));
    QVERIFY(!log.contains("Got string \"CONNECTED\" from Vandrel firewall"));

    // Back to idle: a later break only logs, and the object serves the next connection.
    log.clear();
    // Breaking after the server's goodbye logs the same two lines as breaking from idle.
    session.connection.breakConnection();
    QCOMPARE(log.texts(), QStringList({"Disconnecting from Vandrel firewall",
                                       "Successfully disconnected from Vandrel Firewall"}));
    // The second connection gets no answer; the test only needs its CONNECT line.
    server.setLineHandler({});
    session.start(server.address(), QStringLiteral("bob"), QStringLiteral("Vandrel_ns"));
    // value(1) is the second connection's bytes, with the new user name and channel.
    QTRY_COMPARE_WITH_TIMEOUT(server.received().value(1),
                              QByteArray("CONNECT username=bob channel=Vandrel_ns\n"),
                              outcomeTimeout);
}

void TestFirewallConnection::serverClosesWithoutLine()
{
    TestControlServer server;
    QVERIFY(server.start());
    // The server closes each connection as soon as it is accepted, before any line is exchanged.
    server.setConnectHandler([](TestControlServer::Connection &connection) { connection.close(); });

    LogCapture log;
    Session session;
    session.start(server.address());
    QVERIFY(session.terminated.wait(outcomeTimeout));
    QTest::qWait(200);

    // The close yields exactly one connectionTerminated, carrying the server address, and nothing
    // else.
    QCOMPARE(session.terminated.count(), 1);
    QCOMPARE(session.terminated.first().first().toString(), server.address());
    QCOMPARE(session.signalCount(), 1);
    QVERIFY(
        log.contains("An error occured on connection to Firewall at \"" + server.address() + '"'));
}

void TestFirewallConnection::breakConnectionWhileEstablished()
{
    TestControlServer server;
    QVERIFY(server.start());
    answerConnectWith(server, "CONNECTED\n");

    Session session;
    session.start(server.address());
    QVERIFY(session.established.wait(outcomeTimeout));

    session.connection.breakConnection();
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
    // Breaking an established connection sends "DISCONNECT\n" after the CONNECT line, and the
    // client then closes.
    QCOMPARE(server.received(), QList<QByteArray>({connectLine + "DISCONNECT\n"}));
    QTest::qWait(200);
    // The only signal is the earlier connectionEastablished; breaking emits nothing more.
    QCOMPARE(session.signalCount(), 1);
}

void TestFirewallConnection::breakConnectionWhileConnectingThenReconnect()
{
    TestControlServer server;
    QVERIFY(server.start());
    answerConnectWith(server, "CONNECTED\n");

    Session session;
    // The user name "first" makes the abandoned attempt's line differ from connectLine, so it
    // would show if it were sent.
    session.start(server.address(), QStringLiteral("first"));
    session.connection.breakConnection();
    // The abandoned attempt's late signals must not touch the next connection.
    session.start(server.address());
    QVERIFY(session.established.wait(outcomeTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(server.received().contains(connectLine), outcomeTimeout);
    QTest::qWait(200);

    // Each connection's bytes are either empty or the second attempt's line, so the abandoned
    // attempt never sent its CONNECT.
    for (const QByteArray &bytes : server.received())
        QVERIFY(bytes.isEmpty() || bytes == connectLine);
    QCOMPARE(session.established.count(), 1);
    QCOMPARE(session.signalCount(), 1);
    // Only the second connection stays open.
    QCOMPARE(server.openConnectionCount(), 1);
}

void TestFirewallConnection::breakConnectionWhileIdle()
{
    LogCapture log;
    Session session;
    session.connection.breakConnection();
    // With no connection at all, breaking only logs these two lines.
    QCOMPARE(log.texts(), QStringList({"Disconnecting from Vandrel firewall",
                                       "Successfully disconnected from Vandrel Firewall"}));
    QTest::qWait(100);
    QCOMPARE(session.signalCount(), 0);
}

void TestFirewallConnection::secondStartOnlyWarns()
{
    TestControlServer server;
    TestControlServer other;
    QVERIFY(server.start());
    QVERIFY(other.start());
    answerConnectWith(server, "CONNECTED\n");

    LogCapture log;
    Session session;
    session.start(server.address());
    QVERIFY(session.established.wait(outcomeTimeout));
    // A start while established does not touch the running connection.
    session.start(other.address(), QStringLiteral("bob"));

    // The refusal is logged as a warning with the new address.
    QVERIFY(log.lines().last().type == QtWarningMsg);
    QCOMPARE(log.texts().last(), "Could not connect to Vandrel Firewall at \"" + other.address() +
                                     "\" : already connected");
    QTest::qWait(200);
    // The second server is never contacted, and no extra signal follows.
    QCOMPARE(other.connectionCount(), 0);
    QCOMPARE(session.signalCount(), 1);

    // The first connection carries on with its own values.
    server.connection(0).send("KEEPALIVE\n");
    QTRY_COMPARE_WITH_TIMEOUT(server.received().value(0), connectLine + "KEEPALIVE\n",
                              outcomeTimeout);
    session.connection.breakConnection();
    // The goodbye goes to the first server, after its KEEPALIVE answer.
    QTRY_COMPARE_WITH_TIMEOUT(server.received().value(0), connectLine + "KEEPALIVE\nDISCONNECT\n",
                              outcomeTimeout);
}

void TestFirewallConnection::lineBreakInValuesIsRefused_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("channel");

    // Each row has a control character in one value: line feed, carriage return, NUL or the
    // next-line character.
    QTest::newRow("line feed in user name") << "alice\nDISCONNECT"
                                            << "Vandrel_ps4";
    QTest::newRow("carriage return in channel") << "alice"
                                                << "Vandrel_ps4\rCHECK";
    QTest::newRow("NUL in user name") << QString("ali") + QChar(0) + "ce"
                                      << "Vandrel_ps4";
    QTest::newRow("next line in channel") << "alice" << QString("Vandrel") + QChar(0x85);
}

void TestFirewallConnection::lineBreakInValuesIsRefused()
{
    QFETCH(QString, username);
    QFETCH(QString, channel);

    TestControlServer server;
    QVERIFY(server.start());

    LogCapture log;
    Session session;
    session.start(server.address(), username, channel);
    // Delivered after the call, so the caller's own start-up is finished when it arrives.
    QCOMPARE(session.refused.count(), 0);
    // The refusal arrives later through the event loop and carries the server address.
    QVERIFY(session.refused.wait(outcomeTimeout));
    QCOMPARE(session.refused.first().first().toString(), server.address());
    QCOMPARE(session.signalCount(), 1);
    // The first thing logged is a warning.
    QVERIFY(log.lines().first().type == QtWarningMsg);
    // With a refused value no connection is made at all.
    QCOMPARE(server.connectionCount(), 0);

    // Nothing is held: the next, clean start connects.
    session.start(server.address());
    QTRY_COMPARE_WITH_TIMEOUT(server.received().value(0), connectLine, outcomeTimeout);
}

void TestFirewallConnection::overlongLineBreaksConnection_data()
{
    // Each row gives what the server sends on CONNECT, whether it then floods, and how many
    // CONNECTED signals come before the cut.
    QTest::addColumn<QByteArray>("first"); // sent on "CONNECT"
    QTest::addColumn<bool>("flood");       // then bytes without a line break, without end
    QTest::addColumn<int>("establishedCount");

    QTest::newRow("endless line at once") << QByteArray() << true << 0;
    QTest::newRow("endless line after CONNECTED") << QByteArray("CONNECTED\n") << true << 1;
    // 4096 'x' plus the line feed make 4097 bytes, one past the limit, so the CONNECTED line after
    // it is never handled.
    QTest::newRow("one line past the limit") << QByteArray(4096, 'x') + "\nCONNECTED\n"
                                             << false << 0;
}

void TestFirewallConnection::overlongLineBreaksConnection()
{
    QFETCH(QByteArray, first);
    QFETCH(bool, flood);
    QFETCH(int, establishedCount);

    TestControlServer server;
    QVERIFY(server.start());
    // The handler captures copies of the row's values and runs for each line the server receives.
    server.setLineHandler([=](TestControlServer::Connection &connection, const QByteArray &) {
        connection.send(first);
        if (flood)
            connection.flood();
    });

    LogCapture log;
    Session session;
    session.start(server.address());
    QVERIFY(session.terminated.wait(outcomeTimeout));

    // The termination carries the server address.
    QCOMPARE(session.terminated.constFirst().constFirst().toString(), server.address());
    QCOMPARE(session.established.count(), establishedCount);
    QVERIFY(log.contains(QStringLiteral("Vandrel Firewall at \"%1\" sent no line break within "
                                        "4096 bytes")
                             .arg(server.address())));
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
    // The expected CONNECTED signals plus the single termination, and nothing else.
    QCOMPARE(session.signalCount(), establishedCount + 1);
}

void TestFirewallConnection::floodFromServerThatReadsNothing_data()
{
    QTest::addColumn<int>("answersPerSecond");
    QTest::addColumn<bool>("brokenByUnsentBytes");

    // With the default rate, answers beyond the allowance go unanswered; with INT_MAX, every line
    // is answered, so unsent answers grow until the connection breaks.
    QTest::newRow("answers limited")
        << FirewallConnection::defaultKeepAliveAnswersPerSecond << false;
    QTest::newRow("every line answered") << INT_MAX << true;
}

// 100,000 "KEEPALIVE" lines from a server that reads nothing: what waits unsent stays
// bounded, and the window goes on while they are read.
void TestFirewallConnection::floodFromServerThatReadsNothing()
{
    QFETCH(int, answersPerSecond);
    QFETCH(bool, brokenByUnsentBytes);

    TestControlServer server;
    QVERIFY(server.start());
    stopReadingAfterConnect(server);
    TestClock clock;
    LogCapture log;
    FirewallConnection connection(clock);
    connection.setKeepAliveAnswersPerSecond(answersPerSecond);
    QSignalSpy established(&connection, &FirewallConnection::connectionEastablished);
    QSignalSpy terminated(&connection, &FirewallConnection::connectionTerminated);
    // An empty password is enough here; the CONNECT line does not contain it.
    connection.startConnection(server.address(), "alice", QString(), "Vandrel_ps4");
    QVERIFY(established.wait(outcomeTimeout));
    // Shrinks the send buffer after the connection is established, so unread answers soon stay in
    // the socket.
    QTcpSocket *socket = smallBufferedSocket(connection);
    QVERIFY(socket);
    ThreadWatch watch(socket);

    // "CONNECTED" at the end shows that every line before it was read.
    server.connection(0).send(QByteArray("KEEPALIVE\n").repeated(100000) + "CONNECTED\n");

    if (brokenByUnsentBytes) {
        // The answers left unsent pass the limit, and the connection is terminated with a log line
        // about the bytes left unread.
        QVERIFY(terminated.wait(outcomeTimeout));
        QVERIFY(log.anyContains("bytes unread"));
        // The server reads again, so it can see the client close.
        server.connection(0).resumeReading();
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
    } else {
        // A second CONNECTED signal means the whole flood was read, through its trailing
        // CONNECTED.
        QTRY_COMPARE_WITH_TIMEOUT(established.count(), 2, outcomeTimeout);
        QCOMPARE(terminated.count(), 0);
        // The clock stood still: one second's answers, then the goodbye.
        server.connection(0).resumeReading();
        connection.breakConnection();
        QTRY_COMPARE_WITH_TIMEOUT(
            server.received().value(0),
            connectLine + QByteArray("KEEPALIVE\n").repeated(10) + "DISCONNECT\n", outcomeTimeout);
        // The warning is logged once, not once for each line left unanswered.
        QCOMPARE(log.count(QStringLiteral("Vandrel Firewall at \"%1\" sends more than 10 "
                                          "KEEPALIVE a second, the others go unanswered")
                               .arg(server.address())),
                 1);
    }
    // Sampled on every tick: the unsent bytes never went past the connection's limit.
    QVERIFY2(watch.mostUnsent() <= FirewallConnection::maxUnsentBytes,
             qPrintable(QString::number(watch.mostUnsent())));
    // The event loop never ran late by the bound or more, so reading the flood did not hold up the
    // thread.
    QVERIFY2(watch.worstLatenessMs() < latenessBoundMs,
             qPrintable(QString::number(watch.worstLatenessMs())));
}

// A server that has stopped reading cannot take the goodbye: the connection is cut at its
// deadline, and the window never waits for it.
void TestFirewallConnection::goodbyeToStalledServerIsCutAtDeadline()
{
    TestControlServer server;
    QVERIFY(server.start());
    stopReadingAfterConnect(server);
    TestClock clock;
    LogCapture log;
    FirewallConnection connection(clock);
    // Every KEEPALIVE is answered, so the client's unsent bytes keep growing while the server does
    // not read.
    connection.setKeepAliveAnswersPerSecond(INT_MAX);
    QSignalSpy established(&connection, &FirewallConnection::connectionEastablished);
    QSignalSpy idle(&connection, &FirewallConnection::idle);
    connection.startConnection(server.address(), "alice", QString(), "Vandrel_ps4");
    QVERIFY(established.wait(outcomeTimeout));
    QTcpSocket *socket = smallBufferedSocket(connection);
    QVERIFY(socket);
    ThreadWatch watch(socket);
    // Answers until the system takes no more of them.
    const QByteArray batch = QByteArray("KEEPALIVE\n").repeated(400);
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Stops once more than two batches are waiting: 400 lines of 10 bytes make 4000 bytes
            // per batch, so more than 8000 bytes unsent.
            if (socket->bytesToWrite() > 2 * batch.size())
                return true;
            server.connection(0).send(batch);
            return false;
        },
        outcomeTimeout));

    // breakConnection returns at once; the goodbye cannot be sent, so the connection is not idle
    // yet.
    connection.breakConnection();
    QVERIFY(!connection.isIdle());
    // One millisecond before the close deadline the connection is still not idle.
    clock.advance(connection.closeDeadlineMs() - 1);
    QVERIFY(!connection.isIdle());
    // The last millisecond reaches the deadline, and the connection is cut.
    clock.advance(1);

    QVERIFY(connection.isIdle());
    // idle is emitted exactly once when the cut happens.
    QCOMPARE(idle.count(), 1);
    // The log names defaultCloseDeadlineMs, so this check holds only while the connection uses the
    // default deadline.
    QVERIFY(log.contains(QStringLiteral("Vandrel Firewall took no \"DISCONNECT\" within %1 ms, "
                                        "connection cut")
                             .arg(FirewallConnection::defaultCloseDeadlineMs)));
    // The server reads again, so it can see the client's close.
    server.connection(0).resumeReading();
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
    QVERIFY2(watch.worstLatenessMs() < latenessBoundMs,
             qPrintable(QString::number(watch.worstLatenessMs())));
}

// The endless lines above were cut off long before they could fill the memory.
void TestFirewallConnection::cleanupTestCase()
{
#ifdef VANDREL_ADDRESS_SANITIZER
    // Under AddressSanitizer the peak memory includes freed memory held back, so the bound would
    // not hold.
    QSKIP("AddressSanitizer holds up to 256 MiB of freed memory in quarantine");
#endif
    const qint64 peak = TestEnvironment::peakResidentBytes();
    QVERIFY(peak > 0);
    // A bound of 200 MiB on the whole process; on failure the measured peak is printed.
    QVERIFY2(peak < 200 * 1024 * 1024, qPrintable(QString::number(peak)));
}

QTEST_GUILESS_MAIN(TestFirewallConnection)
#include "tst_firewallconnection.moc"
