/*
 * Drives a logged-in launcher against local control servers and a loopback Twitch API, and checks
 * what its availability checks report. Fixture builds the pieces in a fixed order: the API stub
 * first, so its URL is in the environment before the launcher exists; then the service site
 * carrying the channel list; then the launcher and its spies; and the login last, which starts the
 * first check. The tests wait for the launcher's FirewallChecker children to vanish as the sign
 * that every check has ended. They then compare the channels each signal reported, the lines the
 * servers received and the /helix/streams requests.
 */
#include "control/firewallchecker.h"
#include "launcher/channelboard.h"
#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"
#include "logcapture.h"
#include "testclock.h"
#include "testcontrolserver.h"
#include "testenvironment.h"
#include "testhttpsserver.h"
#include "testservicesite.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// Upper bound, in milliseconds, for every QTRY wait on an outcome; a wait ends as soon as its
// condition holds, so a large value only costs time when a test fails.
const int outcomeTimeout = 20000;
// Probe deadline for the TestClock test, which advances the clock to one millisecond short of it
// and then by one more, so any value of at least 1 keeps both steps meaningful.
const int probeDeadlineMs = 500;

// Lists /proc/self/fd, so it works on Linux only; used to see that the sockets of released probes
// are given back.
int openFileDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// Twitch login of channel game_no, e.g. 3 gives Vandrel_ch3; searchedChannels compares against its
// lower-case form.
QString channelName(int game_no)
{
    return QStringLiteral("Vandrel_ch%1").arg(game_no);
}

// A logged-in launcher whose six channels use the given control servers, with the
// Twitch API on loopback recording the live-state requests. The login runs the first
// check.
class Fixture
{
public:
    // Returns false at the first part that fails to start, leaving later members null, so a test
    // must QVERIFY the result before using vandrel or the spies. probeDeadlineMs defaults to 30000
    // ms, longer than outcomeTimeout, so with the system clock no deadline passes within a wait.
    // The login's result is returned as is.
    bool setUp(const QStringList &controlServers, int probeDeadlineMs = 30000,
               Clock &clock = Clock::system())
    {
        // Every request gets an empty data array, so no channel is ever live; only the recorded
        // requests matter to the tests.
        twitchApi.setHandler([](const TestHttpsServer::Request &) {
            TestHttpsServer::Response response;
            response.contentType = "application/json";
            response.body = "{\"data\":[]}";
            return response;
        });
        if (!twitchApi.start())
            return false;
        // Set before the Vandrel below is built, so the launcher is created with the loopback
        // address already in place.
        qputenv("VANDREL_TWITCH_API_URL", twitchApi.baseUrl().toUtf8());

        QJsonArray channels;
        // One channel per control server, in order, so game_no is the index into controlServers;
        // an empty address is passed through unchanged.
        for (int game_no = 0; game_no < controlServers.size(); ++game_no)
            channels.append(QJsonObject{{"twitchName", channelName(game_no)},
                                        {"moonlightArguments", QJsonArray{"stream"}},
                                        {"controlServer", controlServers.at(game_no)}});
        site = std::make_unique<TestServiceSite>(
            QJsonObject{{"twitch", QJsonObject{{"clientId", "id"}, {"secretKey", "key"}}},
                        {"channels", channels}});
        if (!site->start())
            return false;
        vandrel = std::make_unique<Vandrel>(std::make_shared<MemoryCredentialStore>(), clock);
        // Set before the login, so the first check already runs with this deadline.
        vandrel->findChild<ChannelBoard *>()->setProbeDeadlineMs(probeDeadlineMs);
        // Spies exist before logIn, so the reports of the login's own check are captured too.
        available =
            std::make_unique<QSignalSpy>(vandrel.get(), &Vandrel::controlConnectionAvailable);
        unavailable =
            std::make_unique<QSignalSpy>(vandrel.get(), &Vandrel::controlConnectionUnavailable);
        return site->logIn(*vandrel);
    }

    // Checks still running: each check in flight is a FirewallChecker child of the launcher, and
    // zero means every check has ended.
    int checkers() const { return vandrel->findChildren<FirewallChecker *>().size(); }
    // First argument of each emission, the game number, in emission order; duplicates are kept, so
    // a channel reported twice appears twice.
    QList<int> reported(const QSignalSpy &spy) const
    {
        QList<int> channels;
        for (const QList<QVariant> &arguments : spy)
            channels.append(arguments.first().toInt());
        return channels;
    }
    // The channels each streams request asked, in lower case as Helix's logins.
    QStringList searchedChannels() const
    {
        // allQueryItemValues takes every user_login item of one request, so one request for six
        // channels adds six names.
        QStringList names;
        for (const TestHttpsServer::Request &request : twitchApi.requests())
            if (request.path == QLatin1String("/helix/streams"))
                names.append(request.query.allQueryItemValues(QStringLiteral("user_login")));
        return names;
    }

