/*
 * Runs the Twitch client against FakeTwitch's local HTTPS servers and checks which signals it
 * emits, which requests reach the fake API and picture host, and what it logs. Each test gets a
 * fresh FakeTwitch and log capture from init and builds clients with newClient. Tests wait on
 * QSignalSpy or QTRY_* loops with a real-time ceiling, while rate-limit pauses, transfer deadlines
 * and disk-cache age are moved on through the one shared TestClock. The flows covered are
 * live-state asks batched into one streams request, games and category lookups, box-art downloads,
 * caching in memory and on disk, rate-limit pauses, hostile or failing replies, and limits on
 * picture size and memory.
 */
#include "faketwitch.h"
#include "logcapture.h"
#include "network/serviceaddresses.h"
#include "testclock.h"
#include "testenvironment.h"
#include "twitch/boxart.h"
#include "twitch/boxartfetcher.h"
#include "twitch/keptpictures.h"
#include "twitch/twitchclient.h"
#include "twitch/twitchdiskcache.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace
{

// Real-time ceiling in ms for every spy wait and QTRY_* loop. The client's own pauses and
// deadlines are moved on by the TestClock instead, so this only bounds how long a failing test
// hangs.
constexpr int timeout = 30000;
// Game id that reportLive sets each channel live with. Tests pair it with answerGame, so the games
// lookup it leads to has the target /helix/games?id=509658.
const QString gameId = QStringLiteral("509658");

// Which request of the chain a failure test breaks: the streams ask, the games lookup made for box
// art, or the picture download.
enum class Stage { Streams, Games, Picture };
// How a reply fails: one of the hostile answers, or an HTTP error status.
enum class Failure { Silence, Trickle, EndlessBody, HugeDeclaredBody, ErrorStatus };

// Only called for the four failures that have a hostile answer; the caller skips ErrorStatus, so
// in practice the default branch is reached by HugeDeclaredBody alone.
HostileAnswer::Kind hostileKind(Failure failure)
{
    switch (failure) {
    case Failure::Silence:
        return HostileAnswer::Kind::Silence;
    case Failure::Trickle:
        return HostileAnswer::Kind::Trickle;
    case Failure::EndlessBody:
        return HostileAnswer::Kind::EndlessBody;
    default:
        return HostileAnswer::Kind::HugeDeclaredBody;
    }
}

// A FIFO in a temporary directory that notices whether anyone opens it for reading: a
// writer waits in open() on a thread of its own, which only a reader ends.
class WatchedFifo
{
public:
    // m_dir is declared before m_path, so the temporary directory exists when its path is built
    // here. If mkfifo fails, no writer thread is started and isCreated stays false.
    WatchedFifo() : m_path(m_dir.filePath(QStringLiteral("fifo")))
    {
        m_created = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
        if (m_created)
            m_writer = std::thread([this] {
                // Blocks in open() until something opens the FIFO for reading; only then is
                // m_opened set, so any reader during the object's life shows up in wasOpened.
                const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY);
                m_opened = true;
                ::close(fd);
            });
    }
    // Opens the read end without blocking, which releases the waiting writer, and joins before
    // closing, so the read end is held until the writer thread has finished. With no FIFO there is
    // no thread to join.
    ~WatchedFifo()
    {
        if (!m_created)
            return;
        // Lets the waiting writer go.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        m_writer.join();
        ::close(fd);
    }

    bool isCreated() const { return m_created; }
    // Meaningful only while the object lives: the destructor's own open also releases the writer
    // and sets the flag.
    bool wasOpened() const { return m_opened; }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_created = false;
    // Atomic because the writer thread sets it while the test thread reads it.
    std::atomic<bool> m_opened{false};
    // Started only when the FIFO was created, and joined in that case alone.
    std::thread m_writer;
};

} // namespace

// Registers Stage and Failure with the meta-type system so data-driven columns can hold them and
// QFETCH can read them back.
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Failure)

class TestTwitchClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void streamsReply_data();
    void streamsReply();
    void apiBaseForms_data();
    void apiBaseForms();
    void boxArt_data();
    void boxArt();
    void credentialsOnlyReachTheApi();
    void sameGameOnTwoChannels();
    void oneRequestAnswersEveryAsk();
    void oneGamesRequestForTheNewGames();
    void channelNotLiveShowsItsCategory();
    void connectionMadeAheadAndKept();
    void lastKnownBoxArtFromDiskOnly();
    void pictureHostConnectedAheadFromLastRun();
    void rateLimitHoldsHelixRequestsUntilReset();
    void rateLimitPauseIsBounded_data();
    void rateLimitPauseIsBounded();
    void rateLimitBackOffStartsAgainAfterAnAnswer();
    void keptSizeFollowsTheScale_data();
    void keptSizeFollowsTheScale();
    void keptPicturesAreBounded_data();
    void keptPicturesAreBounded();
    void rotatingLargeBoxArtIsKeptSmallAndBounded();
    void boxArtKeptForTheRunAndOnDisk();
    void channelWithoutGame_data();
    void channelWithoutGame();
    void failedReplyAnswersEveryWaiterAndIsRetried_data();
    void failedReplyAnswersEveryWaiterAndIsRetried();
    void boxArtAddressThatIsNoWebAddress_data();
    void boxArtAddressThatIsNoWebAddress();
    void pictureDeclaringTooManyPixels_data();
    void pictureDeclaringTooManyPixels();
    void cleanupTestCase();

private:
    // Every client gets the same fixed credentials and the shared clock, so clock.advance moves
    // that client's pauses and deadlines.
    std::unique_ptr<TwitchClient> newClient();
    // Moves the clock on in steps, letting every request sent on the way get its answer.
    void advanceAnswering(TwitchClient &client, qint64 milliseconds);
    bool reportLive(TwitchClient &client, const QString &channel);

    // One clock for the whole test object, so it keeps whatever time earlier tests moved it to;
    // tests that need whole seconds align it first.
    TestClock clock;
    // Replaced inside apiBaseForms when a row needs the API on a fixed port.
    std::unique_ptr<FakeTwitch> twitch;
    // Collects the client's log lines; tests check what was logged and that the token never
    // appears.
    std::unique_ptr<LogCapture> log;
};

void TestTwitchClient::init()
{
    // A new FakeTwitch per test, so answers, served pictures, handlers and request logs from one
    // test never reach the next.
    twitch = std::make_unique<FakeTwitch>();
    QVERIFY(twitch->start());
    log = std::make_unique<LogCapture>();
}

void TestTwitchClient::cleanup()
{
    log.reset();
    twitch.reset();
}

std::unique_ptr<TwitchClient> TestTwitchClient::newClient()
{
    return std::make_unique<TwitchClient>(
        TwitchCredentials{QStringLiteral("the-client-id"), QStringLiteral("the-token")}, clock);
}

// Asks the live state of a channel that the API answers as live with `gameId`.
bool TestTwitchClient::reportLive(TwitchClient &client, const QString &channel)
{
    // Sets the channel live on the fake before asking, so the streams answer names it. Returns
    // true only when channelOnline arrives within the timeout and its second argument is this very
    // channel.
    twitch->setLive(channel, gameId);
    QSignalSpy online(&client, &TwitchClient::channelOnline);
    client.checkLiveState(0, channel);
    return online.wait(timeout) && online.constFirst().at(1).toString() == channel;
}

