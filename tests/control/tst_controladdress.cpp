#include "control/controlprotocol.h"
#include "control/firewallchecker.h"
#include "control/firewallconnection.h"
#include "logcapture.h"
#include "testcontrolserver.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{

const int outcomeTimeout = 20000;

} // namespace

// Both control clients read a control server address the same way; a text that names no
// numeric address and port must end in an ordinary failed connection attempt.
class TestControlAddress : public QObject
{
    Q_OBJECT

private slots:
    void addressForms_data();
    void addressForms();
    void portOnlyAfterColon_data();
    void portOnlyAfterColon();
};

void TestControlAddress::addressForms_data()
{
    QTest::addColumn<QString>("address"); // "%port" stands for the server's port
    QTest::addColumn<bool>("reachable");

    QTest::newRow("host and port") << "127.0.0.1:%port" << true;
    QTest::newRow("middle pieces ignored") << "127.0.0.1:junk:%port" << true;
    QTest::newRow("no port") << "127.0.0.1" << false;
    QTest::newRow("empty port") << "127.0.0.1:" << false;
    QTest::newRow("port not a number") << "127.0.0.1:%portx" << false;
    QTest::newRow("host name") << "localhost:%port" << false;
    QTest::newRow("empty text") << "" << false;
}

void TestControlAddress::addressForms()
{
    QFETCH(QString, address);
    QFETCH(bool, reachable);

    TestControlServer server;
    QVERIFY(server.start());
    server.setLineHandler([](TestControlServer::Connection &connection, const QByteArray &line) {
        if (line == "CHECK")
            connection.send("UP\n");
    });
    address.replace(QLatin1String("%port"), QString::number(server.port()));

    FirewallChecker checker;
    QSignalSpy available(&checker, &FirewallChecker::targetAvailable);
    QSignalSpy unavailable(&checker, &FirewallChecker::targetUnavailable);
    checker.checkTargets({{address, {0}}});
    QTRY_COMPARE_WITH_TIMEOUT(available.count() + unavailable.count(), 1, outcomeTimeout);
    QCOMPARE(available.count(), reachable ? 1 : 0);
    QCOMPARE((reachable ? available : unavailable).first().first().toString(), address);

    LogCapture log;
    FirewallConnection connection;
    QSignalSpy terminated(&connection, &FirewallConnection::connectionTerminated);
    connection.startConnection(address, QStringLiteral("alice"), QString(),
                               QStringLiteral("Vandrel_ps4"));
    // The caller learns of a failure only after startConnection has returned.
    QCOMPARE(terminated.count(), 0);
    if (reachable) {
        QTRY_COMPARE_WITH_TIMEOUT(server.received().value(1),
                                  QByteArray("CONNECT username=alice channel=Vandrel_ps4\n"),
                                  outcomeTimeout);
        QCOMPARE(terminated.count(), 0);
    } else {
        QVERIFY(terminated.wait(outcomeTimeout));
        QCOMPARE(terminated.count(), 1);
        QCOMPARE(terminated.first().first().toString(), address);
        QVERIFY(log.contains(
            QStringLiteral("An error occured on connection to Firewall at \"%1\"").arg(address)));
        // Never looked up or connected anywhere else.
        QCOMPARE(server.connectionCount(), 0);
    }
}

void TestControlAddress::portOnlyAfterColon_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");

    QTest::newRow("host and port") << "127.0.0.1:4000" << 4000;
    QTest::newRow("middle pieces ignored") << "127.0.0.1:junk:4000" << 4000;
    QTest::newRow("no port") << "127.0.0.1" << 0;
    // Qt reads "4000" as the IPv4 address 0.0.15.160 as well.
    QTest::newRow("number without colon") << "4000" << 0;
}

// The one piece of a text without a colon is its host, never its port too.
void TestControlAddress::portOnlyAfterColon()
{
    QFETCH(QString, address);
    QFETCH(int, port);

    QCOMPARE(int(ControlProtocol::parseServerAddress(address).port), port);
}

QTEST_GUILESS_MAIN(TestControlAddress)
#include "tst_controladdress.moc"
