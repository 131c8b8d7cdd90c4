/*
 * Tests how the launcher starts, stops and cleans up games, using GameFixture to build a logged-in
 * Vandrel against a simulated service site whose channel control servers listen on loopback. setUp
 * must run first: it starts the servers and site, logs in, points the launcher at the program in
 * fakeClient and, unless told not to, waits until every channel has been reported available or
 * unavailable. The client program is steered through environment variables that useClient sets
 * before each start. It reports back through files: its arguments, its pid once its signal
 * handlers are installed, and each termination request. Tests then check the emitted signals, the
 * captured log lines, the bytes received on the control connections and whether the process still
 * exists.
 */
#include "app/runend.h"
#include "launcher/credentialstore.h"
#include "launcher/gamesession.h"
#include "launcher/vandrel.h"
#include "logcapture.h"
#include "openedurls.h"
#include "testcontrolserver.h"
#include "testenvironment.h"
#include "testservicesite.h"

#include <QJsonArray>
#include <QSet>
#include <QtTest>
#include <csignal>
#include <memory>

namespace
{

// Comes from a preprocessor definition; tests compare it with the program name the launcher
// reports and link to it under other names.
const QString fakeClient = QStringLiteral(FAKE_CLIENT_PATH);
// Passed to the launcher as VANDREL_TWITCH_WEB_URL, so the chat URLs the tests expect can be built
// with popoutChat.
const QString twitchWebUrl = QStringLiteral("https://twitch.test");
// Upper bound for every polling wait below; a test that passes does not have to wait this long.
constexpr int waitMs = 20000;
// The stop wait the launcher is given where a test needs it to run out.
constexpr int shortWaitMs = 300;

// Channels of the simulated service; the numbers are the channel numbers. Every
// available channel has a control server of its own, so that each check asks Twitch only
// once per channel.
enum Channel {
    // Each value is also the channel's index in the "channels" array built in setUp, so the order
    // of the two must stay the same.
    Running = 0,      // the game most tests start
    Second = 1,       // another available channel
    Unavailable = 2,  // nothing listens
    // Served by goingAway, which is destroyed once the checks are done, so its check succeeds but
    // a later connect is refused.
    RefusedLater = 3, // answers the check, then stops listening
    // Its name, "bell\atv", holds a BEL character, and a start on it is expected to break the
    // control connection.
    ControlCharName = 4,
    // Configured with an empty control server address, so a start on it is refused.
    NoServer = 5,
};

// Holds a space, a shell variable, a glob, quotes, an '=' and an empty string, so any shell
// parsing or word splitting by the launcher would change what the client receives.
const QStringList runningArguments = {
    "stream", "10.1.2.3", "two words", "$HOME", "*", "'quoted'", "--app=Vandrel Desktop", ""};

QString popoutChat(const QString &channel)
{
    return twitchWebUrl + "/popout/" + channel + "/chat?popout=";
}

// Signal 0 sends nothing; kill only checks that the pid exists and may be signalled.
bool processAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

// One entry of the "channels" array; an empty controlServer string is kept as it is, which
// NoServer relies on.
QJsonObject channelJson(const QString &name, const QStringList &arguments,
                        const QString &controlServer)
{
    return {{"twitchName", name},
            {"moonlightArguments", QJsonArray::fromStringList(arguments)},
            {"controlServer", controlServer}};
}

// A logged-in launcher whose channels' control servers run on loopback, checked for
// availability, with the fake streaming client as its program.
class GameFixture
{
public:
    GameFixture()
    {
        // Answers the availability check and a member connect; any other line, such as DISCONNECT,
        // is only recorded.
        auto answer = [](TestControlServer::Connection &connection, const QByteArray &line) {
            if (line == "CHECK")
                connection.send("UP\n");
            else if (line.startsWith("CONNECT "))
                connection.send("CONNECTED\n");
        };
        // goingAway is reached through get() because it is held by unique_ptr so it can be
        // destroyed later.
        for (TestControlServer *server : {&control, &secondControl, &bellControl, goingAway.get()})
            server->setLineHandler(answer);
    }