void TestTwitchClient::streamsReply_data()
{
    // Columns: the raw streams body served for any streams request, whether the channel is to be
    // reported online, the game id the client logs as remembered, and the game name it then
    // reports, empty when absent.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("gameName");

    // The ask uses mixed case and the answer upper case: the login is matched regardless of case,
    // and the name signalled back keeps the caller's spelling.
    QTest::newRow("login in other letter case")
        << QByteArray(R"({"data":[{"user_login":"VANDREL_tv","type":"live","game_id":"33",)"
                      R"("game_name":"Chess"}]})")
        << true << "33"
        << "Chess";
    // Of two live entries for the asked login the first, game 4, wins; the entry for a longer,
    // similar login is ignored, and with no game_name the name is empty.
    QTest::newRow("first stream of the channel wins")
        << QByteArray(R"({"data":[{"user_login":"vandrel_tv_2","type":"live","game_id":"9"},)"
                      R"({"user_login":"vandrel_tv","type":"live","game_id":"4"},)"
                      R"({"user_login":"vandrel_tv","type":"live","game_id":"5"}]})")
        << true << "4"
        << "";
    // A login that only begins with the asked one is no match, so the channel is offline.
    QTest::newRow("only a similar name")
        << QByteArray(R"({"data":[{"user_login":"vandrel_tv_2","type":"live","game_id":"9"}]})")
        << false << ""
        << "";
    // An entry whose type is not "live" counts as offline even though the login matches.
    QTest::newRow("stream that is not live")
        << QByteArray(R"({"data":[{"user_login":"vandrel_tv","type":"","game_id":"1"}]})") << false
        << ""
        << "";
    // Live without a game: online, with an empty game id and name.
    QTest::newRow("live without game_id")
        << QByteArray(R"({"data":[{"user_login":"vandrel_tv","type":"live"}]})") << true << ""
        << "";
    // A boolean type and a numeric game_id are not taken as strings: the entry is not live and no
    // game id is remembered.
    QTest::newRow("values of other types")
        << QByteArray(R"({"data":[{"user_login":"vandrel_tv","type":true,"game_id":33}]})") << false
        << ""
        << "";
    QTest::newRow("no stream") << QByteArray(R"({"data":[]})") << false << ""
                               << "";
}

void TestTwitchClient::streamsReply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, live);
    QFETCH(QString, game);
    QFETCH(QString, gameName);

    // Every streams request gets this fixed body, whatever logins it names.
    twitch->answerStreams(body);
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);
    // Number 4 and the mixed-case name must come back unchanged in whichever signal fires.
    client->checkLiveState(4, QStringLiteral("Vandrel_TV"));

    // Waits until exactly one of the two signals has fired; the lines below then check that it was
    // the expected one.
    QTRY_COMPARE_WITH_TIMEOUT(online.count() + offline.count(), 1, timeout);
    QSignalSpy &reported = live ? online : offline;
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.constFirst(), (QList<QVariant>{4, QStringLiteral("Vandrel_TV")}));
    QCOMPARE(client->gameName(QStringLiteral("Vandrel_TV")), gameName);
    QVERIFY(log->contains(
        QStringLiteral(R"(Remembering channel "Vandrel_TV" to have game id "%1")").arg(game)));
    QVERIFY(log->contains(QStringLiteral(R"(Reporting channel "Vandrel_TV" to be %1)")
                              .arg(live ? "online" : "offline")));
    // The query names the login lowercased.
    QCOMPARE(twitch->api().requests().constFirst().target,
             QByteArray("/helix/streams?user_login=vandrel_tv"));
}

void TestTwitchClient::apiBaseForms_data()
{
    // Port 0 keeps the server init started; a nonzero port restarts FakeTwitch on it. %1 in the
    // base is filled with the server's port.
    QTest::addColumn<quint16>("port");
    QTest::addColumn<QString>("base");

    QTest::newRow("explicit port") << quint16(0) << "https://127.0.0.1:%1";
    // An upper-case scheme and a trailing slash must give the same request URL as the plain form,
    // with no doubled slash.
    QTest::newRow("upper case, trailing slash") << quint16(0) << "HTTPS://127.0.0.1:%1/";
    // 443 is the https default, yet written out; the expected request URL below still names the
    // port.
    QTest::newRow("default port written out") << quint16(443) << "https://127.0.0.1:%1";
}

void TestTwitchClient::apiBaseForms()
{
    QFETCH(quint16, port);
    QFETCH(QString, base);

    // Only the 443 row needs a server of its own; binding a port below 1024 often needs
    // privileges, so the row is skipped when start fails.
    if (port != 0) {
        twitch = std::make_unique<FakeTwitch>();
        if (!twitch->start(port))
            QSKIP("Port 443 on 127.0.0.1 is not available");
    }
    const QString apiUrl = base.arg(twitch->api().serverPort());
    // Sets the API address through the environment; only clients created after this see it.
    qputenv("VANDREL_TWITCH_API_URL", apiUrl.toUtf8());
    auto client = newClient();

    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    // Whatever form the base took, the client sends and logs this one URL.
    const QString sent = QStringLiteral("https://127.0.0.1:%1/helix/streams?user_login=vandrel_tv")
                             .arg(twitch->api().serverPort());
    QVERIFY(log->contains(QStringLiteral(R"("Sending network request: %1")").arg(sent)));
    QVERIFY(log->contains(QStringLiteral(R"("Got answer from url: %1")").arg(sent)));
    // The server keeps header names in lower case, so they are looked up that way.
    QCOMPARE(twitch->api().requests().constFirst().headers.value("client-id"),
             QByteArray("the-client-id"));
}

void TestTwitchClient::boxArt_data()
{
    // Columns: bytes served at the expected path (empty: nothing served, so a 404), the box-art
    // template the games answer gives, the path the client should fetch once 150x200 is filled in,
    // and the pixmap size expected (invalid: a null pixmap).
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("boxArtUrl");
    QTest::addColumn<QString>("requestedPath");
    QTest::addColumn<QSize>("pictureSize");

    // The space is percent-encoded in the request, and a 30x40 picture comes back at its own size
    // because it is smaller than the tile.
    QTest::newRow("jpeg, space in the name")
        << FakeTwitch::encodedImage(QSize(30, 40), "JPG")
        << "/ttv-boxart/Some Game-{width}x{height}.jpg"
        << "/ttv-boxart/Some%20Game-150x200.jpg" << QSize(30, 40);
    // Both placeholders are replaced wherever they occur, and PNG content is decoded even under a
    // .jpg name.
    QTest::newRow("png under a jpg name, sizes repeated")
        << FakeTwitch::encodedImage(QSize(20, 10), "PNG")
        << "/ttv-boxart/{width}x{height}/{width}.jpg"
        << "/ttv-boxart/150x200/150.jpg" << QSize(20, 10);
    // Bytes that are no picture still give the signal, with a null pixmap.
    QTest::newRow("not a picture")
        << QByteArray("<html>Not found</html>") << "/ttv-boxart/Broken-{width}x{height}.jpg"
        << "/ttv-boxart/Broken-150x200.jpg" << QSize();
    // Nothing served: the picture host answers 404, and the signal still comes, with a null
    // pixmap.
    QTest::newRow("picture missing") << QByteArray() << "/ttv-boxart/Gone-{width}x{height}.jpg"
                                     << "/ttv-boxart/Gone-150x200.jpg" << QSize();
}

void TestTwitchClient::boxArt()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, boxArtUrl);
    QFETCH(QString, requestedPath);
    QFETCH(QSize, pictureSize);

    // The template is made absolute on the picture host; the served path must be exactly what the
    // client asks for after filling in width and height.
    twitch->answerGame(gameId, twitch->pictureUrl(boxArtUrl));
    if (!picture.isEmpty())
        twitch->servePicture(requestedPath, picture);
    auto client = newClient();
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));

    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    // Asks for box art at 150 by 200; this size is what fills {width}x{height} in the template.
    client->requestBoxArt(3, QStringLiteral("Vandrel_TV"), 150, 200);
    QVERIFY(images.wait(timeout));

    QCOMPARE(images.count(), 1);
    QCOMPARE(images.constFirst().at(0).toInt(), 3);
    QCOMPARE(images.constFirst().at(1).toString(), QStringLiteral("Vandrel_TV"));
    const QPixmap pixmap = images.constFirst().at(2).value<QPixmap>();
    QCOMPARE(pixmap.isNull(), !pictureSize.isValid());
    if (pictureSize.isValid())
        QCOMPARE(pixmap.size(), pictureSize);
    // The games lookup follows the streams ask of reportLive, so it is the last API request.
    QCOMPARE(twitch->api().requests().constLast().target, QByteArray("/helix/games?id=509658"));
    QCOMPARE(twitch->pictures().requests().constFirst().target, requestedPath.toUtf8());
    QVERIFY(log->contains(QStringLiteral(R"(Image URL for channel "Vandrel_TV" is "%1")")
                              .arg(twitch->pictureUrl(requestedPath))));
    QVERIFY(log->contains(QStringLiteral(R"(Returning image for channel "Vandrel_TV")")));
    QVERIFY(!log->anyContains(QStringLiteral("unknown url")));
    // Polls until no QNetworkReply remains a child of the client once everything is answered.
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
}

