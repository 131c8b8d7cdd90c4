/*
 * Checks ChannelListModel, the list model a ChannelBoard keeps, against its configuration, probe
 * answers and Twitch live-state reports. Each test builds a ChannelBoard directly, or a whole
 * launcher in one case, inside a TemporaryHome, and uses a FakeTwitch where live state is
 * involved. QAbstractItemModelTester watches the model's signals for consistency, while ChangeLog
 * records which rows and roles each dataChanged names. Probe tests run rounds of availability
 * checks and wait for the FirewallChecker children to vanish between rounds. Live-state tests call
 * checkLiveState and wait for pictureReceived or liveStateUnknown before reading the roles.
 */
#include "control/firewallchecker.h"
#include "core/clock.h"
#include "faketwitch.h"
#include "launcher/channelboard.h"
#include "launcher/channellistmodel.h"
#include "launcher/clientconfig.h"
#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"
#include "testclock.h"
#include "testcontrolserver.h"
#include "testenvironment.h"
#include "twitch/twitchclient.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace
{

// Milliseconds for each QTRY wait; the waits end as soon as their condition holds.
constexpr int timeout = 20000;

using Role = ChannelListModel::Role;

// How a live-state answer fails.
enum class Failure { Timeout, ServerError, NotJson, NoData, TooLarge, Redirect };

// One channel per entry, named Vandrel_ch plus its index, so row i gets controlServers[i]; an
// empty entry gives a channel with an empty address.
ClientConfig configWith(const QStringList &controlServers)
{
    QJsonArray channels;
    for (int gameNo = 0; gameNo < controlServers.size(); ++gameNo)
        channels.append(QJsonObject{{"twitchName", QStringLiteral("Vandrel_ch%1").arg(gameNo)},
                                    {"controlServer", controlServers.at(gameNo)}});
    ClientConfig config;
    config.applyJson(QJsonObject{{"channels", channels}});
    return config;
}

// Reads one role of a row through the model's public data(), as a view would.
QVariant roleOf(const ChannelListModel &model, int row, Role role)
{
    return model.data(model.index(row), role);
}

// Each dataChanged as "row: role role ...", the roles by name.
class ChangeLog
{
public:
    // The connection is tied to the model, not to the log. Role names are sorted, so a line does
    // not depend on the order the model lists them, and a range of rows gives one line per row:
    // rows 0 to 1 with roles checked and available give "0: available checked" and "1: available
    // checked".
    explicit ChangeLog(ChannelListModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                         [this, &model](const QModelIndex &first, const QModelIndex &last,
                                        const QVector<int> &roles) {
                             QStringList names;
                             for (int role : roles)
                                 names.append(QString::fromLatin1(model.roleNames().value(role)));
                             names.sort();
                             for (int row = first.row(); row <= last.row(); ++row)
                                 changes.append(QStringLiteral("%1: %2").arg(row).arg(
                                     names.join(QLatin1Char(' '))));
                         });
    }

    // Appended in emission order; tests clear it to start afresh.
    QStringList changes;
};

} // namespace

// Lets Failure serve as a QTest data column.
Q_DECLARE_METATYPE(Failure)

class TestChannelListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheConfiguration();
    void launcherOffersItsModelToScripts();
    void probeAnswersChangeTheirRows_data();
    void probeAnswersChangeTheirRows();
    void liveStateReportChangesItsRow_data();
    void liveStateReportChangesItsRow();
    void failedLiveStateAnswerKeepsTheTiles_data();
    void failedLiveStateAnswerKeepsTheTiles();
};

// Without a configuration the model shows six built-in channels in their first state;
// setConfiguration replaces the rows with a reset.
void TestChannelListModel::rowsFollowTheConfiguration()
{
    TemporaryHome home;
    ChannelBoard board(Clock::system());
    ChannelListModel &model = *board.model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The built-in channels until a login delivers others.
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(roleOf(model, 0, Role::NameRole).toString(), QStringLiteral("Vandrel_TV"));
    QCOMPARE(roleOf(model, 5, Role::NameRole).toString(), QStringLiteral("Vandrel_ns"));
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(roleOf(model, row, Role::GameNoRole).toInt(), row);
        QCOMPARE(roleOf(model, row, Role::ControlAnswerRole).toInt(), ChannelListModel::Unknown);
        QVERIFY(!roleOf(model, row, Role::CheckedRole).toBool());
        QVERIFY(!roleOf(model, row, Role::LiveStateKnownRole).toBool());
        QCOMPARE(roleOf(model, row, Role::PictureRevisionRole).toInt(), 0);
    }

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy count(&model, &ChannelListModel::countChanged);
    board.setConfiguration(configWith({"a:1", "b:2", "c:3"}));
    // A new configuration resets the model instead of inserting or removing rows, and count
    // follows it with one signal.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(count.count(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.property("count").toInt(), 3);
    QCOMPARE(roleOf(model, 2, Role::NameRole).toString(), QStringLiteral("Vandrel_ch2"));
    const QHash<int, QByteArray> names = model.roleNames();
    // Every role name that scripts may bind to must be listed by roleNames.
    for (const char *name : {"name", "available", "checked", "live", "liveStateKnown", "gameTitle",
                             "pictureRevision", "controlAnswer", "gameNo"})
        QVERIFY2(names.values().contains(name), name);
}

