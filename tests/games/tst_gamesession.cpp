/*
 * Tests GameSession against a fake streaming client that runs as a real child process and a
 * TestControlServer on loopback. init gives each test a fresh control server that answers a
 * CONNECT line with CONNECTED. It also builds a two-channel configuration pointing at that server
 * and sets environment variables that tell the fake client its mode and where to write its pid and
 * the termination requests it receives. Each test starts a session and reads the pid file through
 * clientPid to learn that the client is up. It then ends or refuses a game and waits, with
 * timeouts, for the session to report what it did and for the process and connection to be gone.
 */
#include "launcher/clientconfig.h"
#include "launcher/gamesession.h"
#include "testclock.h"
#include "testcontrolserver.h"

#include <QJsonArray>
#include <QtTest>
#include <csignal>
#include <memory>

namespace
{

// Upper bound in milliseconds for each timed wait on the child process and the control server, and
// for polling the pid file.
constexpr int waitMs = 20000;
// Path of the fake client binary, given as a compile-time definition; configure makes it the
// Moonlight path, and clientStarted is expected to report it.
const QString fakeClient = QStringLiteral(FAKE_CLIENT_PATH);

// How a game is ended in endingOneSideEndsTheOther: the client exits by itself, the control server
// drops the connection, the session is stopped for its game, or the session is ended as a whole.
enum class Ending { ClientExits, ServerCloses, Stopped, LauncherEnds };

} // namespace

// Registered so that Ending can be a column of QTest data rows and be read back with QFETCH.
Q_DECLARE_METATYPE(Ending)

// The game session on its own: the fake streaming client as a real child process and a
// loopback control server, without the launcher object or QML.
class TestGameSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void endingOneSideEndsTheOther_data();
    void endingOneSideEndsTheOther();
    void secondStartWhileRunningIsRefused();
    void clickWhileStartingIsRefused_data();
    void clickWhileStartingIsRefused();
    void chattyClientLogBoundedAndPrivate();

private:
    void configure(const QString &controlServer);
    // The started fake client's process id, once it is ready; 0 if it never got there.
    qint64 clientPid() const;
    // The termination requests the fake client received, one "SIGTERM" line each.
    QByteArray clientSignals() const;

    // Channel table and client path, rebuilt by configure before each test and handed to each
    // session with setConfiguration.
    ClientConfig m_config;
    // A new server is made for each test; assigning a new one in init destroys the previous test's
    // server.
    std::unique_ptr<TestControlServer> m_control;
    // Holds the pid and signal files the fake client writes and, in the log test, the client log;
    // it lives as long as the test object, so its paths stay the same from test to test.
    QTemporaryDir m_files;
};

void TestGameSession::init()
{
    m_control = std::make_unique<TestControlServer>();
    // Only a line starting with "CONNECT " gets a reply from this handler; DISCONNECT and any
    // other line get none.
    m_control->setLineHandler(
        [](TestControlServer::Connection &connection, const QByteArray &line) {
            if (line.startsWith("CONNECT "))
                connection.send("CONNECTED\n");
        });
    // A failed start fails the test here, since no session could connect without a listening
    // server.
    QVERIFY(m_control->start());
    configure(m_control->address());
    // Removing the previous test's files keeps clientPid from reading an old client's pid and
    // clientSignals from reporting old SIGTERM lines.
    QFile::remove(m_files.filePath("pid"));
    QFile::remove(m_files.filePath("signals"));
    // Default mode for every test; endingOneSideEndsTheOther overrides it per row before starting
    // the client.
    qputenv("FAKE_CLIENT_MODE", "run");
    qputenv("FAKE_CLIENT_PID_FILE", QFile::encodeName(m_files.filePath("pid")));
    qputenv("FAKE_CLIENT_SIGNAL_FILE", QFile::encodeName(m_files.filePath("signals")));
}