void TestTwitchClient::credentialsOnlyReachTheApi()
{
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art.png")));
    twitch->servePicture(QStringLiteral("/art.png"), FakeTwitch::encodedImage(QSize(4, 4), "PNG"));
    auto client = newClient();
    // Replaces the pair given in newClient; every later API request must carry the new one.
    client->setCredentials({QStringLiteral("renewed-id"), QStringLiteral("renewed-token")});
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
    QVERIFY(images.wait(timeout));

    const QList<TestHttpsServer::Request> apiRequests = twitch->api().requests();
    // The streams ask from reportLive and the games lookup for the box art.
    QCOMPARE(apiRequests.size(), 2);
    for (const TestHttpsServer::Request &request : apiRequests) {
        QCOMPARE(request.headers.value("client-id"), QByteArray("renewed-id"));
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer renewed-token"));
    }
    // The picture host is not the API, so its request must carry neither credential header.
    const TestHttpsServer::Request pictureRequest = twitch->pictures().requests().constFirst();
    QVERIFY(!pictureRequest.headers.contains("client-id"));
    QVERIFY(!pictureRequest.headers.contains("authorization"));
    // The token must not appear in any log line.
    QVERIFY(!log->anyContains(QStringLiteral("renewed-token")));
}

void TestTwitchClient::sameGameOnTwoChannels()
{
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art.png")));
    twitch->servePicture(QStringLiteral("/art.png"),
                         FakeTwitch::encodedImage(QSize(12, 16), "PNG"));
    auto client = newClient();
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_live")));

    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    // The second channel is asked twice with number 1; the images arrive in the order first asked,
    // and the test waits for two.
    client->requestBoxArt(1, QStringLiteral("Vandrel_live"), 150, 200);
    client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
    client->requestBoxArt(1, QStringLiteral("Vandrel_live"), 150, 200);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, timeout);

    QCOMPARE(images.at(0).mid(0, 2), (QList<QVariant>{1, QStringLiteral("Vandrel_live")}));
    QCOMPARE(images.at(1).mid(0, 2), (QList<QVariant>{0, QStringLiteral("Vandrel_TV")}));
    for (const QList<QVariant> &image : images)
        QCOMPARE(image.at(2).value<QPixmap>().size(), QSize(12, 16));
    // Both channels show gameId, so one games lookup and one picture download serve them; the
    // three API requests are the two streams asks plus that lookup.
    QCOMPARE(twitch->pictures().requests().size(), 1);
    QCOMPARE(twitch->api().requests().constLast().target, QByteArray("/helix/games?id=509658"));
    QCOMPARE(twitch->api().requests().size(), 3);
    QVERIFY(!log->anyContains(QStringLiteral("Error!")));
    QVERIFY(!log->anyContains(QStringLiteral("unknown url")));
}

void TestTwitchClient::oneRequestAnswersEveryAsk()
{
    const QString channels[] = {QStringLiteral("Vandrel_TV"), QStringLiteral("Vandrel_live"),
                                QStringLiteral("Vandrel_ps4")};
    // Only the first two channels are live; the third is reported offline.
    twitch->setLive(channels[0], gameId);
    twitch->setLive(channels[1], gameId);
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);
    // Records ask numbers in the order either signal reports them, to check each ask is answered
    // and in the order it was made.
    QList<int> order;
    const auto noteOrder = [&order](int gameNo) { order.append(gameNo); };
    connect(client.get(), &TwitchClient::channelOnline, this, noteOrder);
    connect(client.get(), &TwitchClient::channelOffline, this, noteOrder);

    // Asked in one pass: one request. Two channel numbers may name the same channel, and
    // an ask made while the request is under way joins it; each ask keeps its number.
    client->checkLiveState(0, channels[0]);
    client->checkLiveState(1, channels[1]);
    client->checkLiveState(2, channels[2]);
    client->checkLiveState(3, channels[0]);
    bool joined = false;
    // Installed after the four asks but before their request arrives, because asks are sent from
    // the event loop. It runs while the first streams request is unanswered; std::exchange limits
    // it to that first request, and the fifth ask made there must join the request under way.
    twitch->api().setHandler([&](const TestHttpsServer::Request &request) {
        if (!std::exchange(joined, true))
            client->checkLiveState(4, channels[1]);
        return twitch->answerApi(request);
    });
    // Five asks give five reports: numbers 0 and 3 name the same channel and each still gets its
    // own signal.
    QTRY_COMPARE_WITH_TIMEOUT(online.count() + offline.count(), 5, timeout);
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(offline.constFirst(), (QList<QVariant>{2, channels[2]}));
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/streams")).size(), 1);
    // Each channel once, in the order first asked, lowercased.
    QCOMPARE(twitch->api().requests().constFirst().target,
             QByteArray("/helix/streams?user_login=vandrel_tv&user_login=vandrel_live&user_login="
                        "vandrel_ps4"));

    // Once answered, the next ask is a new request, and a channel that stopped is offline.
    twitch->api().setHandler(
        [&](const TestHttpsServer::Request &request) { return twitch->answerApi(request); });
    // The plain handler again, so nothing joins; the first channel stops streaming, and the fresh
    // ask needs a second streams request.
    twitch->setOffline(channels[0]);
    client->checkLiveState(0, channels[0]);
    QTRY_COMPARE_WITH_TIMEOUT(offline.count(), 2, timeout);
    QCOMPARE(offline.constLast(), (QList<QVariant>{0, channels[0]}));
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/streams")).size(), 2);
}

// Box art asked for in one pass shares one games request for the games not yet known;
// a game already known asks nothing more.
void TestTwitchClient::oneGamesRequestForTheNewGames()
{
    const QString channels[] = {QStringLiteral("Vandrel_TV"), QStringLiteral("Vandrel_live"),
                                QStringLiteral("Vandrel_ps4")};
    // Games 11, 22 and 11: the first and third channel share game 11, so only two ids are new.
    const QString games[] = {QStringLiteral("11"), QStringLiteral("22"), QStringLiteral("11")};
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    for (int gameNo = 0; gameNo < 3; ++gameNo) {
        twitch->setLive(channels[gameNo], games[gameNo]);
        const QString path = QStringLiteral("/art-%1.png").arg(games[gameNo]);
        twitch->answerGame(games[gameNo], twitch->pictureUrl(path));
        // Picture height is 4 + gameNo % 2: 4x4 for game 11 (channels 0 and 2) and 4x5 for game
        // 22, so each image's size shows whose picture it got; serving art-11 twice sets the same
        // bytes.
        twitch->servePicture(path, FakeTwitch::encodedImage(QSize(4, 4 + gameNo % 2), "PNG"));
        // All three asks are made in one loop pass, so they share one streams request.
        client->checkLiveState(gameNo, channels[gameNo]);
    }
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 3, timeout);

    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    for (int gameNo = 0; gameNo < 3; ++gameNo)
        client->requestBoxArt(gameNo, channels[gameNo], 150, 200);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 3, timeout);
    for (const QList<QVariant> &image : images)
        QCOMPARE(image.at(2).value<QPixmap>().size(), QSize(4, 4 + image.at(0).toInt() % 2));
    const QList<TestHttpsServer::Request> gamesRequests =
        twitch->apiRequests(QStringLiteral("/helix/games"));
    QCOMPARE(gamesRequests.size(), 1);
    // Each new id once, in the order first needed.
    QCOMPARE(gamesRequests.constFirst().target, QByteArray("/helix/games?id=11&id=22"));
    QCOMPARE(twitch->pictures().requests().size(), 2);

    // One channel changes to a new game: one games request, for that game only.
    twitch->setLive(channels[2], QStringLiteral("33"));
    // Channel 2 now shows new game 33; 11 and 22 are already known and must not be asked for
    // again.
    twitch->answerGame(QStringLiteral("33"), twitch->pictureUrl(QStringLiteral("/art-33.png")));
    twitch->servePicture(QStringLiteral("/art-33.png"),
                         FakeTwitch::encodedImage(QSize(3, 3), "PNG"));
    for (int gameNo = 0; gameNo < 3; ++gameNo)
        client->checkLiveState(gameNo, channels[gameNo]);
    // Three more online reports, six in all, from a single further streams request.
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 6, timeout);
    images.clear();
    for (int gameNo = 0; gameNo < 3; ++gameNo)
        client->requestBoxArt(gameNo, channels[gameNo], 150, 200);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 3, timeout);
    // The last image belongs to channel 2, asked last, and is game 33's 3x3 picture.
    QCOMPARE(images.constLast().at(2).value<QPixmap>().size(), QSize(3, 3));
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/streams")).size(), 2);
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/games")).size(), 2);
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/games")).constLast().target,
             QByteArray("/helix/games?id=33"));
}