    // Returns false on any failed step so each test can QVERIFY it; runChecks false leaves every
    // channel unreported, which the "before any report" row needs.
    bool setUp(bool runChecks = true)
    {
        // The servers must already listen, because their addresses are written into the
        // configuration below.
        if (!control.start() || !secondControl.start() || !bellControl.start() ||
            !goingAway->start() || !files.isValid())
            return false;
        // Both variables are set before the Vandrel is created in this method.
        qputenv("VANDREL_TWITCH_WEB_URL", twitchWebUrl.toUtf8());
        // Live-state searches after each check go nowhere instead of to the internet.
        qputenv("VANDREL_TWITCH_API_URL",
                "https://" + TestControlServer::refusedAddress().toUtf8());
        // Array order matches the Channel enum: alpha_tv is 0, zeta_tv is 5.
        const QJsonObject configuration{
            {"channels", QJsonArray{
                             channelJson("alpha_tv", runningArguments, control.address()),
                             channelJson("beta_tv", {"--second"}, secondControl.address()),
                             channelJson("gamma_tv", {}, TestControlServer::refusedAddress()),
                             channelJson("delta_tv", {"--refused"}, goingAway->address()),
                             channelJson("bell\atv", {"--bell"}, bellControl.address()),
                             channelJson("zeta_tv", {}, QString()),
                         }}};
        site = std::make_unique<TestServiceSite>(configuration);
        // Shares the credential store with the fixture, so RunEnd can later be given the same
        // store.
        vandrel = std::make_unique<Vandrel>(store);
        if (!site->start() || !site->logIn(*vandrel))
            return false;
        vandrel->setMoonligthClient(fakeClient);
        useClient(QStringLiteral("run"));
        // Short-circuits: with runChecks false, checkAvailability is never called and goingAway
        // stays alive.
        return !runChecks || checkAvailability();
    }

    // Prepares the next start of the fake client.
    void useClient(const QString &mode)
    {
        // QProcess hands its own environment to the child by default, so these values only affect
        // the next client started.
        qputenv("FAKE_CLIENT_MODE", mode.toUtf8());
        qputenv("FAKE_CLIENT_ARGS_FILE", QFile::encodeName(argumentsFile()));
        qputenv("FAKE_CLIENT_PID_FILE", QFile::encodeName(pidFile()));
        qputenv("FAKE_CLIENT_SIGNAL_FILE", QFile::encodeName(signalFile()));
        // Removing old files keeps clientPid and clientArguments from reading what an earlier
        // client wrote.
        QFile::remove(argumentsFile());
        QFile::remove(pidFile());
        QFile::remove(signalFile());
    }

    QString argumentsFile() const { return files.filePath("arguments"); }
    QString pidFile() const { return files.filePath("pid"); }
    // The client's termination requests, one "SIGTERM" line each.
    QString signalFile() const { return files.filePath("signals"); }

    // The id of the started fake client, once it is ready; 0 if it never got there.
    qint64 clientPid() const
    {
        QByteArray content;
        // Polls until the file ends with a newline. The client writes its pid after its handlers
        // and its arguments file, so a complete line means it is ready for signals and its
        // arguments can be read.
        const bool ready = QTest::qWaitFor(
            [&] {
                QFile file(pidFile());
                if (file.open(QIODevice::ReadOnly))
                    content = file.readAll();
                return content.endsWith('\n');
            },
            waitMs);
        // Returns 0 when the wait runs out, which every caller rejects with pid > 0.
        return ready ? content.trimmed().toLongLong() : 0;
    }

    QStringList clientArguments() const
    {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // "a\n\nb\n" splits into "a", "", "b", ""; removeLast drops only the last empty item, so
        // an empty argument survives, and an empty file gives an empty list.
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        lines.removeLast();
        return lines;
    }

    // The bytes of the control connections (those that announced a member), in order.
    QList<QByteArray> controlConnections() const
    {
        QList<QByteArray> result;
        // Keeps only entries that begin with a member connect; the availability check's connection
        // begins with CHECK and is skipped.
        for (const QByteArray &received : control.received()) {
            if (received.startsWith("CONNECT "))
                result.append(received);
        }
        return result;
    }

    bool waitForControlConnections(int count) const
    {
        return QTest::qWaitFor([&] { return controlConnections().size() >= count; }, waitMs);
    }

    TestControlServer::Connection *lastControlConnection()
    {
        // Searches from the newest connection backwards and returns nullptr if none began with
        // CONNECT; callers dereference the result, so they first wait with
        // waitForControlConnections.
        for (int i = control.connectionCount() - 1; i >= 0; --i) {
            if (control.connection(i).received().startsWith("CONNECT "))
                return &control.connection(i);
        }
        return nullptr;
    }

