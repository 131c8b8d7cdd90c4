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
    checker.checkTargets({address});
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

QTEST_GUILESS_MAIN(TestControlAddress)
#include "tst_controladdress.moc"