// A channel that is not live shows the game of its category; its id is asked once and
// kept on disk.
void TestTwitchClient::channelNotLiveShowsItsCategory()
{
    // The cache folder keeps the user id that lets the second client skip the users lookup.
    QTemporaryDir cacheFolder;
    const QString channel = QStringLiteral("Vandrel_ps3");
    // A category only, not live: the client must look up the user id, then the channel's game.
    twitch->setCategory(channel, QStringLiteral("7"), QStringLiteral("Chess"));
    auto client = newClient();
    client->setCacheDirectory(cacheFolder.path());
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    QSignalSpy changed(client.get(), &TwitchClient::gameChanged);
    client->checkLiveState(3, channel);
    // Waits for gameChanged, which follows the channel lookup; by then the offline report has come
    // as well.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, timeout);
    QCOMPARE(offline.count(), 1);
    QCOMPARE(changed.constFirst(), (QList<QVariant>{3, channel}));
    QCOMPARE(client->gameName(channel), QStringLiteral("Chess"));
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/users")).constFirst().target,
             QByteArray("/helix/users?login=vandrel_ps3"));
    // The channels lookup uses the id the users lookup returned.
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/channels")).constFirst().target,
             "/helix/channels?broadcaster_id=" + FakeTwitch::userId(channel).toUtf8());

    // Live, it shows its stream's game. When the stream ends, that game stays until the
    // category, asked at once, names another.
    twitch->setLive(channel, QStringLiteral("8"), QStringLiteral("Go"));
    client->checkLiveState(3, channel);
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, timeout);
    QCOMPARE(client->gameName(channel), QStringLiteral("Go"));
    // Ends the stream and moves the category to a third game at once, so the next ask shows both
    // that the stream's game stays at the offline report and that the new category is fetched
    // afterwards.
    twitch->setOffline(channel);
    twitch->setCategory(channel, QStringLiteral("9"), QStringLiteral("Poker"));
    // Read when the end of the stream is reported: the category's answer may follow at once.
    QString gameWhenOffline;
    // Read inside the offline signal itself, before any category answer can be handled.
    connect(client.get(), &TwitchClient::channelOffline, this,
            [&] { gameWhenOffline = client->gameName(channel); });
    client->checkLiveState(3, channel);
    QTRY_COMPARE_WITH_TIMEOUT(offline.count(), 2, timeout);
    QCOMPARE(gameWhenOffline, QStringLiteral("Go"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, timeout);
    QCOMPARE(client->gameName(channel), QStringLiteral("Poker"));
    // One channels lookup per offline report, the first ask and the end of the stream; the live
    // ask made none.
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/channels")).size(), 2);

    // The next run knows the id.
    client = newClient();
    client->setCacheDirectory(cacheFolder.path());
    QSignalSpy nextChanged(client.get(), &TwitchClient::gameChanged);
    client->checkLiveState(3, channel);
    QTRY_COMPARE_WITH_TIMEOUT(nextChanged.count(), 1, timeout);
    QCOMPARE(client->gameName(channel), QStringLiteral("Poker"));
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/users")).size(), 1);
    QCOMPARE(twitch->apiRequests(QStringLiteral("/helix/channels")).size(), 3);
}

// The connection made during the login serves every refresh, until it is dropped after
// sleep.
void TestTwitchClient::connectionMadeAheadAndKept()
{
    // Keep-alive on the server, so one TLS connection can carry several requests.
    twitch->api().setKeepAlive(true);
    twitch->setLive(QStringLiteral("Vandrel_TV"), gameId);
    auto client = newClient();
    // Connects and handshakes before any request is made; the counts show one handshake and zero
    // requests.
    client->connectAhead(ServiceAddresses::tlsConfiguration());
    QTRY_COMPARE_WITH_TIMEOUT(twitch->api().counts().handshakes, 1, timeout);
    QCOMPARE(twitch->api().counts().requests, 0);

    // Three refreshes over that one connection: three requests, still one connection and one
    // handshake.
    for (int refresh = 1; refresh <= 3; ++refresh)
        QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    QCOMPARE(twitch->api().counts().requests, 3);
    QCOMPARE(twitch->api().counts().connections, 1);
    QCOMPARE(twitch->api().counts().handshakes, 1);

    // After dropConnections the next ask needs a new connection, the second.
    client->dropConnections();
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    QCOMPARE(twitch->api().counts().connections, 2);
}

// A warm start shows the box art of the last run's live-state answer before anything is
// asked; without one, or with its picture gone from disk, nothing at all.
void TestTwitchClient::lastKnownBoxArtFromDiskOnly()
{
    QTemporaryDir cacheFolder;
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art-{width}x{height}.png")));
    twitch->servePicture(QStringLiteral("/art-150x200.png"),
                         FakeTwitch::encodedImage(QSize(15, 20), "PNG"));
    // Waits for the picture only when one is expected.
    const auto lastKnown = [&](TwitchClient &client, const QString &channel, bool expected) {
        QSignalSpy kept(&client, &TwitchClient::lastKnownImageGot);
        client.requestLastKnownBoxArt(2, channel, 150, 200);
        if (expected)
            kept.wait(timeout);
        // Runs queued events after the ask, so a signal posted to the event loop is still caught
        // when none was waited for and the zero counts mean nothing came.
        QCoreApplication::processEvents();
        return QList<QList<QVariant>>(kept);
    };
    {
        // First run on an empty cache: nothing to show before any ask; then one live answer and
        // one box art fill the cache.
        auto client = newClient();
        client->setCacheDirectory(cacheFolder.path());
        QCOMPARE(lastKnown(*client, QStringLiteral("Vandrel_TV"), false).count(), 0);
        QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
        QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
        client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
        QVERIFY(images.wait(timeout));
    }
    // Clears the request logs so the second run can show that it sends nothing.
    twitch->api().clearRequests();
    twitch->pictures().clearRequests();

    auto client = newClient();
    client->setCacheDirectory(cacheFolder.path());
    // Second run, before any ask: the picture comes from disk at 15x20, with the caller's number
    // 2.
    const QList<QList<QVariant>> kept = lastKnown(*client, QStringLiteral("Vandrel_TV"), true);
    QCOMPARE(kept.count(), 1);
    QCOMPARE(kept.constFirst().mid(0, 2), (QList<QVariant>{2, QStringLiteral("Vandrel_TV")}));
    QCOMPARE(kept.constFirst().at(2).value<QPixmap>().size(), QSize(15, 20));
    // A channel the last run never saw gets nothing.
    QCOMPARE(lastKnown(*client, QStringLiteral("Vandrel_live"), false).count(), 0);
    QVERIFY(twitch->api().requests().isEmpty());
    QVERIFY(twitch->pictures().requests().isEmpty());
}