    // findChildren searches recursively, so a QProcess anywhere under the Vandrel is counted.
    int clientProcesses() const { return vandrel->findChildren<QProcess *>().size(); }

    TemporaryHome home;
    TestControlServer control;
    TestControlServer secondControl;
    TestControlServer bellControl;
    // Held by pointer so checkAvailability can destroy this server and make RefusedLater refuse
    // later connects.
    std::unique_ptr<TestControlServer> goingAway = std::make_unique<TestControlServer>();
    QTemporaryDir files;
    OpenedUrls opened;
    std::unique_ptr<TestServiceSite> site;
    std::shared_ptr<MemoryCredentialStore> store = std::make_shared<MemoryCredentialStore>();
    std::unique_ptr<Vandrel> vandrel;

private:
    bool checkAvailability()
    {
        // A set, so a channel reported twice or by both signals counts once; 6 is the number of
        // configured channels.
        QSet<int> reported;
        auto record = [&reported](int game_no) { reported.insert(game_no); };
        // Local connection context: its destruction on return disconnects the lambdas that hold a
        // reference to the local set.
        QObject context;
        QObject::connect(vandrel.get(), &Vandrel::controlConnectionAvailable, &context, record);
        QObject::connect(vandrel.get(), &Vandrel::controlConnectionUnavailable, &context, record);
        vandrel->runFirewallChecks();
        if (!QTest::qWaitFor([&] { return reported.size() == 6; }, waitMs))
            return false;
        // Only after every check has been answered, so RefusedLater still passed its check.
        goingAway.reset();
        return true;
    }
};

} // namespace

class TestGames : public QObject
{
    Q_OBJECT

private slots:
    void startIsRefused_data();
    void startIsRefused();
    void startRunsClientWithChannelArguments();
    void clientGivenAsCommand_data();
    void clientGivenAsCommand();
    void clientThatDoesNotStartIsReleased();
    void clientEndingByItselfClosesControlConnection_data();
    void clientEndingByItselfClosesControlConnection();
    void brokenControlConnectionStopsClient_data();
    void brokenControlConnectionStopsClient();
    void clientIgnoringTerminationIsKilled();
    void stopGameEndsRunningGame();
    void stopGameForAnotherChannelIsRefused();
    void newClientPathAffectsOnlyNextStart();
    void toggleChatOpensChatOfRunningGame();
    void runEndDuringGameStopsClientPolitely();
};

void TestGames::startIsRefused_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("runningGame");
    QTest::addColumn<int>("gameNo");

    // runningGame -1 means nothing is started before the refused start.
    QTest::newRow("before any report") << false << -1 << int(Running);
    QTest::newRow("reported unavailable") << true << -1 << int(Unavailable);
    QTest::newRow("no control server") << true << -1 << int(NoServer);
    // One past the last channel index.
    QTest::newRow("past the table") << true << -1 << 6;
    QTest::newRow("no channel") << true << -1 << -1;
    QTest::newRow("another game runs") << true << int(Running) << int(Second);
    QTest::newRow("same game runs") << true << int(Running) << int(Running);
}