// The channels property hands scripts the same object that channels() returns, with the six
// built-in rows.
void TestChannelListModel::launcherOffersItsModelToScripts()
{
    TemporaryHome home;
    Vandrel vandrel(std::make_shared<MemoryCredentialStore>());
    const QVariant channels = vandrel.property("channels");
    QVERIFY(channels.isValid());
    QCOMPARE(channels.value<QObject *>(), vandrel.channels());
    QCOMPARE(vandrel.channels()->rowCount(), 6);
}

void TestChannelListModel::probeAnswersChangeTheirRows_data()
{
    QTest::addColumn<QList<QByteArray>>("answers"); // per round, of the servers 0 and 1
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QList<int>>("controlAnswers"); // of channels 0..3 after the last round

    using M = ChannelListModel;
    // Channels 0 and 2 share server 0; channel 1 has server 1; channel 3 none.
    QTest::newRow("first answers")
        << QList<QByteArray>{"UP\n", "DOWN\n"}
        << QStringList{"0: available checked controlAnswer", "1: checked controlAnswer",
                       "2: available checked controlAnswer", "3: checked controlAnswer"}
        << QList<int>{M::Available, M::Unavailable, M::Available, M::Unavailable};
    // Two rounds: first both servers answer UP, then server 0 answers DOWN and server 1 UP. In
    // round two only channels 0 and 2, on server 0, change, and without checked, which changes
    // only on a first answer; channel 1 stays available and logs nothing; channel 3 has no server
    // and is unavailable from round one on.
    QTest::newRow("up, then down")
        << QList<QByteArray>{"UP\n", "UP\n", "DOWN\n", "UP\n"}
        << QStringList{"0: available checked controlAnswer", "1: available checked controlAnswer",
                       "2: available checked controlAnswer", "3: checked controlAnswer",
                       "0: available controlAnswer",         "2: available controlAnswer"}
        << QList<int>{M::Unavailable, M::Available, M::Unavailable, M::Unavailable};
}

void TestChannelListModel::probeAnswersChangeTheirRows()
{
    // Each round queues one answer per server, runs a check and waits for every checker to end, so
    // each server's handler takes the answer of its own round.
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QStringList, changes);
    QFETCH(QList<int>, controlAnswers);

    TemporaryHome home;
    // Takes the searches an available channel starts.
    FakeTwitch twitch;
    QVERIFY(twitch.start());
    TestControlServer servers[2];
    // Holds the answer server i gives in the current round; the handler removes it as it sends it.
    QList<QByteArray> pending[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(servers[i].start());
        servers[i].setLineHandler(
            [&pending, i](TestControlServer::Connection &connection, const QByteArray &) {
                connection.send(pending[i].takeFirst());
            });
    }
    ChannelBoard board(Clock::system());
    board.setConfiguration(
        configWith({servers[0].address(), servers[1].address(), servers[0].address(), {}}));
    ChannelListModel &model = *board.model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ChangeLog log(model);

    for (int round = 0; round < answers.size() / 2; ++round) {
        pending[0] = {answers.at(2 * round)};
        pending[1] = {answers.at(2 * round + 1)};
        board.runAvailabilityChecks();
        QTRY_VERIFY_WITH_TIMEOUT(board.findChildren<FirewallChecker *>().isEmpty(), timeout);
    }

    // The searches an available channel starts change its live state too, at their own pace.
    QStringList sorted = log.changes.filter(QStringLiteral("controlAnswer"));
    std::sort(sorted.begin(), sorted.end());
    std::sort(changes.begin(), changes.end());
    QCOMPARE(sorted, changes);
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(roleOf(model, row, Role::ControlAnswerRole).toInt(), controlAnswers.at(row));
        QCOMPARE(board.isAvailable(row), controlAnswers.at(row) == ChannelListModel::Available);
    }
    // Server 0 serves two channels but is connected once per round.
    QCOMPARE(servers[0].connectionCount(), answers.size() / 2);
}