// A warm start also connects to the picture host of the last run's games, so that a game
// new since then has its picture a handshake sooner; a cold start knows no such host.
void TestTwitchClient::pictureHostConnectedAheadFromLastRun()
{
    QTemporaryDir cacheFolder;
    // Keep-alive on the picture host, so a connection made ahead shows as a handshake without a
    // request.
    twitch->pictures().setKeepAlive(true);
    twitch->setLive(QStringLiteral("Vandrel_TV"), gameId);
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art-{width}x{height}.png")));
    twitch->servePicture(QStringLiteral("/art-150x200.png"),
                         FakeTwitch::encodedImage(QSize(15, 20), "PNG"));
    {
        auto client = newClient();
        client->setCacheDirectory(cacheFolder.path());
        client->connectAhead(ServiceAddresses::tlsConfiguration());
        QTRY_COMPARE_WITH_TIMEOUT(twitch->api().counts().handshakes, 1, timeout);
        QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
        // Cold start: connectAhead knows no picture host, so none is connected before box art is
        // asked.
        QCOMPARE(twitch->pictures().counts().connections, 0);
        QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
        client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
        QVERIFY(images.wait(timeout));
    }
    // Requests from the first run, so the second run can be shown to add none.
    const int picturesAsked = twitch->pictures().counts().requests;

    auto client = newClient();
    client->setCacheDirectory(cacheFolder.path());
    client->connectAhead(ServiceAddresses::tlsConfiguration());
    // The second handshake on the picture host: the first run's download made one, the warm
    // start's connectAhead the other, with no new request.
    QTRY_COMPARE_WITH_TIMEOUT(twitch->pictures().counts().handshakes, 2, timeout);
    QCOMPARE(twitch->pictures().counts().requests, picturesAsked);
}

void TestTwitchClient::rateLimitHoldsHelixRequestsUntilReset()
{
    // Reset second two seconds past the clock's current second; e.g. at 10500 ms it is 12, so the
    // hold ends at 12000 ms.
    const qint64 resetSeconds = clock.currentMSecsSinceEpoch() / 1000 + 2;
    QList<qint64> arrivals;
    twitch->setLive(QStringLiteral("Vandrel_TV"), gameId);
    twitch->setLive(QStringLiteral("Vandrel_live"), gameId);
    // /art.png is never served, so the box art ends as a 404; only the timing of the games lookup
    // matters here.
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art.png")));
    // Only the second API request is refused, with a 429 naming the reset; all others are answered
    // normally.
    twitch->api().setHandler([&](const TestHttpsServer::Request &request) {
        arrivals << clock.currentMSecsSinceEpoch();
        if (arrivals.size() != 2)
            return twitch->answerApi(request);
        TestHttpsServer::Response response;
        response.contentType = "application/json";
        response.status = 429;
        response.body = R"({"error":"Too Many Requests","status":429})";
        response.headers.insert("Ratelimit-Reset", QByteArray::number(resetSeconds));
        return response;
    });
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->checkLiveState(0, QStringLiteral("Vandrel_TV"));
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 1, timeout);

    client->checkLiveState(1, QStringLiteral("Vandrel_live"));
    // Waits until the client has logged the refusal of the second streams ask.
    QTRY_VERIFY_WITH_TIMEOUT(log->anyContains(QStringLiteral("request budget")), timeout);
    // Asked while the hold lasts: the games lookup must be held too, not sent.
    client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
    QTRY_VERIFY_WITH_TIMEOUT(
        log->anyContains(QStringLiteral("Holding network request until Twitch renews")), timeout);
    // Moves to 1 ms before the reset; e.g. from 10500 ms with reset 12 it advances 1499 ms to
    // 11999 ms. No request may have arrived yet.
    clock.advance(resetSeconds * 1000 - clock.currentMSecsSinceEpoch() - 1);
    QCoreApplication::processEvents();
    QCOMPARE(arrivals.size(), 2);
    // Reaching the reset releases both held requests: the retried streams ask and the games
    // lookup.
    clock.advance(1);
    QTRY_COMPARE_WITH_TIMEOUT(online.count(), 2, timeout);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, timeout);

    // Nothing was reported offline for the refusal, and nothing went out before the reset.
    QCOMPARE(offline.count(), 0);
    // Four arrivals: the first streams ask, the refused one, then its retry and the games lookup,
    // which must both come at or after the reset.
    QCOMPARE(arrivals.size(), 4);
    for (int i = 2; i < arrivals.size(); ++i)
        QVERIFY2(arrivals.at(i) >= resetSeconds * 1000,
                 qPrintable(QStringLiteral("request %1 came %2 ms before the reset")
                                .arg(i + 1)
                                .arg(resetSeconds * 1000 - arrivals.at(i))));
}

void TestTwitchClient::advanceAnswering(TwitchClient &client, qint64 milliseconds)
{
    // Quarter-second steps; e.g. 60000 ms makes 240 steps, and a span that is no multiple ends on
    // a shorter one. After each step it waits in real time until no reply is left, so a request
    // due within that step is sent and answered before time moves again.
    const qint64 step = 250;
    for (qint64 done = 0; done < milliseconds; done += step) {
        clock.advance(qMin(step, milliseconds - done));
        QTRY_VERIFY_WITH_TIMEOUT(client.findChildren<QNetworkReply *>().isEmpty(), timeout);
    }
}

void TestTwitchClient::rateLimitPauseIsBounded_data()
{
    // reset is the raw Ratelimit-Reset value, or an '@' offset the test turns into one; a null
    // array means no header at all.
    QTest::addColumn<QByteArray>("reset");
    QTest::addColumn<int>("requestsInAMinute");

    // "@" and a number of seconds: that far from the clock's second when the minute starts.
    // A reset that names no second to come backs off: 0, 1, 3, 7, 15 and 31 s.
    QTest::newRow("past (a clock ahead of Twitch's)") << QByteArray("@-30") << 6;
    QTest::newRow("now") << QByteArray("@0") << 6;
    // The first pause waits out the five seconds; the retry at 5 s is refused with a reset now
    // past, and back-off starts from there: 6, 8, 12, 20 and 36 s, seven arrivals in all.
    QTest::newRow("in five seconds, then past") << QByteArray("@5") << 7;
    // A day away: the pause is cut to maxRateLimitPauseMs, which leaves room for only one retry
    // within the minute.
    QTest::newRow("far future: the longest pause") << QByteArray("@86400") << 2;
    QTest::newRow("not a number") << QByteArray("soon") << 6;
    // The largest qint64 as seconds; multiplied by 1000 it would not fit in 64 bits, and the
    // expected six arrivals show it is handled like a header with no usable second.
    QTest::newRow("overflowing") << QByteArray("9223372036854775807") << 6;
    // Too large to parse into 64 bits at all.
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999") << 6;
    QTest::newRow("far past") << QByteArray("-9223372036854775807") << 6;
    QTest::newRow("missing") << QByteArray() << 6;
}

void TestTwitchClient::rateLimitPauseIsBounded()
{
    QFETCH(QByteArray, reset);
    QFETCH(int, requestsInAMinute);

    // Aligns the clock to the next whole second so '@' offsets fall on second boundaries; e.g. at
    // 1234567 ms it advances 433 ms to 1235000, and at an exact second a full 1000 ms.
    clock.advance(1000 - clock.currentMSecsSinceEpoch() % 1000);
    const qint64 start = clock.currentMSecsSinceEpoch();
    if (reset.startsWith('@'))
        reset = QByteArray::number(start / 1000 + reset.mid(1).toLongLong());
    // Helix refuses every request with this reset (none when null) for a minute.
    bool refusing = true;
    QList<qint64> arrivals;
    twitch->setLive(QStringLiteral("Vandrel_TV"), gameId);
    twitch->api().setHandler([&](const TestHttpsServer::Request &request) {
        arrivals << clock.currentMSecsSinceEpoch();
        if (!refusing)
            return twitch->answerApi(request);
        TestHttpsServer::Response response;
        response.contentType = "application/json";
        response.status = 429;
        response.body = R"({"error":"Too Many Requests","status":429})";
        if (!reset.isNull())
            response.headers.insert("Ratelimit-Reset", reset);
        return response;
    });
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);

    client->checkLiveState(0, QStringLiteral("Vandrel_TV"));
    // The ask is sent from the event loop, with any others made in the same pass.
    QTRY_VERIFY_WITH_TIMEOUT(!arrivals.isEmpty(), timeout);
    // Lets the first refusal finish before time moves, so the minute counts from that first
    // arrival.
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
    // A minute in steps, each retry answered as it comes due.
    advanceAnswering(*client, 60000);

    QCOMPARE(arrivals.size(), requestsInAMinute);
    // Every gap between two arrivals lies within the transport's minimum and maximum pause.
    for (int i = 1; i < arrivals.size(); ++i) {
        const qint64 pause = arrivals.at(i) - arrivals.at(i - 1);
        QVERIFY2(pause >= HelixTransport::minRateLimitPauseMs &&
                     pause <= HelixTransport::maxRateLimitPauseMs,
                 qPrintable(QStringLiteral("pause %1 lasted %2 ms").arg(i).arg(pause)));
    }
    // A refusal reports the channel neither online nor offline.
    QCOMPARE(online.count() + offline.count(), 0);

    // The held request is not dropped: once Helix answers, it is.
    refusing = false;
    advanceAnswering(*client, HelixTransport::maxRateLimitPauseMs);
    QCOMPARE(online.count(), 1);
    QCOMPARE(offline.count(), 0);
}