void TestGames::startIsRefused()
{
    QFETCH(bool, checked);
    QFETCH(int, runningGame);
    QFETCH(int, gameNo);
    GameFixture fixture;
    QVERIFY(fixture.setUp(checked));
    qint64 runningPid = 0;
    if (runningGame >= 0) {
        // The pid and the control connection are awaited so the running game is fully set up
        // before the refused start.
        fixture.vandrel->startGame(runningGame);
        runningPid = fixture.clientPid();
        QVERIFY(runningPid > 0);
        QVERIFY(fixture.waitForControlConnections(1));
    }
    QSignalSpy started(fixture.vandrel.get(), &Vandrel::moonlightClientStarted);
    QSignalSpy failed(fixture.vandrel.get(), &Vandrel::moonlightClientFailed);
    // Drops the chat URL opened by the first start, so the check below sees only what the refused
    // start opened.
    fixture.opened.urls.clear();
    LogCapture log;

    // The checks right after this call expect the refusal to be logged before startGame returns.
    fixture.vandrel->startGame(gameNo);

    QCOMPARE(
        log.texts(),
        QStringList{QStringLiteral("Start game button %1 pressed, but is disabled").arg(gameNo)});
    QCOMPARE(started.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(fixture.opened.urls.isEmpty());
    QCOMPARE(fixture.clientProcesses(), runningGame >= 0 ? 1 : 0);
    if (runningGame >= 0) {
        QVERIFY(processAlive(runningPid));
        // The running game's connection must stay open with no DISCONNECT sent on it.
        QVERIFY(!fixture.lastControlConnection()->received().contains("DISCONNECT"));
        QVERIFY(fixture.lastControlConnection()->isOpen());
    }
}

void TestGames::startRunsClientWithChannelArguments()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    QSignalSpy started(fixture.vandrel.get(), &Vandrel::moonlightClientStarted);
    LogCapture log;

    fixture.vandrel->startGame(Running);

    // Read without waiting, so the started signal must be emitted before startGame returns.
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), fakeClient);
    QCOMPARE(started.at(0).at(1).toStringList(), runningArguments);
    QVERIFY(fixture.clientPid() > 0);
    // Each argument arrives whole and unchanged: no shell, no splitting.
    QCOMPARE(fixture.clientArguments(), runningArguments);
    QCOMPARE(fixture.opened.urls, QList<QUrl>{QUrl(popoutChat("alpha_tv"))});
    const QStringList lines = log.texts();
    const int startLine = lines.indexOf("Start game button 0 pressed, starting Moonlight");
    const int connectLine = lines.indexOf(QRegularExpression("^Connecting to Vandrel firewall.*"));
    const int startedLine = lines.indexOf("Successfully started Moonlight client");
    const int openLine = lines.indexOf("Opening url \"" + popoutChat("alpha_tv") + "\"");
    // Checking startLine >= 0 and a strict chain of '<' also rules out the -1 of any missing line.
    QVERIFY2(startLine >= 0 && startLine < connectLine && connectLine < startedLine &&
                 startedLine < openLine,
             qPrintable(lines.join('\n')));
    QVERIFY(fixture.waitForControlConnections(1));
    // The first member connect names the logged-in user and the channel.
    QCOMPARE(fixture.controlConnections().constFirst(),
             QByteArray("CONNECT username=alice channel=alpha_tv\n"));
}

void TestGames::clientGivenAsCommand_data()
{
    // %1 stands for the fake client, %2 for a folder with a space in its name that holds a
    // link to it.
    QTest::addColumn<QString>("client");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("leadingArguments");
    QTest::addColumn<QStringList>("receivedBeforeChannel");

    // An existing file is used as the program even when its path holds a space.
    QTest::newRow("existing path with a space") << "%2/fake"
                                                << "%2/fake" << QStringList() << QStringList();
    QTest::newRow("command with arguments")
        << "%1 --flag a"
        << "%1" << QStringList{"--flag", "a"} << QStringList{"--flag", "a"};
    QTest::newRow("quoted program and argument")
        << "\"%2/fake\" \"two words\""
        << "%2/fake" << QStringList{"two words"} << QStringList{"two words"};
    // env is the program; it passes "--flag" on to the client, so that is all the client receives
    // before the channel's arguments.
    QTest::newRow("program started by another")
        << "env %1 --flag"
        << "env" << QStringList{"%1", "--flag"} << QStringList{"--flag"};
}

// A client that is not an existing file is a command: its own arguments come first, the
// channel's follow, each whole.
void TestGames::clientGivenAsCommand()
{
    QFETCH(QString, client);
    QFETCH(QString, program);
    QFETCH(QStringList, leadingArguments);
    QFETCH(QStringList, receivedBeforeChannel);
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    // The space in the folder name tests that a path is not split.
    const QString folder = fixture.files.filePath("my client");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(fakeClient, folder + "/fake"));
    auto expand = [&](QString text) {
        return text.replace("%1", fakeClient).replace("%2", folder);
    };
    // Only the fake client's path can appear among the leading arguments, so only %1 is replaced
    // there.
    leadingArguments.replaceInStrings("%1", fakeClient);
    QSignalSpy started(fixture.vandrel.get(), &Vandrel::moonlightClientStarted);

    fixture.vandrel->setMoonligthClient(expand(client));
    fixture.vandrel->startGame(Running);

    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), expand(program));
    QCOMPARE(started.at(0).at(1).toStringList(), leadingArguments + runningArguments);
    QVERIFY(fixture.clientPid() > 0);
    QCOMPARE(fixture.clientArguments(), receivedBeforeChannel + runningArguments);
}