void TestGameSession::configure(const QString &controlServer)
{
    // Game 0 is alpha_tv with arguments "stream" and game 1 is beta_tv with "other", both on the
    // same control server; clientStarted is expected to carry the chosen channel's arguments.
    m_config.applyJson(QJsonObject{
        {"channels", QJsonArray{QJsonObject{{"twitchName", "alpha_tv"},
                                            {"moonlightArguments", QJsonArray{"stream"}},
                                            {"controlServer", controlServer}},
                                QJsonObject{{"twitchName", "beta_tv"},
                                            {"moonlightArguments", QJsonArray{"other"}},
                                            {"controlServer", controlServer}}}}});
    m_config.setMoonlightPath(fakeClient);
}

qint64 TestGameSession::clientPid() const
{
    QByteArray content;
    // Polls until the file's content ends in a newline, which marks the pid as completely written;
    // a partial number without it keeps the wait going.
    const bool ready = QTest::qWaitFor(
        [&] {
            QFile file(m_files.filePath("pid"));
            if (file.open(QIODevice::ReadOnly))
                content = file.readAll();
            return content.endsWith('\n');
        },
        waitMs);
    // For content "4321\n" this returns 4321; after waitMs with no newline it returns 0, so
    // callers' checks for a positive pid fail.
    return ready ? content.trimmed().toLongLong() : 0;
}

QByteArray TestGameSession::clientSignals() const
{
    QFile file(m_files.filePath("signals"));
    // A missing file reads as empty, which is what a client that got no termination request leaves
    // behind.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A client that writes 13 MB: the log keeps at most two files of 5 MiB, both readable by
// the owner only (also one an earlier launcher left readable by all), and a line
// repeated in a row is written once with a count.
void TestGameSession::chattyClientLogBoundedAndPrivate()
{
    const QString path = m_files.filePath("logs/moonlight-client.log");
    QVERIFY(QDir().mkpath(m_files.filePath("logs")));
    // Plants a log from an earlier run and makes it readable by others, so the checks below show
    // the session tightens a file it did not create.
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("=== an earlier game ===\n");
    earlier.close();
    QVERIFY(earlier.setPermissions(earlier.permissions() | QFileDevice::ReadOther));

    // With FAKE_CLIENT_CHATTER set, the fake client prints this many chatter lines; the checks
    // below expect a frame line numbered lines - 1 and an audio underrun line repeated lines - 1
    // more times.
    const int lines = 200000;
    qputenv("FAKE_CLIENT_CHATTER", QByteArray::number(lines));
    GameSession session;
    session.setConfiguration(m_config);
    session.setClientLogPath(path);
    session.start(0, true, QStringLiteral("alice"));
    // Waiting for the pid makes sure the client is running, and producing output, before it is
    // stopped.
    QVERIFY(clientPid() != 0);
    session.stop(0);
    // Unset here so that the clients of later tests are quiet.
    qunsetenv("FAKE_CLIENT_CHATTER");
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), waitMs);

    // Group and other read and write bits; neither log file may carry any of them.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    // The current file and its one rotated predecessor must both exist and stay within the limit.
    for (const QString &file : {path, path + ".1"}) {
        const QFileInfo info(file);
        QVERIFY2(info.exists(), qPrintable(file));
        QVERIFY(info.size() <= ClientLog::defaultMaxBytes);
        QCOMPARE(info.permissions() & others, QFileDevice::Permissions());
    }
    // The rotated file is within 100 bytes of the limit, so it was rotated only once it was full.
    QVERIFY(QFileInfo(path + ".1").size() > ClientLog::defaultMaxBytes - 100);
    // Only one rotated file is kept; a second would be named ".2".
    QVERIFY(!QFile::exists(path + ".2"));
    QFile log(path);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The last frame line survives in the current file, so rotation drops the oldest output, not
    // the newest.
    QVERIFY(text.contains(QByteArray("frame ") + QByteArray::number(lines - 1) + " decoded"));
    // The run ends with the underrun line written once and then its count; for 200000 lines the
    // count reads 199999.
    QVERIFY(text.endsWith("audio underrun, inserting silence\n(the line above was repeated " +
                          QByteArray::number(lines - 1) + " more times)\n"));
}