void TestTwitchClient::rateLimitBackOffStartsAgainAfterAnAnswer()
{
    clock.advance(1000 - clock.currentMSecsSinceEpoch() % 1000);
    const qint64 start = clock.currentMSecsSinceEpoch();
    // A reset 30 s in the past names no second to come, so every refusal backs off.
    const QByteArray past = QByteArray::number(start / 1000 - 30);
    QList<qint64> arrivals;
    twitch->setLive(QStringLiteral("Vandrel_TV"), gameId);
    twitch->setLive(QStringLiteral("Vandrel_live"), gameId);
    twitch->api().setHandler([&](const TestHttpsServer::Request &request) {
        // Arrival times are kept relative to start.
        arrivals << clock.currentMSecsSinceEpoch() - start;
        // Three refusals, an answer, then refusals again.
        if (arrivals.size() == 4)
            return twitch->answerApi(request);
        TestHttpsServer::Response response;
        response.contentType = "application/json";
        response.status = 429;
        response.headers.insert("Ratelimit-Reset", past);
        return response;
    });
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);

    client->checkLiveState(0, QStringLiteral("Vandrel_TV"));
    QTRY_VERIFY_WITH_TIMEOUT(!arrivals.isEmpty(), timeout);
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
    // Refused at 0, 1000 and 3000 ms after pauses of 1 and 2 s, then after 4 s answered at 7000
    // ms.
    advanceAnswering(*client, 7000);
    QCOMPARE(online.count(), 1);
    // Asked at 7000 ms and refused; back-off starts again from 1 s, not 8 s: 8000, then 10000 ms.
    // The 4000 ms advance stops at 11000, before the next retry at 14000.
    client->checkLiveState(1, QStringLiteral("Vandrel_live"));
    QTRY_COMPARE_WITH_TIMEOUT(arrivals.size(), 5, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
    advanceAnswering(*client, 4000);

    QCOMPARE(arrivals, (QList<qint64>{0, 1000, 3000, 7000, 7000, 8000, 10000}));
}

void TestTwitchClient::keptSizeFollowsTheScale_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<QSize>("kept");

    // The kept size is the 150x200 tile times the device pixel ratio, e.g. 1.5 gives 225x300, at
    // most twice the tile and never less than the tile itself.
    QTest::newRow("100 %") << 1.0 << QSize(150, 200);
    QTest::newRow("150 %") << 1.5 << QSize(225, 300);
    QTest::newRow("200 %") << 2.0 << QSize(300, 400);
    QTest::newRow("300 %: at most twice") << 3.0 << QSize(300, 400);
    QTest::newRow("below 100 %") << 0.5 << QSize(150, 200);
}

void TestTwitchClient::keptSizeFollowsTheScale()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(QSize, kept);

    QCOMPARE(BoxArt::keptSize(QSize(150, 200), devicePixelRatio), kept);
    // A 2000x2000 picture is decoded to exactly the kept size, e.g. 300x400 at 200 %, even though
    // that changes its shape.
    const QImage decoded = BoxArt::decode(FakeTwitch::encodedImage(QSize(2000, 2000), "JPG"), kept);
    QCOMPARE(decoded.size(), kept);
    // Never scaled up.
    QCOMPARE(BoxArt::decode(FakeTwitch::encodedImage(QSize(100, 120), "PNG"), kept).size(),
             QSize(100, 120));
}

void TestTwitchClient::keptPicturesAreBounded_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("shownChannels");
    QTest::addColumn<int>("keptCount");

    // Bytes of one 300x400 picture counted at four bytes per pixel: 480000.
    const qint64 largeBytes = qint64{300} * 400 * 4;
    QTest::newRow("tile size: bounded by count") << QSize(150, 200) << 0 << KeptPictures::maxCount;
    // At twice the tile size the byte cap binds first: maxBytes / 480000 pictures, rounded down.
    QTest::newRow("twice the tile size: bounded by bytes")
        << QSize(300, 400) << 0 << int(KeptPictures::maxBytes / largeBytes);
    // Six pictures marked shown must survive whatever is kept after them.
    QTest::newRow("shown pictures stay") << QSize(150, 200) << 6 << KeptPictures::maxCount;
}

void TestTwitchClient::keptPicturesAreBounded()
{
    QFETCH(QSize, pictureSize);
    QFETCH(int, shownChannels);
    QFETCH(int, keptCount);

    KeptPictures kept;
    QPixmap picture(pictureSize);
    picture.fill(Qt::darkCyan);
    // Each game has its own address; no host is contacted, the address only keys the store.
    const auto address = [](int game) { return QStringLiteral("https://art/%1.png").arg(game); };
    // Sixty games, more than either bound keeps.
    const int games = 60;
    for (int game = 0; game < games; ++game) {
        kept.keep(address(game), pictureSize, picture);
        // The first games stay on their channels while the others come and go.
        if (game < shownChannels)
            kept.setShown(game, address(game));
    }

    QCOMPARE(kept.count(), keptCount);
    QVERIFY(kept.bytes() <= KeptPictures::maxBytes);
    for (int game = 0; game < games; ++game) {
        // Survivors are the shown ones plus the most recently kept; e.g. with 6 shown and a cap of
        // N, games 0 to 5 and games 66 − N to 59.
        const bool expected = game < shownChannels || game >= games - keptCount + shownChannels;
        QVERIFY2(kept.find(address(game), pictureSize).isNull() != expected,
                 qPrintable(QStringLiteral("game %1").arg(game)));
    }
    // A picture kept for another scale is no match.
    QVERIFY(kept.find(address(games - 1), pictureSize * 2).isNull());
}

void TestTwitchClient::rotatingLargeBoxArtIsKeptSmallAndBounded()
{
    // Each refresh, each of six channels shows a game none showed before, with box art
    // at the largest size decoded.
    const QByteArray largeArt = FakeTwitch::encodedImage(QSize(2000, 2000), "PNG");
    const int channels = 6;
    const int refreshes = 5;
    const auto channelName = [](int gameNo) { return QStringLiteral("Channel%1").arg(gameNo); };
    // Game id is refresh * 10 + channel, e.g. refresh 2 on channel 3 shows "23", so all 30 games
    // differ.
    const auto game = [](int refresh, int gameNo) {
        return QStringLiteral("%1").arg(refresh * 10 + gameNo);
    };
    for (int refresh = 0; refresh < refreshes; ++refresh)
        for (int gameNo = 0; gameNo < channels; ++gameNo) {
            // One template per game; the served file has 150x200 already filled in, and every file
            // is the same 2000x2000 PNG.
            const QString path = "/art/" + game(refresh, gameNo) + "-{width}x{height}.png";
            twitch->answerGame(game(refresh, gameNo), twitch->pictureUrl(path));
            twitch->servePicture(QString(path).replace("{width}x{height}", "150x200"), largeArt);
        }
    auto client = newClient();
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    // One refresh: sets every channel live on this refresh's game, waits for six online reports,
    // then asks all box art and waits for six images; false if either wait times out.
    const auto showGames = [&](int refresh) {
        QSignalSpy online(client.get(), &TwitchClient::channelOnline);
        for (int gameNo = 0; gameNo < channels; ++gameNo) {
            twitch->setLive(channelName(gameNo), game(refresh, gameNo));
            client->checkLiveState(gameNo, channelName(gameNo));
        }
        if (!QTest::qWaitFor([&] { return online.count() == channels; }, timeout))
            return false;
        images.clear();
        for (int gameNo = 0; gameNo < channels; ++gameNo)
            client->requestBoxArt(gameNo, channelName(gameNo), 150, 200);
        return QTest::qWaitFor([&] { return images.count() == channels; }, timeout);
    };

    for (int refresh = 0; refresh < refreshes; ++refresh) {
        QVERIFY(showGames(refresh));
        for (const QList<QVariant> &image : images)
            QCOMPARE(image.at(2).value<QPixmap>().size(), QSize(150, 200));
    }
    // Thirty distinct games, thirty downloads.
    QCOMPARE(twitch->pictures().requests().size(), channels * refreshes);

    // A refresh without a change needs no download: every channel's picture is kept.
    QVERIFY(showGames(refreshes - 1));
    // Repeating the last refresh adds no download.
    QCOMPARE(twitch->pictures().requests().size(), channels * refreshes);
    // More games than are kept came and went: the least recently used are fetched again.
    QVERIFY(showGames(0));
    // Refresh 0's six pictures had been evicted, so all six are fetched again: 36 in all.
    QCOMPARE(twitch->pictures().requests().size(), channels * (refreshes + 1));
}