void TestChannelListModel::liveStateReportChangesItsRow_data()
{
    // Row 3, the channel asked, is the only row named: a live report changes gameTitle, live and
    // liveStateKnown in one signal, and then pictureRevision in its own.
    QTest::addColumn<bool>("live");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("gameTitle");

    // The picture follows each report.
    QTest::newRow("live") << true
                          << QStringList{"3: gameTitle live liveStateKnown", "3: pictureRevision"}
                          << "Chess";
    // Not live: only liveStateKnown changes, since live and gameTitle already hold false and an
    // empty title.
    QTest::newRow("not live") << false << QStringList{"3: liveStateKnown", "3: pictureRevision"}
                              << "";
}

void TestChannelListModel::liveStateReportChangesItsRow()
{
    QFETCH(bool, live);
    QFETCH(QStringList, changes);
    QFETCH(QString, gameTitle);

    TemporaryHome home;
    FakeTwitch twitch;
    QVERIFY(twitch.start());
    // Only Vandrel_ps3, the channel that checkLiveState(3) asks for, is set live; game id 7 links
    // its stream to the title and to the picture served at /art.png.
    if (live)
        twitch.setLive(QStringLiteral("Vandrel_ps3"), QStringLiteral("7"), QStringLiteral("Chess"));
    twitch.servePicture(QStringLiteral("/art.png"), FakeTwitch::encodedImage(QSize(24, 32), "PNG"));
    twitch.answerGame(QStringLiteral("7"), twitch.pictureUrl(QStringLiteral("/art.png")));
    ChannelBoard board(Clock::system());
    ChannelListModel &model = *board.model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    ChangeLog log(model);

    QSignalSpy reported(&board,
                        live ? &ChannelBoard::channelOnline : &ChannelBoard::channelOffline);
    QSignalSpy pictures(&board, &ChannelBoard::pictureReceived);
    // One report per check; waiting for the picture also covers the state report, which the counts
    // below require to have come first.
    board.checkLiveState(3);
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 1, timeout);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(log.changes, changes);
    QCOMPARE(roleOf(model, 3, Role::LiveRole).toBool(), live);
    QCOMPARE(roleOf(model, 3, Role::GameTitleRole).toString(), gameTitle);
    QCOMPARE(roleOf(model, 3, Role::PictureRevisionRole).toInt(), 1);

    // The same report again changes only its own row's picture revision.
    log.changes.clear();
    board.checkLiveState(3);
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 2, timeout);
    QCOMPARE(log.changes, QStringList{"3: pictureRevision"});
    QCOMPARE(roleOf(model, 3, Role::PictureRevisionRole).toInt(), 2);
    // Row 2 was never asked and keeps revision 0.
    QCOMPARE(roleOf(model, 2, Role::PictureRevisionRole).toInt(), 0);
}

void TestChannelListModel::failedLiveStateAnswerKeepsTheTiles_data()
{
    // Six ways the streams answer can fail, one row each.
    QTest::addColumn<Failure>("failure");

    QTest::newRow("time-out") << Failure::Timeout;
    QTest::newRow("server error") << Failure::ServerError;
    QTest::newRow("not JSON") << Failure::NotJson;
    QTest::newRow("JSON without data") << Failure::NoData;
    QTest::newRow("too large") << Failure::TooLarge;
    QTest::newRow("redirect") << Failure::Redirect;
}