// Each row gives how the game ends, the fake client's mode and whether controlConnectionFailed
// must fire. Only the server closing counts as a broken connection; "ignore-term" rows keep the
// client alive after SIGTERM, so the session must wait out stopWaitMs before the client goes.
void TestGameSession::endingOneSideEndsTheOther_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QByteArray>("clientMode");
    QTest::addColumn<bool>("reportsBrokenConnection");

    // In this row the test ends the client by sending it SIGUSR1.
    QTest::newRow("client exits") << Ending::ClientExits << QByteArray("exit:0") << false;
    QTest::newRow("server closes") << Ending::ServerCloses << QByteArray("run") << true;
    QTest::newRow("server closes, client ignores termination")
        << Ending::ServerCloses << QByteArray("ignore-term") << true;
    QTest::newRow("stopped") << Ending::Stopped << QByteArray("run") << false;
    QTest::newRow("stopped, client ignores termination")
        << Ending::Stopped << QByteArray("ignore-term") << false;
    QTest::newRow("launcher ends") << Ending::LauncherEnds << QByteArray("run") << false;
    QTest::newRow("launcher ends, client ignores termination")
        << Ending::LauncherEnds << QByteArray("ignore-term") << false;
}

void TestGameSession::endingOneSideEndsTheOther()
{
    QFETCH(Ending, ending);
    QFETCH(QByteArray, clientMode);
    QFETCH(bool, reportsBrokenConnection);
    qputenv("FAKE_CLIENT_MODE", clientMode);
    // The session runs on the test clock, so its stop deadline passes only when the test advances
    // the clock.
    TestClock clock;
    GameSession session(clock);
    session.setConfiguration(m_config);
    QSignalSpy started(&session, &GameSession::clientStarted);
    QSignalSpy broken(&session, &GameSession::controlConnectionFailed);
    QSignalSpy stopped(&session, &GameSession::clientStopped);
    QSignalSpy idle(&session, &GameSession::idle);

    // clientStarted is expected synchronously from start, with the game number, the client path
    // and the channel's arguments.
    session.start(0, true, QStringLiteral("alice"));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.constFirst(), (QList<QVariant>{0, fakeClient, QStringList{"stream"}}));
    QCOMPARE(session.currentGameNo(), 0);
    // The CONNECT line arrives over the network, so it is waited for; it carries the username
    // given to start and the channel of game 0.
    QTRY_VERIFY_WITH_TIMEOUT(m_control->received().value(0).startsWith("CONNECT "), waitMs);
    QCOMPARE(m_control->received().constFirst(),
             QByteArray("CONNECT username=alice channel=alpha_tv\n"));
    const qint64 pid = clientPid();
    QVERIFY(pid > 0);

    switch (ending) {
    case Ending::ClientExits:
        // Ends the client from outside the session, so the session sees its child exit before it
        // has asked it to.
        QVERIFY(::kill(pid_t(pid), SIGUSR1) == 0);
        break;
    case Ending::ServerCloses:
        // Closes the server's side of the first connection, which must make the session stop the
        // client.
        m_control->connection(0).close();
        break;
    case Ending::Stopped:
        session.stop(0);
        break;
    case Ending::LauncherEnds:
        session.end();
        break;
    }

    if (ending != Ending::ClientExits) {
        // Asked first, whichever side ended the game; killed only once its time is up.
        QTRY_COMPARE_WITH_TIMEOUT(clientSignals(), QByteArray("SIGTERM\n"), waitMs);
        // A client that ignores SIGTERM is still alive here: the session still runs, and kill with
        // signal 0 succeeds only while the process exists.
        if (clientMode == "ignore-term") {
            QVERIFY(session.isRunning());
            QCOMPARE(::kill(pid_t(pid), 0), 0);
            // The goodbye goes out before the clock jumps past its deadline too.
            if (ending != Ending::ServerCloses)
                QTRY_VERIFY_WITH_TIMEOUT(m_control->received().value(0).endsWith("DISCONNECT\n"),
                                         waitMs);
            // Advancing the test clock by stopWaitMs brings the session's deadline, after which
            // the client is expected to be gone.
            clock.advance(session.stopWaitMs());
        }
    }
    // idle fires once; the checks after it show that no QProcess child is left and that the server
    // sees no open connection.
    QTRY_COMPARE_WITH_TIMEOUT(idle.count(), 1, waitMs);
    QVERIFY(session.isIdle());
    QVERIFY(!session.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(session.findChildren<QProcess *>().size(), 0, waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_control->openConnectionCount(), 0, waitMs);
    // A current game number of -1 means that no game is running.
    QCOMPARE(session.currentGameNo(), -1);
    // Only the ServerCloses rows expect controlConnectionFailed, and no row may report
    // clientStopped more than once.
    QCOMPARE(broken.count(), reportsBrokenConnection ? 1 : 0);
    QCOMPARE(stopped.count(), 1);
    // When the server closed the connection there is no one to say DISCONNECT to, so the goodbye
    // is checked only in the other cases.
    if (ending != Ending::ServerCloses)
        QVERIFY(m_control->received().constFirst().endsWith("DISCONNECT\n"));
    // A client that exited by itself must have received no termination request at all.
    QCOMPARE(clientSignals(), ending == Ending::ClientExits ? QByteArray() : "SIGTERM\n");
}

