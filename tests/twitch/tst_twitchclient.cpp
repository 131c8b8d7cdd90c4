#include "faketwitch.h"
#include "logcapture.h"
#include "twitch/twitchclient.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace
{

constexpr int timeout = 30000;
const QString gameId = QStringLiteral("509658");

QByteArray liveAnswer(const QString &channel, const QString &game)
{
    return QStringLiteral(R"({"data":[{"display_name":"%1","is_live":true,"game_id":"%2"}]})")
        .arg(channel, game)
        .toUtf8();
}

} // namespace

class TestTwitchClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchReply_data();
    void searchReply();
    void apiBaseForms_data();
    void apiBaseForms();
    void boxArt_data();
    void boxArt();
    void credentialsOnlyReachTheApi();
    void sameGameOnTwoChannels();
    void channelWithoutGame();

private:
    std::unique_ptr<TwitchClient> newClient();
    bool reportLive(TwitchClient &client, const QString &channel);

    std::unique_ptr<FakeTwitch> twitch;
    std::unique_ptr<LogCapture> log;
};

void TestTwitchClient::init()
{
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
    return std::make_unique<TwitchClient>(QStringLiteral("the-client-id"),
                                          QStringLiteral("the-token"));
}

// Searches for a channel that the API answers as live with `gameId`.
bool TestTwitchClient::reportLive(TwitchClient &client, const QString &channel)
{
    twitch->answerSearch(channel, liveAnswer(channel, gameId));
    QSignalSpy online(&client, &TwitchClient::channelOnline);
    client.searchChannel(channel);
    return online.wait(timeout) && online.constFirst().constFirst().toString() == channel;
}

void TestTwitchClient::searchReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("game");

    QTest::newRow("display name in other letter case")
        << QByteArray(R"({"data":[{"display_name":"VANDREL_tv","is_live":true,"game_id":"33"}]})")
        << 200 << true << "33";
    QTest::newRow("match without is_live skipped, later one taken")
        << QByteArray(R"({"data":[{"display_name":"Vandrel_TV","game_id":"1"},)"
                      R"({"display_name":"vandrel_tv","is_live":true,"game_id":"2"}]})")
        << 200 << true << "2";
    QTest::newRow("only match lacks is_live")
        << QByteArray(
               R"({"data":[{"display_name":"Vandrel_TV","is_live_now":true,"game_id":"1"}]})")
        << 200 << false << "";
    QTest::newRow("first qualifying element wins")
        << QByteArray(R"({"data":[{"display_name":"Vandrel_TV_2","is_live":true,"game_id":"9"},)"
                      R"({"display_name":"Vandrel_TV","is_live":false,"game_id":"3"},)"
                      R"({"display_name":"Vandrel_TV","is_live":true,"game_id":"4"}]})")
        << 200 << false << "3";
    QTest::newRow("live without game_id")
        << QByteArray(R"({"data":[{"display_name":"Vandrel_TV","is_live":true}]})") << 200 << true
        << "";
    QTest::newRow("values of other types")
        << QByteArray(R"({"data":[{"display_name":"Vandrel_TV","is_live":"true","game_id":33}]})")
        << 200 << false << "";
    QTest::newRow("unreadable body")
        << QByteArray("<html>Service unavailable</html>") << 503 << false << "";
    QTest::newRow("error status, body still read")
        << QByteArray(R"({"data":[{"display_name":"Vandrel_TV","is_live":true,"game_id":"7"}]})")
        << 500 << true << "7";
}

void TestTwitchClient::searchReply()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, live);
    QFETCH(QString, game);

    twitch->answerSearch(QStringLiteral("Vandrel_TV"), body, status);
    auto client = newClient();
    QSignalSpy online(client.get(), &TwitchClient::channelOnline);
    QSignalSpy offline(client.get(), &TwitchClient::channelOffline);
    client->searchChannel(QStringLiteral("Vandrel_TV"));

    QTRY_COMPARE_WITH_TIMEOUT(online.count() + offline.count(), 1, timeout);
    QSignalSpy &reported = live ? online : offline;
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.constFirst().constFirst().toString(), QStringLiteral("Vandrel_TV"));
    QVERIFY(log->contains(
        QStringLiteral(R"(Remembering channel "Vandrel_TV" to have game id "%1")").arg(game)));
    QVERIFY(log->contains(QStringLiteral(R"(Reporting channel "Vandrel_TV" to be %1)")
                              .arg(live ? "online" : "offline")));
    QCOMPARE(twitch->api().requests().constFirst().target,
             QByteArray("/helix/search/channels?query=Vandrel_TV"));
}