void TestChannelListModel::failedLiveStateAnswerKeepsTheTiles()
{
    // Two good checks first put channel 0 live with a picture. The streams endpoint is then made
    // to fail in one way, and asking both channels again must leave every role, the picture and
    // the other requests unchanged, while liveStateUnknown comes once per channel.
    QFETCH(Failure, failure);

    TemporaryHome home;
    FakeTwitch twitch;
    QVERIFY(twitch.start());
    twitch.setLive(QStringLiteral("Vandrel_TV"), QStringLiteral("7"), QStringLiteral("Chess"));
    twitch.servePicture(QStringLiteral("/art.png"), FakeTwitch::encodedImage(QSize(24, 32), "PNG"));
    twitch.answerGame(QStringLiteral("7"), twitch.pictureUrl(QStringLiteral("/art.png")));
    TestClock clock;
    ChannelBoard board(clock);
    ChannelListModel &model = *board.model();
    QSignalSpy pictures(&board, &ChannelBoard::pictureReceived);
    for (int gameNo : {0, 1})
        board.checkLiveState(gameNo);
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 2, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!board.picture(QStringLiteral("0/1"), nullptr).isNull(), timeout);
    const QList<Role> roles{Role::LiveStateKnownRole, Role::LiveRole, Role::GameTitleRole,
                            Role::PictureRevisionRole};
    QVariantList shown;
    for (int gameNo : {0, 1}) {
        for (Role role : roles)
            shown.append(roleOf(model, gameNo, role));
    }
    // Channel 0's first three roles, known, live and Chess, are fixed; the revisions are only kept
    // for the comparison below.
    QCOMPARE(shown.mid(0, 3), (QVariantList{true, true, QStringLiteral("Chess")}));
    // Compared at the end with the picture under "0/2", so a failed answer must not bring in a new
    // image.
    const qint64 pictureKey = board.picture(QStringLiteral("0/1"), nullptr).cacheKey();
    // The first answer also asked the channels' categories.
    QTRY_COMPARE_WITH_TIMEOUT(twitch.apiRequests(QStringLiteral("/helix/channels")).size(), 1,
                              timeout);
    // Counted now, so the end can tell that the failure adds exactly one streams request;
    // otherRequests covers the categories and the pictures.
    const int streamsAsked = twitch.apiRequests(QStringLiteral("/helix/streams")).size();
    const int otherRequests =
        twitch.api().requests().size() - streamsAsked + twitch.pictures().requests().size();

    switch (failure) {
    case Failure::Timeout:
        // Silence keeps the request open until the TwitchClient's transfer time-out, which the
        // TestClock is advanced past below.
        twitch.api().answerHostile("/helix/streams", HostileAnswer::Kind::Silence);
        break;
    case Failure::ServerError:
        // A body that would turn every channel offline, were it believed.
        twitch.answerStreams(R"({"data":[]})", 503);
        break;
    case Failure::NotJson:
        twitch.answerStreams("<html>Service unavailable</html>");
        break;
    case Failure::NoData:
        twitch.answerStreams(R"({"error":"Internal Server Error","status":500})");
        break;
    case Failure::TooLarge:
        // A body that never ends, so the answer can only end by its size.
        twitch.api().answerHostile("/helix/streams", HostileAnswer::Kind::EndlessBody);
        break;
    case Failure::Redirect:
        // The request total below shows that the redirect to /other is not followed.
        twitch.answerStreams({}, 302, {{"Location", twitch.api().baseUrl().toUtf8() + "/other"}});
        break;
    }
    // Made after the good checks, so only changes from the failing answer would be logged.
    ChangeLog changes(model);
    pictures.clear();
    QSignalSpy online(&board, &ChannelBoard::channelOnline);
    QSignalSpy offline(&board, &ChannelBoard::channelOffline);
    QSignalSpy unknown(board.findChild<TwitchClient *>(), &TwitchClient::liveStateUnknown);
    // Both channels asked again; the request total below expects a single new streams request for
    // the two of them.
    for (int gameNo : {0, 1})
        board.checkLiveState(gameNo);
    if (failure == Failure::Timeout) {
        // Waits until the request has been sent before advancing; an advance made earlier would
        // come before its time-out starts.
        QTRY_COMPARE_WITH_TIMEOUT(twitch.apiRequests(QStringLiteral("/helix/streams")).size(),
                                  streamsAsked + 1, timeout);
        clock.advance(board.findChild<TwitchClient *>()->transferTimeoutMs());
    }
    // One liveStateUnknown per channel asked.
    QTRY_COMPARE_WITH_TIMEOUT(unknown.count(), 2, timeout);

    // Every tile shows what it showed, and nothing else is asked.
    QCOMPARE(changes.changes, QStringList());
    QCOMPARE(online.count() + offline.count() + pictures.count(), 0);
    QVariantList kept;
    for (int gameNo : {0, 1}) {
        for (Role role : roles)
            kept.append(roleOf(model, gameNo, role));
    }
    QCOMPARE(kept, shown);
    QCOMPARE(board.picture(QStringLiteral("0/2"), nullptr).cacheKey(), pictureKey);
    // Exactly one new request, the failed streams one: no category or picture request follows the
    // failure.
    QCOMPARE(twitch.api().requests().size() + twitch.pictures().requests().size(),
             otherRequests + streamsAsked + 1);

    // The next refresh asks again, and only its good answer changes the tile.
    twitch.api().answerWell();
    twitch.answerStreamsFromChannels();
    twitch.setLive(QStringLiteral("Vandrel_TV"), QStringLiteral("8"), QStringLiteral("Go"));
    board.checkLiveState(0);
    // Only this good answer reports the channel online.
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, timeout);
    QCOMPARE(roleOf(model, 0, Role::GameTitleRole).toString(), QStringLiteral("Go"));
}

QTEST_MAIN(TestChannelListModel)
#include "tst_channellistmodel.moc"