// A second start while a game runs emits nothing and spawns no second process; after stopping, a
// start with false as its second argument starts nothing either.
void TestGameSession::secondStartWhileRunningIsRefused()
{
    GameSession session;
    session.setConfiguration(m_config);
    QSignalSpy started(&session, &GameSession::clientStarted);
    session.start(0, true, QStringLiteral("alice"));
    session.start(0, true, QStringLiteral("alice"));
    QCOMPARE(started.count(), 1);
    QCOMPARE(session.findChildren<QProcess *>().size(), 1);

    session.stop(0);
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), waitMs);
    // With false as the second argument, no clientStarted follows and the session stays stopped.
    session.start(0, false, QStringLiteral("alice"));
    QCOMPARE(started.count(), 1);
    QVERIFY(!session.isRunning());
}

void TestGameSession::clickWhileStartingIsRefused_data()
{
    QTest::addColumn<int>("secondGameNo");

    // The nested click asks for the same game or for the other channel; both must be refused.
    QTest::newRow("same channel") << 0;
    QTest::newRow("other channel") << 1;
}

// A click that arrives while the first start is still under way, here from a slot that
// runs inside it, starts nothing.
void TestGameSession::clickWhileStartingIsRefused()
{
    QFETCH(int, secondGameNo);
    GameSession session;
    session.setConfiguration(m_config);
    QSignalSpy started(&session, &GameSession::clientStarted);
    QSignalSpy failed(&session, &GameSession::clientFailed);
    // Calls start again from inside the clientStarted emission, that is, before the first start
    // has returned.
    connect(&session, &GameSession::clientStarted, this,
            [&] { session.start(secondGameNo, true, QStringLiteral("alice")); });

    session.start(0, true, QStringLiteral("alice"));

    QCOMPARE(started.count(), 1);
    // The only clientStarted is for game 0, and the refused click reports no clientFailed either.
    QCOMPARE(started.constFirst().constFirst().toInt(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(session.currentGameNo(), 0);
    QCOMPARE(session.findChildren<QProcess *>().size(), 1);
    QVERIFY(clientPid() > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_control->received().value(0),
                              QByteArray("CONNECT username=alice channel=alpha_tv\n"), waitMs);
    // Only one connection ever reached the server, so the refused click did not connect either.
    QCOMPARE(m_control->connectionCount(), 1);

    session.stop(0);
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), waitMs);
}

QTEST_MAIN(TestGameSession)
#include "tst_gamesession.moc"