void TestGames::clientThatDoesNotStartIsReleased()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    const QString missing = fixture.files.filePath("no-such-client");
    fixture.vandrel->setMoonligthClient(missing);
    QSignalSpy started(fixture.vandrel.get(), &Vandrel::moonlightClientStarted);
    QSignalSpy failed(fixture.vandrel.get(), &Vandrel::moonlightClientFailed);
    QSignalSpy connectionFailed(fixture.vandrel.get(), &Vandrel::controlConnectionFailed);
    LogCapture log;

    fixture.vandrel->startGame(Running);

    // Read without waiting, so the failure signal must arrive before startGame returns, carrying
    // the path and the channel's arguments.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), missing);
    QCOMPARE(failed.at(0).at(1).toStringList(), runningArguments);
    QCOMPARE(started.count(), 0);
    QVERIFY(fixture.opened.urls.isEmpty());
    const LogCapture::Line failure{QtCriticalMsg,
                                   "Failed to start moonlight client QProcess::FailedToStart"};
    QVERIFY(std::any_of(log.lines().cbegin(), log.lines().cend(), [&](const auto &line) {
        return line.type == failure.type && line.text == failure.text;
    }));
    // A QTRY wait, so the process object may be removed only later.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);

    // The channel can be started again at once, on a fresh control connection.
    fixture.vandrel->setMoonligthClient(fakeClient);
    fixture.vandrel->startGame(Running);
    QCOMPARE(started.count(), 1);
    QVERIFY(fixture.waitForControlConnections(1));
    // Exactly one open connection means the failed attempt left no connection open besides the new
    // one.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.control.openConnectionCount(), 1, waitMs);
    QVERIFY(fixture.lastControlConnection()->isOpen());
    QVERIFY(!log.anyContains("already connected"));
    QCOMPARE(connectionFailed.count(), 0);
}

void TestGames::clientEndingByItselfClosesControlConnection_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("finishedLine");

    QTest::newRow("exit code 0")
        << "exit:0"
        << "Moonlight client at channel 0 finished with status QProcess::NormalExit "
           "and code 0";
    QTest::newRow("exit code 3")
        << "exit:3"
        << "Moonlight client at channel 0 finished with status QProcess::NormalExit "
           "and code 3";
    // A crash by abort is expected to be reported with the signal number as its code.
    QTest::newRow("crash") << "crash"
                           << "Moonlight client at channel 0 finished with status "
                              "QProcess::CrashExit and code " +
                                  QString::number(SIGABRT);
}

void TestGames::clientEndingByItselfClosesControlConnection()
{
    QFETCH(QString, mode);
    QFETCH(QString, finishedLine);
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    fixture.useClient(mode);
    QSignalSpy connectionFailed(fixture.vandrel.get(), &Vandrel::controlConnectionFailed);
    QSignalSpy failed(fixture.vandrel.get(), &Vandrel::moonlightClientFailed);
    QSignalSpy stopped(fixture.vandrel.get(), &Vandrel::moonlightClientStopped);
    fixture.vandrel->startGame(Running);
    const qint64 pid = fixture.clientPid();
    QVERIFY(pid > 0);
    QVERIFY(fixture.waitForControlConnections(1));
    // Created after the client is up, so only the lines from its end are counted.
    LogCapture log;

    // Safe to send: the pid file exists, so the client has installed its SIGUSR1 handler.
    QCOMPARE(::kill(pid_t(pid), SIGUSR1), 0);

    QTRY_COMPARE_WITH_TIMEOUT(log.count(finishedLine), 1, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.controlConnections().constFirst().endsWith("DISCONNECT\n"),
                             waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);
    // Checked again after all cleanup, to rule out a second report of the same end.
    QCOMPARE(log.count(finishedLine), 1);
    QCOMPARE(connectionFailed.count(), 0);
    QCOMPARE(failed.count(), 0);
    // The end of the game gives the game controller back to the launcher.
    QCOMPARE(stopped.count(), 1);
    fixture.opened.urls.clear();
    // With no game running, toggling the chat opens nothing.
    fixture.vandrel->toggleChat();
    QVERIFY(fixture.opened.urls.isEmpty());
}

