/*
 * Tests FirewallChecker against local TestControlServer instances. Each probe sends "CHECK\n" and
 * judges the first line that comes back: only "UP", after trimming and compared case-sensitively,
 * counts as available. CheckerEvents records targetAvailable, targetUnavailable and
 * allTargetsChecked in the order they are emitted, and LogCapture checks the log text. Where a
 * TestClock is passed to the checker, the probe deadline runs on that clock, so a silent server is
 * released only when the test advances it, after the server already holds the question. Other
 * tests cover several targets, a shared or duplicated address, an empty list, descriptor and
 * memory bounds, and an endless line.
 */
#include "control/firewallchecker.h"
#include "logcapture.h"
#include "testclock.h"
#include "testcontrolserver.h"
#include "testenvironment.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

namespace
{

// Upper bound in milliseconds for every QTRY wait; a passing test ends far sooner, so this only
// sets how long a failing wait takes to report.
const int outcomeTimeout = 20000;

// The checker's reports in the order they were emitted, and the channel numbers each named.
class CheckerEvents
{
public:
    // The checker is the context object of each connection, so the lambdas are disconnected when
    // the checker is destroyed, which matters where the checker removes itself through
    // deleteLater.
    explicit CheckerEvents(FirewallChecker &checker)
    {
        QObject::connect(&checker, &FirewallChecker::targetAvailable, &checker,
                         [this](const QString &target, const QList<int> &gameNos) {
                             events << "available " + target;
                             // Only the two target signals append to numbers, so numbers[i]
                             // belongs to events[i] for every entry before "all checked";
                             // sixTargetsReportEachThenAllChecked looks reports up this way.
                             numbers.append(gameNos);
                         });
        QObject::connect(&checker, &FirewallChecker::targetUnavailable, &checker,
                         [this](const QString &target, const QList<int> &gameNos) {
                             events << "unavailable " + target;
                             numbers.append(gameNos);
                         });
        QObject::connect(&checker, &FirewallChecker::allTargetsChecked, &checker,
                         [this] { events << QStringLiteral("all checked"); });
    }