void TestTwitchClient::apiBaseForms_data()
{
    QTest::addColumn<quint16>("port");
    QTest::addColumn<QString>("base");

    QTest::newRow("explicit port") << quint16(0) << "https://127.0.0.1:%1";
    QTest::newRow("upper case, trailing slash") << quint16(0) << "HTTPS://127.0.0.1:%1/";
    QTest::newRow("default port written out") << quint16(443) << "https://127.0.0.1:%1";
}

void TestTwitchClient::apiBaseForms()
{
    QFETCH(quint16, port);
    QFETCH(QString, base);

    if (port != 0) {
        twitch = std::make_unique<FakeTwitch>();
        if (!twitch->start(port))
            QSKIP("Port 443 on 127.0.0.1 is not available");
    }
    const QString apiUrl = base.arg(twitch->api().serverPort());
    qputenv("VANDREL_TWITCH_API_URL", apiUrl.toUtf8());
    auto client = newClient();

    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    const QString sent =
        QStringLiteral("https://127.0.0.1:%1/helix/search/channels?query=Vandrel_TV")
            .arg(twitch->api().serverPort());
    QVERIFY(log->contains(QStringLiteral(R"("Sending network request: %1")").arg(sent)));
    QVERIFY(log->contains(QStringLiteral(R"("Got answer from url: %1")").arg(sent)));
    QCOMPARE(twitch->api().requests().constFirst().headers.value("client-id"),
             QByteArray("the-client-id"));
}

void TestTwitchClient::boxArt_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("boxArtUrl");
    QTest::addColumn<QString>("requestedPath");
    QTest::addColumn<QSize>("pictureSize");

    QTest::newRow("jpeg, space in the name")
        << FakeTwitch::encodedImage(QSize(30, 40), "JPG")
        << "/ttv-boxart/Some Game-{width}x{height}.jpg"
        << "/ttv-boxart/Some%20Game-150x200.jpg" << QSize(30, 40);
    QTest::newRow("png under a jpg name, sizes repeated")
        << FakeTwitch::encodedImage(QSize(20, 10), "PNG")
        << "/ttv-boxart/{width}x{height}/{width}.jpg"
        << "/ttv-boxart/150x200/150.jpg" << QSize(20, 10);
    QTest::newRow("not a picture")
        << QByteArray("<html>Not found</html>") << "/ttv-boxart/Broken-{width}x{height}.jpg"
        << "/ttv-boxart/Broken-150x200.jpg" << QSize();
    QTest::newRow("picture missing") << QByteArray() << "/ttv-boxart/Gone-{width}x{height}.jpg"
                                     << "/ttv-boxart/Gone-150x200.jpg" << QSize();
}

void TestTwitchClient::boxArt()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, boxArtUrl);
    QFETCH(QString, requestedPath);
    QFETCH(QSize, pictureSize);

    twitch->answerGame(gameId, twitch->pictureUrl(boxArtUrl));
    if (!picture.isEmpty())
        twitch->servePicture(requestedPath, picture);
    auto client = newClient();
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));

    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->requestBoxArt(QStringLiteral("Vandrel_TV"), 150, 200);
    QVERIFY(images.wait(timeout));

    QCOMPARE(images.count(), 1);
    QCOMPARE(images.constFirst().at(0).toString(), QStringLiteral("Vandrel_TV"));
    const QPixmap pixmap = images.constFirst().at(1).value<QPixmap>();
    QCOMPARE(pixmap.isNull(), !pictureSize.isValid());
    if (pictureSize.isValid())
        QCOMPARE(pixmap.size(), pictureSize);
    QCOMPARE(twitch->api().requests().constLast().target, QByteArray("/helix/games?id=509658"));
    QCOMPARE(twitch->pictures().requests().constFirst().target, requestedPath.toUtf8());
    QVERIFY(log->contains(QStringLiteral(R"(Image URL for channel "Vandrel_TV" is "%1")")
                              .arg(twitch->pictureUrl(requestedPath))));
    QVERIFY(log->contains(QStringLiteral(R"(Returning image for channel "Vandrel_TV")")));
    QVERIFY(!log->anyContains(QStringLiteral("unknown url")));
    QTRY_VERIFY_WITH_TIMEOUT(client->findChildren<QNetworkReply *>().isEmpty(), timeout);
}