void TestGames::brokenControlConnectionStopsClient_data()
{
    QTest::addColumn<int>("gameNo");
    QTest::addColumn<bool>("serverCloses");

    QTest::newRow("server closes during the game") << int(Running) << true;
    QTest::newRow("server refuses the connection") << int(RefusedLater) << false;
    QTest::newRow("channel name with a control character") << int(ControlCharName) << false;
}

// In the first row the test breaks the connection itself; in the others the connect is refused or
// fails on the control character without help.
void TestGames::brokenControlConnectionStopsClient()
{
    QFETCH(int, gameNo);
    QFETCH(bool, serverCloses);
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    QSignalSpy started(fixture.vandrel.get(), &Vandrel::moonlightClientStarted);
    QSignalSpy connectionFailed(fixture.vandrel.get(), &Vandrel::controlConnectionFailed);
    LogCapture log;

    fixture.vandrel->startGame(gameNo);
    QCOMPARE(started.count(), 1);
    qint64 pid = 0;
    if (serverCloses) {
        pid = fixture.clientPid();
        QVERIFY(pid > 0);
        QVERIFY(fixture.waitForControlConnections(1));
        // Closing from the server side breaks the launcher's connection while the client runs.
        fixture.lastControlConnection()->close();
    }

    QTRY_COMPARE_WITH_TIMEOUT(connectionFailed.count(), 1, waitMs);
    QVERIFY(log.contains(QStringLiteral("Moonlight client at channel %1 terminated due to broken "
                                        "control connection")
                             .arg(gameNo)));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);
    // The pid is known only in the row where the test waited for the client.
    if (pid > 0)
        QVERIFY(!processAlive(pid));
    // Stopped and waited for, not left to the process object's destructor.
    QVERIFY(!log.anyContains("Destroyed while process"));
    // A stop caused by a broken connection must not also be logged as the client finishing.
    QVERIFY(!log.anyContains("finished with status"));
    QCOMPARE(connectionFailed.count(), 1);
    fixture.opened.urls.clear();
    fixture.vandrel->toggleChat();
    QVERIFY(fixture.opened.urls.isEmpty());
}

void TestGames::clientIgnoringTerminationIsKilled()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    fixture.useClient("ignore-term");
    // Shortens the wait before the kill to shortWaitMs, because this client records SIGTERM but
    // keeps running.
    fixture.vandrel->findChild<GameSession *>()->setStopWaitMs(shortWaitMs);
    QSignalSpy connectionFailed(fixture.vandrel.get(), &Vandrel::controlConnectionFailed);
    fixture.vandrel->startGame(Running);
    const qint64 pid = fixture.clientPid();
    QVERIFY(pid > 0);
    QVERIFY(fixture.waitForControlConnections(1));

    fixture.lastControlConnection()->close();

    // The launcher waits its process wait for the client to end before it kills it.
    QTRY_COMPARE_WITH_TIMEOUT(connectionFailed.count(), 1, waitMs);
    // Only a kill can end this client, so this succeeds only once the stop wait has run out.
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);
}

void TestGames::stopGameEndsRunningGame()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    QSignalSpy connectionFailed(fixture.vandrel.get(), &Vandrel::controlConnectionFailed);
    fixture.vandrel->startGame(Running);
    const qint64 pid = fixture.clientPid();
    QVERIFY(pid > 0);
    QVERIFY(fixture.waitForControlConnections(1));
    LogCapture log;

    fixture.vandrel->stopGame(Running);

    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);
    const QStringList lines = log.texts();
    const int disconnectLine = lines.indexOf("Disconnecting from Vandrel firewall");
    const int stopLine = lines.indexOf("Stop game button 0 pressed");
    // The client re-raises SIGTERM with its default action, so its end is reported as a crash
    // whose code is SIGTERM.
    const int finishedLine =
        lines.indexOf(QStringLiteral("Moonlight client at channel 0 finished with status "
                                     "QProcess::CrashExit and code %1")
                          .arg(SIGTERM));
    // Requires the disconnect to be logged before the stop line, and the stop line before the
    // client's end.
    QVERIFY2(disconnectLine >= 0 && disconnectLine < stopLine && stopLine < finishedLine,
             qPrintable(lines.join('\n')));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.controlConnections().constFirst().endsWith("DISCONNECT\n"),
                             waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);
    QCOMPARE(connectionFailed.count(), 0);
}