    int streamsRequests() const
    {
        // Counts requests to /helix/streams whatever they asked; together with searchedChannels it
        // tells one request of six names from six requests of one.
        const QList<TestHttpsServer::Request> requests = twitchApi.requests();
        return int(std::count_if(requests.cbegin(), requests.cend(),
                                 [](const TestHttpsServer::Request &request) {
                                     return request.path == QLatin1String("/helix/streams");
                                 }));
    }

    // Members are destroyed in reverse order, so the spies and the launcher go first and the
    // temporary home last.
    TemporaryHome home;
    TestHttpsServer twitchApi;
    std::unique_ptr<TestServiceSite> site;
    std::unique_ptr<Vandrel> vandrel;
    std::unique_ptr<QSignalSpy> available;
    std::unique_ptr<QSignalSpy> unavailable;
};

} // namespace

// Each slot builds its own servers and Fixture, so no state passes from one test to the next.
class TestAvailability : public QObject
{
    Q_OBJECT

private slots:
    void sixWorkingServers();
    void mixedChannels();
    void silentServersAreReleasedByTheDeadline();
};

void TestAvailability::sixWorkingServers()
{
    std::vector<std::unique_ptr<TestControlServer>> servers;
    QStringList addresses;
    for (int game_no = 0; game_no < 6; ++game_no) {
        servers.push_back(std::make_unique<TestControlServer>());
        QVERIFY(servers.back()->start());
        // Answers UP to any line; the received() check below shows which line the launcher sends.
        servers.back()->setLineHandler([](TestControlServer::Connection &connection,
                                          const QByteArray &) { connection.send("UP\n"); });
        addresses << servers.back()->address();
    }
    Fixture fixture;
    QVERIFY(fixture.setUp(addresses));

    // Six reports, then no checker left, before any count is read.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.available->count(), 6, outcomeTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.checkers(), 0, outcomeTimeout);
    QList<int> reported = fixture.reported(*fixture.available);
    // Sorted because the six servers answer in no fixed order.
    std::sort(reported.begin(), reported.end());
    QCOMPARE(reported, QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(fixture.unavailable->count(), 0);
    // Exactly one line per server: a check sends one CHECK and sends nothing more after UP.
    for (const auto &server : servers)
        QCOMPARE(server->received(), QList<QByteArray>({"CHECK\n"}));

    // One live-state request for all six, whenever the servers answer.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.searchedChannels().size(), 6, outcomeTimeout);
    // Six names with one request means a single request carried all six channels.
    QCOMPARE(fixture.streamsRequests(), 1);
    QStringList searched = fixture.searchedChannels();
    searched.sort();
    QCOMPARE(searched, QStringList({channelName(0).toLower(), channelName(1).toLower(),
                                    channelName(2).toLower(), channelName(3).toLower(),
                                    channelName(4).toLower(), channelName(5).toLower()}));
}

// Six channels: 0 and 1 share one UP server, 2 has no address, 3 has a server answering
// MAINTENANCE, 4 an address that refuses connections, and 5 its own UP server.
void TestAvailability::mixedChannels()
{
    TestControlServer shared;
    TestControlServer down;
    TestControlServer up;
    for (TestControlServer *server : {&shared, &down, &up})
        QVERIFY(server->start());
    // Builds a handler that sends the same line whatever it receives.
    const auto answer = [](const QByteArray &line) {
        return [line](TestControlServer::Connection &connection, const QByteArray &) {
            connection.send(line);
        };
    };
    shared.setLineHandler(answer("UP\n"));
    down.setLineHandler(answer("MAINTENANCE\n"));
    up.setLineHandler(answer("UP\n"));
    Fixture fixture;
    QVERIFY(fixture.setUp({shared.address(), shared.address(), QString(), down.address(),
                           TestControlServer::refusedAddress(), up.address()}));

    LogCapture log;
    // No report has arrived yet, so channel 5 cannot start and the press is only logged.
    fixture.vandrel->startGame(5);
    QVERIFY(log.contains("Start game button 5 pressed, but is disabled"));
    // The signal comes before the entry is written: a start asked for from inside the
    // report is still refused.
    QObject::connect(fixture.vandrel.get(), &Vandrel::controlConnectionAvailable,
                     fixture.vandrel.get(), [&](int game_no) {
                         // The log is cleared before the reports arrive, so the single disabled
                         // line counted at the end is this press from inside the report.
                         if (game_no == 5)
                             fixture.vandrel->startGame(5);
                     });

    QSignalSpy checkedChanged(fixture.vandrel.get(), &Vandrel::checkedChannelsChanged);
    // Still empty here: no report has been handled before the spies below exist.
    QCOMPARE(fixture.vandrel->checkedChannels(), QVariantList());
    log.clear();
    QSignalSpy offline(fixture.vandrel.get(), &Vandrel::channelOffline);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.checkers(), 0, outcomeTimeout);
    // Every channel has had its first answer, whatever it was; only a first answer changes
    // the list.
    QCOMPARE(fixture.vandrel->checkedChannels(), (QVariantList{0, 1, 2, 3, 4, 5}));
    // Six changes for six first answers, although channels 0 and 1 share one probe.
    QCOMPARE(checkedChanged.count(), 6);

    const QList<int> available = fixture.reported(*fixture.available);
    QList<int> unavailable = fixture.reported(*fixture.unavailable);
    std::sort(unavailable.begin(), unavailable.end());
    // No address, MAINTENANCE and a refused connection each count as unavailable.
    QCOMPARE(unavailable, QList<int>({2, 3, 4}));
    QCOMPARE(available.count(5), 1);
    // The shared server is probed once; its report applies to both of its channels.
    QCOMPARE(shared.connectionCount(), 1);
    QCOMPARE(available.count(0), 1);
    QCOMPARE(available.count(1), 1);
    // Three available reports, one each for 0, 1 and 5, so neither shared channel is reported
    // twice.
    QCOMPARE(available.size(), 3);
    QCOMPARE(log.count("Start game button 5 pressed, but is disabled"), 1);

    // The login asks the live state of every channel in one request; an available
    // channel's report gets it too, from the request under way or from its answer.
    QTRY_COMPARE_WITH_TIMEOUT(offline.count(), 6 + available.size(), outcomeTimeout);
    QStringList searched = fixture.searchedChannels();
    searched.sort();
    QCOMPARE(searched, QStringList({channelName(0).toLower(), channelName(1).toLower(),
                                    channelName(2).toLower(), channelName(3).toLower(),
                                    channelName(4).toLower(), channelName(5).toLower()}));
    QCOMPARE(fixture.streamsRequests(), 1);
    // The unavailable channels stay disabled after all reports.
    for (int game_no : {2, 3, 4}) {
        fixture.vandrel->startGame(game_no);
        QVERIFY(log.contains(
            QStringLiteral("Start game button %1 pressed, but is disabled").arg(game_no)));
    }
}