void TestTwitchClient::boxArtKeptForTheRunAndOnDisk()
{
    QTemporaryDir cacheFolder;
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art-{width}x{height}.png")));
    twitch->servePicture(QStringLiteral("/art-150x200.png"),
                         FakeTwitch::encodedImage(QSize(15, 20), "PNG"));
    // Two runs on one cache folder, each asking the box art twice.
    for (int run = 1; run <= 2; ++run) {
        auto client = newClient();
        client->setCacheDirectory(cacheFolder.path());
        QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
        QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
        for (int ask = 1; ask <= 2; ++ask) {
            client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
            QTRY_COMPARE_WITH_TIMEOUT(images.count(), ask, timeout);
            QCOMPARE(images.constLast().at(2).value<QPixmap>().size(), QSize(15, 20));
        }
        // A search each run; the games answer and the picture only in the first, the
        // second finds both on disk.
        QCOMPARE(twitch->pictures().requests().size(), 1);
        // API requests: run 1 sends streams and games (2), run 2 only its streams ask (3), so run
        // + 1.
        QCOMPARE(twitch->api().requests().size(), run + 1);
    }

    // Past its week a kept entry counts no more: both are fetched again.
    clock.advance(qint64{TwitchDiskCache::keepDays} * 24 * 3600 * 1000 + 1000);
    // Past keepDays plus a second: streams and games again bring the API requests to 5, and the
    // picture is downloaded a second time.
    auto client = newClient();
    client->setCacheDirectory(cacheFolder.path());
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, timeout);
    QCOMPARE(images.constLast().at(2).value<QPixmap>().size(), QSize(15, 20));
    QCOMPARE(twitch->pictures().requests().size(), 2);
    QCOMPARE(twitch->api().requests().size(), 5);
}

void TestTwitchClient::channelWithoutGame_data()
{
    QTest::addColumn<QByteArray>("streamsAnswer"); // empty: the channel was never asked

    // No streams ask was made, so the client knows no game for the channel.
    QTest::newRow("never asked") << QByteArray();
    // Live, but with no game_id.
    QTest::newRow("found without a game")
        << QByteArray(R"({"data":[{"user_login":"vandrel_ns","type":"live"}]})");
    QTest::newRow("not found") << QByteArray(R"({"data":[]})");
}

void TestTwitchClient::channelWithoutGame()
{
    QFETCH(QByteArray, streamsAnswer);
    auto client = newClient();
    // For the rows that ask, waits until the streams answer has been reported one way or the
    // other.
    if (!streamsAnswer.isEmpty()) {
        twitch->answerStreams(streamsAnswer);
        QSignalSpy searched(client.get(), &TwitchClient::channelOffline);
        QSignalSpy live(client.get(), &TwitchClient::channelOnline);
        client->checkLiveState(5, QStringLiteral("Vandrel_ns"));
        QTRY_COMPARE_WITH_TIMEOUT(searched.count() + live.count(), 1, timeout);
    }
    // API requests so far; box art for a channel without a game must add none.
    const int apiRequests = twitch->api().requests().size();
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);

    // Asked twice: the first ask leaves nothing behind that holds up the second.
    for (int ask = 1; ask <= 2; ++ask) {
        // Answered during the call: the count is checked right after it, with no wait, and the
        // pixmap is null.
        client->requestBoxArt(5, QStringLiteral("Vandrel_ns"), 150, 200);
        QCOMPARE(images.count(), ask);
        QCOMPARE(images.constLast().mid(0, 2), (QList<QVariant>{5, QStringLiteral("Vandrel_ns")}));
        QVERIFY(images.constLast().at(2).value<QPixmap>().isNull());
    }
    QCOMPARE(twitch->api().requests().size(), apiRequests);
    QVERIFY(log->contains(
        QStringLiteral(R"(Returning no image for channel "Vandrel_ns" as it shows no game)")));
    QVERIFY(!log->anyContains(QStringLiteral("Error!")));
    QVERIFY(!log->anyContains(QStringLiteral("unknown url")));
}

void TestTwitchClient::failedReplyAnswersEveryWaiterAndIsRetried_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");

    // Reason logged when the deadline cuts off a silent or trickling answer.
    const QString late = QStringLiteral("no complete answer within 15000 ms");
    // Each stage with the size limit an endless or oversized answer runs into: the API limit for
    // streams and games, the picture limit for downloads.
    const QList<std::tuple<const char *, Stage, qint64>> stages{
        {"streams", Stage::Streams, HelixTransport::maxAnswerBytes},
        {"games", Stage::Games, HelixTransport::maxAnswerBytes},
        {"picture", Stage::Picture, BoxArtFetcher::maxPictureBytes}};
    for (const auto &[name, stage, limit] : stages) {
        QTest::addRow("%s never answers", name) << stage << Failure::Silence << late;
        QTest::addRow("%s trickles", name) << stage << Failure::Trickle << late;
        QTest::addRow("%s sends an endless body", name)
            << stage << Failure::EndlessBody
            << QStringLiteral("answer larger than the limit of %1 bytes").arg(limit);
        // 1073741824 bytes, 1 GiB, is what the hostile answer declares.
        QTest::addRow("%s declares a huge body", name)
            << stage << Failure::HugeDeclaredBody
            << QStringLiteral("answer declares 1073741824 bytes, more than the limit of %1 bytes")
                   .arg(limit);
    }
    // Error-status rows exist only for games, a 500 set through answerGame, and for pictures, a
    // 404 from serving nothing.
    QTest::newRow("games error status")
        << Stage::Games << Failure::ErrorStatus << "server replied: Internal Server Error";
    QTest::newRow("picture error status")
        << Stage::Picture << Failure::ErrorStatus << "server replied: Not Found";
}