void TestGames::stopGameForAnotherChannelIsRefused()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    fixture.vandrel->startGame(Running);
    const qint64 pid = fixture.clientPid();
    QVERIFY(pid > 0);
    QVERIFY(fixture.waitForControlConnections(1));
    LogCapture log;

    fixture.vandrel->stopGame(Second);

    // Exactly this one line: the refusal logs nothing else.
    QCOMPARE(log.texts(), QStringList{"Stop game button 1 pressed, but is disabled"});
    QVERIFY(processAlive(pid));
    QCOMPARE(fixture.clientProcesses(), 1);
    QVERIFY(fixture.lastControlConnection()->isOpen());
}

void TestGames::newClientPathAffectsOnlyNextStart()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    const QString otherClient = fixture.files.filePath("other-client");
    QVERIFY(QFile::link(fakeClient, otherClient));
    QSignalSpy started(fixture.vandrel.get(), &Vandrel::moonlightClientStarted);
    QSignalSpy connectionFailed(fixture.vandrel.get(), &Vandrel::controlConnectionFailed);
    fixture.vandrel->startGame(Running);
    const qint64 firstPid = fixture.clientPid();
    QVERIFY(firstPid > 0);
    LogCapture log;

    fixture.vandrel->setMoonligthClient(otherClient);

    // Changing the path only logs one line; the running process keeps the program it was started
    // with.
    QCOMPARE(log.texts(), QStringList{"Moonlight client path is set to \"" + otherClient + "\""});
    QVERIFY(processAlive(firstPid));
    QCOMPARE(fixture.clientProcesses(), 1);
    QCOMPARE(fixture.vandrel->findChildren<QProcess *>().constFirst()->program(), fakeClient);

    fixture.vandrel->stopGame(Running);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.clientProcesses(), 0, waitMs);
    // Clears the old pid file, so clientPid waits for the new client instead of returning the
    // first one's pid.
    fixture.useClient("run");
    fixture.vandrel->startGame(Running);
    // Two, because the spy has been recording since before the first start.
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.at(0).at(0).toString(), fakeClient);
    QCOMPARE(started.at(1).at(0).toString(), otherClient);
    QVERIFY(fixture.clientPid() > 0);
    QCOMPARE(connectionFailed.count(), 0);
}

void TestGames::toggleChatOpensChatOfRunningGame()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    fixture.vandrel->startGame(Second);
    QVERIFY(fixture.clientPid() > 0);
    fixture.opened.urls.clear();
    LogCapture log;

    // Calling it twice opens the same chat twice rather than closing it, and logs nothing.
    fixture.vandrel->toggleChat();
    fixture.vandrel->toggleChat();

    const QUrl chat(popoutChat("beta_tv"));
    QCOMPARE(fixture.opened.urls, (QList<QUrl>{chat, chat}));
    QVERIFY(log.texts().isEmpty());
}

// Quit, a termination request, the window's close and the end of the desktop session all
// end the event loop; what follows it ends the game as a lost connection does.
void TestGames::runEndDuringGameStopsClientPolitely()
{
    GameFixture fixture;
    QVERIFY(fixture.setUp());
    fixture.vandrel->startGame(Running);
    const qint64 pid = fixture.clientPid();
    QVERIFY(pid > 0);
    QVERIFY(fixture.waitForControlConnections(1));

    // RunEnd is given the launcher and the same credential store the fixture logged in with.
    RunEnd runEnd(*fixture.vandrel, *fixture.store);
    QSignalSpy finished(&runEnd, &RunEnd::finished);
    QVERIFY(runEnd.start());
    QVERIFY(finished.wait(waitMs));

    QCOMPARE(finished.count(), 1);
    QFile requests(fixture.signalFile());
    QVERIFY(requests.open(QIODevice::ReadOnly));
    // Exactly one line: the client was asked once to terminate, and it ended on that request.
    QCOMPARE(requests.readAll(), QByteArray("SIGTERM\n"));
    QVERIFY(!processAlive(pid));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.controlConnections().constFirst().endsWith("DISCONNECT\n"),
                             waitMs);
}

QTEST_MAIN(TestGames)
#include "tst_games.moc"