// One server that never answers, shared by all six channels, and a TestClock, so the deadline
// passes only when the test advances it.
void TestAvailability::silentServersAreReleasedByTheDeadline()
{
    TestControlServer silent;
    QVERIFY(silent.start());
    TestClock clock;
    Fixture fixture;
    QVERIFY(fixture.setUp(QVector<QString>(6, silent.address()).toList(), probeDeadlineMs, clock));
    // Baseline taken once the fixture stands; the end allows up to two descriptors more than this.
    const int before = openFileDescriptors();

    // Overlapping checks (the login's and three more) each wait for the silent server,
    // beside one another; each check probes the server its six channels share once.
    const int checks = 4;
    // Starts at 1 because the login already ran the first check: three calls make four checks.
    for (int check = 1; check < checks; ++check)
        fixture.vandrel->runFirewallChecks();
    QCOMPARE(fixture.checkers(), checks);
    // Four connections: each check opens its own, but only one for all six channels.
    QTRY_COMPARE_WITH_TIMEOUT(silent.connectionCount(), checks, outcomeTimeout);
    QCOMPARE(fixture.unavailable->count(), 0);
    QCOMPARE(fixture.vandrel->checkedChannels(), QVariantList());

    // One millisecond short of the deadline, no check is released.
    clock.advance(probeDeadlineMs - 1);
    QCOMPARE(fixture.checkers(), checks);

    // After the probe deadline every probe counts as not available and is closed.
    clock.advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.checkers(), 0, outcomeTimeout);
    // 6 * 4 = 24: every check reports each of the six channels unavailable.
    QCOMPARE(fixture.unavailable->count(), 6 * checks);
    QCOMPARE(fixture.available->count(), 0);
    // A release by the deadline counts as a first answer, so every channel is now checked.
    QCOMPARE(fixture.vandrel->checkedChannels(), (QVariantList{0, 1, 2, 3, 4, 5}));
    // Released probes close their connections on the server side and give their descriptors back.
    QTRY_COMPARE_WITH_TIMEOUT(silent.openConnectionCount(), 0, outcomeTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(openFileDescriptors() <= before + 2, outcomeTimeout);
}

QTEST_MAIN(TestAvailability)
#include "tst_availability.moc"