void TestTwitchClient::credentialsOnlyReachTheApi()
{
    twitch->answerGame(gameId, twitch->pictureUrl(QStringLiteral("/art.png")));
    twitch->servePicture(QStringLiteral("/art.png"), FakeTwitch::encodedImage(QSize(4, 4), "PNG"));
    auto client = newClient();
    client->setCredentials(QStringLiteral("renewed-id"), QStringLiteral("renewed-token"));
    QVERIFY(reportLive(*client, QStringLiteral("Vandrel_TV")));
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);
    client->requestBoxArt(QStringLiteral("Vandrel_TV"), 150, 200);
    QVERIFY(images.wait(timeout));

    const QList<TestHttpsServer::Request> apiRequests = twitch->api().requests();
    QCOMPARE(apiRequests.size(), 2);
    for (const TestHttpsServer::Request &request : apiRequests) {
        QCOMPARE(request.headers.value("client-id"), QByteArray("renewed-id"));
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer renewed-token"));
    }
    const TestHttpsServer::Request pictureRequest = twitch->pictures().requests().constFirst();
    QVERIFY(!pictureRequest.headers.contains("client-id"));
    QVERIFY(!pictureRequest.headers.contains("authorization"));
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
    client->requestBoxArt(QStringLiteral("Vandrel_live"), 150, 200);
    client->requestBoxArt(QStringLiteral("Vandrel_TV"), 150, 200);
    client->requestBoxArt(QStringLiteral("Vandrel_live"), 150, 200);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, timeout);

    QCOMPARE(images.at(0).at(0).toString(), QStringLiteral("Vandrel_live"));
    QCOMPARE(images.at(1).at(0).toString(), QStringLiteral("Vandrel_TV"));
    for (const QList<QVariant> &image : images)
        QCOMPARE(image.at(1).value<QPixmap>().size(), QSize(12, 16));
    QCOMPARE(twitch->pictures().requests().size(), 1);
    QCOMPARE(twitch->api().requests().constLast().target, QByteArray("/helix/games?id=509658"));
    QCOMPARE(twitch->api().requests().size(), 3);
    QVERIFY(!log->anyContains(QStringLiteral("Error!")));
    QVERIFY(!log->anyContains(QStringLiteral("unknown url")));
}

void TestTwitchClient::channelWithoutGame()
{
    twitch->answerGame(QString(), twitch->pictureUrl(QStringLiteral("/art.png")));
    twitch->servePicture(QStringLiteral("/art.png"), FakeTwitch::encodedImage(QSize(4, 4), "PNG"));
    auto client = newClient();
    QSignalSpy images(client.get(), &TwitchClient::channelImageGot);

    client->requestBoxArt(QStringLiteral("Vandrel_ns"), 150, 200);
    QCOMPARE(images.count(), 1);
    QCOMPARE(images.constFirst().at(0).toString(), QStringLiteral("Vandrel_ns"));
    QVERIFY(images.constFirst().at(1).value<QPixmap>().isNull());

    const QString unknown =
        QStringLiteral(R"(Got reply for unknown url "%1")").arg(twitch->pictureUrl("/art.png"));
    QTRY_VERIFY_WITH_TIMEOUT(log->contains(unknown), timeout);
    QCOMPARE(twitch->api().requests().constFirst().target, QByteArray("/helix/games?id="));
    QCOMPARE(images.count(), 1);
    QVERIFY(!log->anyContains(QStringLiteral("Error!")));

    client->requestBoxArt(QStringLiteral("Vandrel_ps4"), 150, 200);
    QCOMPARE(images.count(), 2);
    const QList<LogCapture::Line> lines = log->lines();
    const auto error = std::find_if(lines.cbegin(), lines.cend(), [](const LogCapture::Line &line) {
        return line.text == "Error! Channel image requested while previous request in progress!";
    });
    QVERIFY(error != lines.cend());
    QCOMPARE(error->type, QtCriticalMsg);
}

QTEST_MAIN(TestTwitchClient)
#include "tst_twitchclient.moc"