    // One entry per signal: "available <target>", "unavailable <target>" or "all checked".
    QStringList events;
    QList<QList<int>> numbers;
};

// Each address stands for the channel of its position.
QList<FirewallChecker::Target> numbered(const QStringList &addresses)
{
    QList<FirewallChecker::Target> targets;
    // The size is read before the append, so {"a", "b"} becomes {{"a", {0}}, {"b", {1}}}.
    for (const QString &address : addresses)
        targets.append({address, {int(targets.size())}});
    return targets;
}

void answerCheckWith(TestControlServer &server, const QByteArray &answer)
{
    // The received line is ignored, so the server sends the answer once for each line a connection
    // sends it.
    server.setLineHandler([answer](TestControlServer::Connection &connection, const QByteArray &) {
        connection.send(answer);
    });
}

int openFileDescriptors()
{
    // Counts the entries under /proc/self/fd, so it works only where that directory exists;
    // QDir::System is needed so that entries for sockets are counted too.
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

} // namespace

class TestFirewallChecker : public QObject
{
    Q_OBJECT

private slots:
    void probeOutcomes_data();
    void probeOutcomes();
    void sixTargetsReportEachThenAllChecked();
    void sharedAddressIsProbedOnceForAllItsChannels();
    void duplicatedTargetIsProbedTwice();
    void emptyListEmitsNothing();
    void deadlineReleasesSilentProbe();
    void repeatedChecksOfSilentServerKeepDescriptorsBounded();
    void endlessLineIsCutOff();
    void cleanupTestCase();
};

void TestFirewallChecker::probeOutcomes_data()
{
    QTest::addColumn<bool>("listening");
    // The answer is sent whole, so several lines or a partial line arrive together.
    QTest::addColumn<QByteArray>("answer"); // sent on the server's first received line
    QTest::addColumn<bool>("closeAfterAnswer");
    QTest::addColumn<QString>("logLine"); // %1 stands for the quoted target
    QTest::addColumn<bool>("available");

    const QString up = QStringLiteral("FirewallChecker: Target %1 reported to be UP");
    const QString down = QStringLiteral("FirewallChecker: Target %1 reported to be DOWN");
    const QString closed = QStringLiteral("FirewallChecker: An error "
                                          "QAbstractSocket::RemoteHostClosedError occured while "
                                          "connecting to %1");
    // The first four rows show that a trailing carriage return, surrounding spaces and a close
    // right after the answer still count as UP.
    QTest::newRow("UP") << true << QByteArray("UP\n") << false << up << true;
    QTest::newRow("UP with carriage return") << true << QByteArray("UP\r\n") << false << up << true;
    QTest::newRow("UP padded") << true << QByteArray(" UP \n") << false << up << true;
    QTest::newRow("UP then close at once") << true << QByteArray("UP\n") << true << up << true;
    // Any other first line, even one that differs only in case or has extra characters, is DOWN;
    // "greeting first" shows that a later "UP" is never read.
    QTest::newRow("lower case") << true << QByteArray("up\n") << false << down << false;
    QTest::newRow("capitalised") << true << QByteArray("Up\n") << false << down << false;
    QTest::newRow("UP with more") << true << QByteArray("UPX\n") << false << down << false;
    QTest::newRow("empty line") << true << QByteArray("\n") << false << down << false;
    QTest::newRow("greeting first") << true << QByteArray("HELLO\nUP\n") << false << down << false;
    const QString tooLong =
        QStringLiteral("FirewallChecker: Target %1 sent no line break within 4096 bytes");
    // 4093 spaces plus "UP\n" make 4096 bytes, so the line feed is the 4096th byte and the line is
    // accepted; 4094 spaces make 4097 bytes and the probe fails with the tooLong log line.
    QTest::newRow("UP padded to the line limit") << true << QByteArray(4093, ' ') + "UP\n"
                                                 << false << up << true;
    QTest::newRow("UP padded past the line limit") << true << QByteArray(4094, ' ') + "UP\n"
                                                   << false << tooLong << false;
    // "UP" without a line feed, followed by a close, is reported as the close error: a partial
    // line at the end of the stream is not taken as an answer.
    QTest::newRow("UP without line feed, closed")
        << true << QByteArray("UP") << true << closed << false;
    QTest::newRow("closed without a line") << true << QByteArray() << true << closed << false;
    // The server keeps the connection open without answering; the test advances the clock past the
    // 2000 ms deadline set on the checker.
    QTest::newRow("silent") << true << QByteArray() << false
                            << QStringLiteral(
                                   "FirewallChecker: Target %1 gave no answer within 2000 ms")
                            << false;
    // listening false makes the probe use refusedAddress, so the connect attempt fails.
    QTest::newRow("refused") << false << QByteArray() << false
                             << QStringLiteral("FirewallChecker: An error "
                                               "QAbstractSocket::ConnectionRefusedError occured "
                                               "while connecting to %1")
                             << false;
}

void TestFirewallChecker::probeOutcomes()
{
    QFETCH(bool, listening);
    QFETCH(QByteArray, answer);
    QFETCH(bool, closeAfterAnswer);
    QFETCH(QString, logLine);
    QFETCH(bool, available);

    TestControlServer server;
    QVERIFY(server.start());
    // The handler captures copies of the row's values and runs for each line the server receives.
    server.setLineHandler([=](TestControlServer::Connection &connection, const QByteArray &) {
        connection.send(answer);
        if (closeAfterAnswer)
            connection.close();
    });
    const QString target = listening ? server.address() : TestControlServer::refusedAddress();

    LogCapture log;
    TestClock clock;
    FirewallChecker checker(clock);
    // 2000 ms matches the time named in the "silent" row's log line.
    checker.setProbeDeadlineMs(2000);
    CheckerEvents events(checker);
    checker.checkTargets(numbered({target}));
    // A silent server is left by the deadline, once it holds the question.
    if (listening && answer.isEmpty() && !closeAfterAnswer) {
        // Waiting until the server holds "CHECK\n" makes the clock advance measure the wait for an
        // answer, not for the connection.
        QTRY_COMPARE_WITH_TIMEOUT(server.received().size(), 1, outcomeTimeout);
        QVERIFY(events.events.isEmpty());
        // Advancing by exactly the deadline is enough to release the probe.
        clock.advance(2000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(events.events.contains("all checked"), outcomeTimeout);
    // A late close or error of the released probe must not report the target again.
    QTest::qWait(200);

    const QString report = (available ? "available " : "unavailable ") + target;
    // Exactly one report, followed by "all checked", for the single target on channel 0.
    QCOMPARE(events.events, QStringList({report, QStringLiteral("all checked")}));
    QCOMPARE(events.numbers, QList<QList<int>>({{0}}));
    // The log names the target in double quotes; on failure the whole captured log is printed.
    QVERIFY2(log.contains(logLine.arg('"' + target + '"')), qPrintable(log.texts().join('\n')));
    QVERIFY(log.contains(
        QStringLiteral("FirewallChecker: Checking availability of target \"%1\"").arg(target)));
    if (listening) {
        // One "CHECK\n" per probe, even when the server closes or answers wrongly.
        QCOMPARE(server.received(), QList<QByteArray>({"CHECK\n"}));
        QVERIFY(log.contains(QStringLiteral("FirewallChecker: Connection to \"%1\" eastablished, "
                                            "waiting for status")
                                 .arg(target)));
        // The probe is closed once its outcome is known, whatever the server does.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
    }
}

void TestFirewallChecker::sixTargetsReportEachThenAllChecked()
{
    // The servers stay alive in the vector for the whole test, so every probe finds its server.
    std::vector<std::unique_ptr<TestControlServer>> servers;
    QStringList targets;
    for (int i = 0; i < 6; ++i) {
        servers.push_back(std::make_unique<TestControlServer>());
        QVERIFY(servers.back()->start());
        // Only the fourth server (index 3) answers DOWN.
        answerCheckWith(*servers.back(), i == 3 ? "DOWN\n" : "UP\n");
        targets << servers.back()->address();
    }

    FirewallChecker checker;
    CheckerEvents events(checker);
    checker.checkTargets(numbered(targets));
    QTRY_VERIFY_WITH_TIMEOUT(events.events.contains("all checked"), outcomeTimeout);
    QTest::qWait(200);

    // Six reports plus "all checked"; the order of the reports is not checked, only that "all
    // checked" comes last.
    QCOMPARE(events.events.size(), 7);
    QCOMPARE(events.events.last(), QStringLiteral("all checked"));
    for (int i = 0; i < 6; ++i) {
        const QString expected = (i == 3 ? "unavailable " : "available ") + targets.at(i);
        QCOMPARE(events.events.count(expected), 1);
        // Each report carries the channel of its position in the target list.
        QCOMPARE(events.numbers.at(events.events.indexOf(expected)), QList<int>{i});
        QCOMPARE(servers.at(i)->received(), QList<QByteArray>({"CHECK\n"}));
    }
}

void TestFirewallChecker::sharedAddressIsProbedOnceForAllItsChannels()
{
    TestControlServer server;
    QVERIFY(server.start());
    answerCheckWith(server, "UP\n");

    FirewallChecker checker;
    CheckerEvents events(checker);
    // One target named with two channels: it is probed once, and the single report lists both
    // channels.
    checker.checkTargets({{server.address(), {1, 4}}});
    const QStringList expected = {"available " + server.address(), "all checked"};
    QTRY_COMPARE_WITH_TIMEOUT(events.events, expected, outcomeTimeout);
    QCOMPARE(events.numbers, QList<QList<int>>({{1, 4}}));
    QCOMPARE(server.received(), QList<QByteArray>({"CHECK\n"}));
}

void TestFirewallChecker::duplicatedTargetIsProbedTwice()
{
    TestControlServer server;
    QVERIFY(server.start());
    answerCheckWith(server, "UP\n");

    FirewallChecker checker;
    CheckerEvents events(checker);
    checker.checkTargets(numbered({server.address(), server.address()}));
    // Each probe reports its own channel; the check ends after the second.
    const QString report = "available " + server.address();
    const QStringList expected = {report, report, "all checked"};
    QTRY_COMPARE_WITH_TIMEOUT(events.events, expected, outcomeTimeout);
    // Sorted because the test does not fix which of the two probes reports first.
    std::sort(events.numbers.begin(), events.numbers.end());
    QCOMPARE(events.numbers, QList<QList<int>>({{0}, {1}}));
    QCOMPARE(server.received(), QList<QByteArray>({"CHECK\n", "CHECK\n"}));
}

void TestFirewallChecker::emptyListEmitsNothing()
{
    FirewallChecker checker;
    CheckerEvents events(checker);
    // An empty list produces no signal at all, not even allTargetsChecked.
    checker.checkTargets({});
    QTest::qWait(200);
    QVERIFY(events.events.isEmpty());
    // The checker created no child objects for an empty list.
    QVERIFY(checker.children().isEmpty());
}

void TestFirewallChecker::deadlineReleasesSilentProbe()
{
    TestControlServer silent;
    TestControlServer answering;
    QVERIFY(silent.start());
    QVERIFY(answering.start());
    answerCheckWith(answering, "UP\n");

    TestClock clock;
    // The QPointer turns null once deleteLater has run, which is how the test sees the check end.
    QPointer<FirewallChecker> checker = new FirewallChecker(clock);
    checker->setProbeDeadlineMs(1500);
    connect(checker, &FirewallChecker::allTargetsChecked, checker, &QObject::deleteLater);
    CheckerEvents events(*checker);
    checker->checkTargets(numbered({silent.address(), answering.address()}));

    // First the answering server's report, then proof that the silent server holds the question,
    // before the clock moves.
    QTRY_COMPARE_WITH_TIMEOUT(events.events.size(), 1, outcomeTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(silent.received().size(), 1, outcomeTimeout);
    // One millisecond short of the 1500 ms deadline the check is still open.
    clock.advance(1499);
    QVERIFY(!checker.isNull());
    // The last millisecond reaches the deadline, which releases the silent probe and ends the
    // check.
    clock.advance(1);
    QTRY_VERIFY_WITH_TIMEOUT(checker.isNull(), outcomeTimeout);
    const QStringList expected = {"available " + answering.address(),
                                  "unavailable " + silent.address(), "all checked"};
    // The silent target is reported after the answering one, and "all checked" comes only after
    // both.
    QCOMPARE(events.events, expected);
    QCOMPARE(silent.received(), QList<QByteArray>({"CHECK\n"}));
    QTRY_COMPARE_WITH_TIMEOUT(silent.openConnectionCount(), 0, outcomeTimeout);
}

void TestFirewallChecker::repeatedChecksOfSilentServerKeepDescriptorsBounded()
{
    TestControlServer silent;
    QVERIFY(silent.start());
    // Taken after the server has started, so its own descriptors are part of the baseline.
    const int before = openFileDescriptors();

    TestClock clock;
    for (int round = 0; round < 30; ++round) {
        QPointer<FirewallChecker> checker = new FirewallChecker(clock);
        checker->setProbeDeadlineMs(50);
        connect(checker, &FirewallChecker::allTargetsChecked, checker, &QObject::deleteLater);
        checker->checkTargets(numbered({silent.address()}));
        // connectionCount counts every connection ever accepted, so round + 1 means this round's
        // probe has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(silent.connectionCount(), round + 1, outcomeTimeout);
        clock.advance(50);
        QTRY_VERIFY_WITH_TIMEOUT(checker.isNull(), outcomeTimeout);
    }

    QTRY_COMPARE_WITH_TIMEOUT(silent.connectionCount(), 30, outcomeTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(silent.openConnectionCount(), 0, outcomeTimeout);
    // The count may end up at most two above the baseline after thirty released probes.
    QTRY_VERIFY_WITH_TIMEOUT(openFileDescriptors() <= before + 2, outcomeTimeout);
}

void TestFirewallChecker::endlessLineIsCutOff()
{
    TestControlServer server;
    QVERIFY(server.start());
    server.setLineHandler(
        [](TestControlServer::Connection &connection, const QByteArray &) { connection.flood(); });

    LogCapture log;
    FirewallChecker checker;
    CheckerEvents events(checker);
    checker.checkTargets(numbered({server.address()}));

    const QStringList expected = {"unavailable " + server.address(), "all checked"};
    QTRY_COMPARE_WITH_TIMEOUT(events.events, expected, outcomeTimeout);
    QVERIFY(log.contains(
        QStringLiteral("FirewallChecker: Target \"%1\" sent no line break within 4096 bytes")
            .arg(server.address())));
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnectionCount(), 0, outcomeTimeout);
}

// The endless line above was cut off long before it could fill the memory.
void TestFirewallChecker::cleanupTestCase()
{
    // Peak resident memory of the whole test process, so it covers every test before this one.
    const qint64 peak = TestEnvironment::peakResidentBytes();
    QVERIFY(peak > 0);
    // A bound of 200 MiB; on failure the measured peak is printed.
    QVERIFY2(peak < 200 * 1024 * 1024, qPrintable(QString::number(peak)));
}

QTEST_GUILESS_MAIN(TestFirewallChecker)
#include "tst_firewallchecker.moc"