void TestTwitchClient::failedReplyAnswersEveryWaiterAndIsRetried()
{
    QFETCH(Stage, stage);
    QFETCH(Failure, failure);
    QFETCH(QString, reason);

    const QString channels[] = {QStringLiteral("Vandrel_TV"), QStringLiteral("Vandrel_live")};
    const QByteArray picture = FakeTwitch::encodedImage(QSize(12, 16), "PNG");
    // The games lookup fails with 500 only in the games error row; the picture is left unserved
    // only in the picture error row.
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art.png")),
                       stage == Stage::Games && failure == Failure::ErrorStatus ? 500 : 200);
    if (!(stage == Stage::Picture && failure == Failure::ErrorStatus))
        twitch->servePicture(QStringLiteral("/art.png"), picture);
    auto client = newClient();
    // For the games and picture stages both channels are first reported live, so box-art asks have
    // a game; the streams stage starts from nothing.
    if (stage != Stage::Streams) {
        for (const QString &channel : channels)
            QVERIFY(reportLive(*client, channel));
    }
    TestHttpsServer &server = stage == Stage::Picture ? twitch->pictures() : twitch->api();
    const QByteArray target = stage == Stage::Streams ? "/helix/streams"
                              : stage == Stage::Games ? "/helix/games"
                                                      : "/art.png";
    // Breaks only the chosen path on the chosen server; error-status rows rely on the 500 or 404
    // set up above.
    if (failure != Failure::ErrorStatus)
        server.answerHostile(target, hostileKind(failure));
    // Only the deadline ends a silent or trickling answer; the others end before it.
    const bool endedByDeadline = failure == Failure::Silence || failure == Failure::Trickle;
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);
    QSignalSpy unknown(client.get(), &TwitchClient::liveStateUnknown);
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    const int requestsBefore = server.requests().size();

    if (stage == Stage::Streams) {
        client->checkLiveState(0, channels[0]);
    } else {
        for (int gameNo = 0; gameNo < 2; ++gameNo)
            client->requestBoxArt(gameNo, channels[gameNo], 150, 200);
    }
    // Waits in real time for the request to arrive, then moves the clock to 1 ms short of the
    // client's transfer deadline: nothing may be reported yet. The last millisecond ends the
    // transfer.
    if (endedByDeadline) {
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), requestsBefore + 1, timeout);
        clock.advance(client->transferTimeoutMs() - 1);
        QCoreApplication::processEvents();
        QCOMPARE(unknown.count() + images.count(), 0);
        clock.advance(1);
    }
    if (stage == Stage::Streams) {
        // Not read as offline: the live state stays as last known.
        QTRY_COMPARE_WITH_TIMEOUT(unknown.count(), 1, timeout);
        QCOMPARE(unknown.constFirst(), (QList<QVariant>{0, channels[0]}));
        QCOMPARE(offline.count(), 0);
    } else {
        // Both box-art waiters, channels 0 and 1 on one game, get an answer: a null pixmap each.
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, timeout);
        for (int gameNo = 0; gameNo < 2; ++gameNo) {
            QCOMPARE(images.at(gameNo).mid(0, 2), (QList<QVariant>{gameNo, channels[gameNo]}));
            QVERIFY(images.at(gameNo).at(2).value<QPixmap>().isNull());
        }
    }
    QVERIFY(log->anyContains(QStringLiteral("\" failed: \"")));
    QVERIFY2(log->anyContains(reason), qPrintable(log->texts().join('\n')));

    // Nothing stays behind: the next request for the same channel or game goes out again.
    server.answerWell();
    twitch->servePicture(QStringLiteral("/art.png"), picture);
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art.png")));
    if (stage == Stage::Streams) {
        QVERIFY(reportLive(*client, channels[0]));
    } else {
        client->requestBoxArt(0, channels[0], 150, 200);
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 3, timeout);
        QCOMPARE(images.at(2).at(2).value<QPixmap>().size(), QSize(12, 16));
    }
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
}

void TestTwitchClient::boxArtAddressThatIsNoWebAddress_data()
{
    QTest::addColumn<QString>("address"); // %1: a readable picture file, %2: a FIFO

    // A local file that would decode as a picture if read.
    QTest::newRow("file") << "file://%1";
    // A FIFO whose writer is waiting; any open for reading would show in wasOpened.
    QTest::newRow("FIFO") << "file://%2";
    // Plain http while the API is https; port 1, and the picture host must see no request.
    QTest::newRow("plain http under an https API") << "http://127.0.0.1:1/art.png";
    // A data URL holding a real 4x4 PNG.
    QTest::newRow("data") << "data:image/png;base64," +
                                 QString::fromLatin1(
                                     FakeTwitch::encodedImage(QSize(4, 4), "PNG").toBase64());
    QTest::newRow("relative") << "art.png";
    QTest::newRow("empty") << "";
}

void TestTwitchClient::boxArtAddressThatIsNoWebAddress()
{
    QFETCH(QString, address);
    QTemporaryDir files;
    QFile picture(files.filePath(QStringLiteral("art.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(FakeTwitch::encodedImage(QSize(4, 4), "PNG"));
    picture.close();
    // Made for every row so %2 can always be filled; only the FIFO row points the address at it.
    WatchedFifo fifo;
    QVERIFY(fifo.isCreated());
    // Placeholders swapped for the real paths; rows without them stay as they are.
    address.replace(QLatin1String("%1"), picture.fileName())
        .replace(QLatin1String("%2"), fifo.path());
    // The games answer gives the address as is, not on the picture host.
    twitch->answerGame(gameId, address);
    auto client = newClient();
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));

    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
    QVERIFY(images.wait(timeout));

    // No read of the FIFO, no request to the picture host, a null pixmap and a log line saying the
    // address was not fetched.
    QVERIFY(!fifo.wasOpened());
    QVERIFY(twitch->pictures().requests().isEmpty());
    QVERIFY(images.constFirst().at(2).value<QPixmap>().isNull());
    QVERIFY(log->anyContains(QStringLiteral("is no web address, not fetched")));
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
}

void TestTwitchClient::pictureDeclaringTooManyPixels_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QSize>("pictureSize"); // invalid: not decoded

    // The header declares 30000x30000 while the file holds few pixels; it must be refused by its
    // declared size.
    QTest::newRow("PNG declaring 30000 by 30000")
        << FakeTwitch::pictureDeclaring(QSize(30000, 30000), "PNG") << QSize();
    QTest::newRow("JPEG declaring 30000 by 30000")
        << FakeTwitch::pictureDeclaring(QSize(30000, 30000), "JPG") << QSize();
    // The limit is 2000 pixels per side: 2001 either way is refused.
    QTest::newRow("one pixel too wide")
        << FakeTwitch::encodedImage(QSize(2001, 1), "PNG") << QSize();
    QTest::newRow("one pixel too high")
        << FakeTwitch::encodedImage(QSize(1, 2001), "JPG") << QSize();
    // 43 bytes whose one frame of 2 by 2 pixels declares the picture's size, while the
    // decoder paints it onto the whole screen the header names: a gigabyte.
    QTest::newRow("GIF with a 2 by 2 frame on a 16000 by 16000 screen")
        << QByteArray::fromHex("474946383961803e803ef00000ff000000000021f90400000000002c0000"
                               "0000020002000002028451003b")
        << QSize();
    // Exactly 2000x2000 is accepted and kept at the 150x200 tile size.
    QTest::newRow("largest allowed, kept at the tile's size")
        << FakeTwitch::encodedImage(QSize(2000, 2000), "PNG") << QSize(150, 200);
}

void TestTwitchClient::pictureDeclaringTooManyPixels()
{
    QFETCH(QByteArray, picture);
    QFETCH(QSize, pictureSize);
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art")));
    twitch->servePicture(QStringLiteral("/art"), picture);
    auto client = newClient();
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));

    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->requestBoxArt(0, QStringLiteral("Vandrel_TV"), 150, 200);
    QVERIFY(images.wait(timeout));

    const QPixmap pixmap = images.constFirst().at(2).value<QPixmap>();
    QCOMPARE(pixmap.isNull(), !pictureSize.isValid());
    if (pictureSize.isValid())
        QCOMPARE(pixmap.size(), pictureSize);
    // The limit's log line appears in the refused rows and only there.
    QCOMPARE(log->anyContains(QStringLiteral("more than the limit of 2000 by 2000")),
             !pictureSize.isValid());
}

// Every hostile peer above was cut off long before it could fill the memory.
void TestTwitchClient::cleanupTestCase()
{
#ifdef VANDREL_ADDRESS_SANITIZER
    QSKIP("AddressSanitizer holds up to 256 MiB of freed memory in quarantine");
#endif
    // Peak resident memory of the whole test process after every test has run; it must be positive
    // and stay under 200 MiB.
    const qint64 peak = TestEnvironment::peakResidentBytes();
    QVERIFY(peak > 0);
    QVERIFY2(peak < 200 * 1024 * 1024, qPrintable(QString::number(peak)));
}

QTEST_MAIN(TestTwitchClient)
#include "tst_twitchclient.moc"
