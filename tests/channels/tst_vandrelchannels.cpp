/*
 * Checks how Vandrel reports whether channels are live and how it serves their box art, against a
 * FakeTwitch server that each test tells which channels stream which game and which pictures to
 * serve. init gives every test a fresh temporary home, fake server, Vandrel with an in-memory
 * credential store, and log capture; cleanup drops them again. Tests start work with
 * checkChannelOnline or requestChannelImage, wait for channelOnline, channelOffline or
 * channelImageGot, and then read pictures back through Vandrel's image provider using ids of the
 * form "channel/frame". Before any picture is fetched, the provider hands out a black 150 by 200
 * placeholder.
 */
#include "faketwitch.h"
#include "launcher/clientconfig.h"
#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"
#include "logcapture.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace
{

// Every wait for the fake server's answers gives up after this many milliseconds.
constexpr int timeout = 30000;
// No real picture has this size, so finding it unchanged after a request shows that the provider
// never wrote the size.
const QSize untouched(-7, -7);

bool isBlackPlaceholder(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    // The black reference is built in the pixmap's own format, so only its size or its pixels can
    // make the comparison fail.
    QImage black(QSize(150, 200), image.format());
    black.fill(Qt::black);
    return image == black;
}

} // namespace

class TestVandrelChannels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void liveStateReports_data();
    void liveStateReports();
    void placeholderBeforeAnyPicture_data();
    void placeholderBeforeAnyPicture();
    void scriptInterfaceSizes_data();
    void scriptInterfaceSizes();
    void providerServesStoredPicture_data();
    void providerServesStoredPicture();
    void nullPictureServed_data();
    void nullPictureServed();
    void channelsOutsideTable_data();
    void channelsOutsideTable();
    void rotatingLargeBoxArtKeepsEachChannelsPicture();

private:
    // Lets the channel's search report `live` and serves its box art from "/art/<channel>-...".
    void prepareChannel(const QString &channel, bool live, const QByteArray &picture);
    bool reportLiveState(int gameNo);
    QPixmap providedPixmap(const QString &id, QSize *size);

    std::unique_ptr<TemporaryHome> home;
    std::unique_ptr<FakeTwitch> twitch;
    std::unique_ptr<Vandrel> vandrel;
    std::unique_ptr<LogCapture> log;
};

void TestVandrelChannels::init()
{
    home = std::make_unique<TemporaryHome>();
    twitch = std::make_unique<FakeTwitch>();
    QVERIFY(twitch->start());
    vandrel = std::make_unique<Vandrel>(std::make_shared<MemoryCredentialStore>());
    log = std::make_unique<LogCapture>();
}

void TestVandrelChannels::cleanup()
{
    log.reset();
    // Objects go in reverse order of creation, so Vandrel is gone before the fake server and the
    // temporary home, and the log handler is restored first.
    vandrel.reset();
    twitch.reset();
    home.reset();
}

void TestVandrelChannels::prepareChannel(const QString &channel, bool live,
                                         const QByteArray &picture)
{
    if (live)
        twitch->setLive(channel, "game-of-" + channel);
    else
        twitch->setOffline(channel);
    // The "{width}x{height}" template is what the fake hands out as the game's box-art URL; the
    // three sizes served below are the ones requested across these tests.
    const QString path = "/art/" + channel + "-{width}x{height}.png";
    twitch->answerGame("game-of-" + channel, twitch->pictureUrl(path));
    for (const char *size : {"150x200", "200x300", "120x300"})
        twitch->servePicture(QString(path).replace("{width}x{height}", size), picture);
}

bool TestVandrelChannels::reportLiveState(int gameNo)
{
    // The spies exist before the call, so a report emitted at once is still counted.
    QSignalSpy online(vandrel.get(), &Vandrel::channelOnline);
    QSignalSpy offline(vandrel.get(), &Vandrel::channelOffline);
    vandrel->checkChannelOnline(gameNo);
    // True once exactly one of the two signals has arrived, false if none comes before the
    // time-out.
    return QTest::qWaitFor([&] { return online.count() + offline.count() == 1; }, timeout);
}

QPixmap TestVandrelChannels::providedPixmap(const QString &id, QSize *size)
{
    QQuickImageProvider &provider = *vandrel;
    // The request goes through the QQuickImageProvider base, as QML would call it. The 10 by 10
    // size asked for does not shrink a stored picture: providerServesStoredPicture still gets 24
    // by 32 back.
    return provider.requestPixmap(id, size, QSize(10, 10));
}

void TestVandrelChannels::liveStateReports_data()
{
    QTest::addColumn<int>("gameNo");
    QTest::addColumn<bool>("live");
    QTest::addColumn<QString>("channel");

    QTest::newRow("live") << 1 << true << "Vandrel_live";
    QTest::newRow("not live") << 4 << false << "Vandrel_ps4";
}

void TestVandrelChannels::liveStateReports()
{
    QFETCH(int, gameNo);
    QFETCH(bool, live);
    QFETCH(QString, channel);

    // In the "not live" row the fake is told nothing about the channel, which still counts as
    // offline.
    if (live)
        twitch->setLive(channel, "game-of-" + channel);
    QSignalSpy online(vandrel.get(), &Vandrel::channelOnline);
    QSignalSpy offline(vandrel.get(), &Vandrel::channelOffline);
    vandrel->checkChannelOnline(gameNo);

    QSignalSpy &reported = live ? online : offline;
    QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, timeout);
    // A report carries the game number and then the channel name.
    QCOMPARE(reported.constFirst(), QVariantList({gameNo, channel}));
    QCOMPARE(online.count() + offline.count(), 1);
}

void TestVandrelChannels::placeholderBeforeAnyPicture_data()
{
    QTest::addColumn<QString>("id");

    QTest::newRow("channel and frame") << "0/0";
    QTest::newRow("last channel, later frame") << "5/17";
    QTest::newRow("no frame") << "2";
    QTest::newRow("not a number") << "abc/3";
    QTest::newRow("empty") << "";
    // None of these ids, including malformed, empty and out-of-range ones, has a picture yet, so
    // each gets the placeholder.
    QTest::newRow("outside the table") << "-1/4";
}

void TestVandrelChannels::placeholderBeforeAnyPicture()
{
    QFETCH(QString, id);

    QSize size = untouched;
    const QPixmap pixmap = providedPixmap(id, &size);
    QVERIFY(isBlackPlaceholder(pixmap));
    QCOMPARE(size, untouched);
    // A null size pointer is accepted, and the placeholder keeps its 150 by 200.
    QVERIFY(providedPixmap(id, nullptr).size() == QSize(150, 200));
}

void TestVandrelChannels::scriptInterfaceSizes_data()
{
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("requestedSize");

    // Missing dimensions default to width 200 and height 300, so {0, 120} asks for "120x300".
    QTest::newRow("channel only") << QVariantList{0} << "200x300";
    QTest::newRow("channel and width") << QVariantList{0, 120} << "120x300";
    QTest::newRow("all three") << QVariantList{0, 150, 200} << "150x200";
}

void TestVandrelChannels::scriptInterfaceSizes()
{
    QFETCH(QVariantList, arguments);
    QFETCH(QString, requestedSize);

    // The fake serves the same 24 by 32 bytes at every size; only the request target shows which
    // size was asked for.
    prepareChannel("Vandrel_TV", true, FakeTwitch::encodedImage(QSize(24, 32), "PNG"));
    QSignalSpy images(vandrel.get(), &Vandrel::channelImageGot);
    // The report brings the tile's picture along; the slot asks for another size.
    QVERIFY(reportLiveState(0));
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, timeout);
    const char *slot = "requestChannelImage";
    const int gameNo = arguments.value(0).toInt();
    bool invoked = false;
    switch (arguments.size()) {
    case 1:
        // Calling by name checks that the slot can be reached, as a script would reach it, with
        // one, two or three arguments.
        invoked = QMetaObject::invokeMethod(vandrel.get(), slot, Q_ARG(int, gameNo));
        break;
    case 2:
        invoked = QMetaObject::invokeMethod(vandrel.get(), slot, Q_ARG(int, gameNo),
                                            Q_ARG(int, arguments.at(1).toInt()));
        break;
    default:
        invoked = QMetaObject::invokeMethod(vandrel.get(), slot, Q_ARG(int, gameNo),
                                            Q_ARG(int, arguments.at(1).toInt()),
                                            Q_ARG(int, arguments.at(2).toInt()));
    }
    QVERIFY(invoked);

    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, timeout);
    // The picture is passed on at its decoded size, not scaled to the size requested.
    QCOMPARE(images.constLast().at(2).value<QPixmap>().size(), QSize(24, 32));
    QCOMPARE(twitch->pictures().requests().constLast().target,
             QByteArray("/art/Vandrel_TV-" + requestedSize.toUtf8() + ".png"));
}

void TestVandrelChannels::providerServesStoredPicture_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("stored");

    QTest::newRow("channel and frame") << "0/5" << true;
    QTest::newRow("no frame") << "0" << true;
    // A first part that is not a number is read as channel 0, and the frame part is ignored.
    QTest::newRow("not a number reads as channel 0") << "zz/1" << true;
    QTest::newRow("other channel") << "1/5" << false;
}

void TestVandrelChannels::providerServesStoredPicture()
{
    QFETCH(QString, id);
    QFETCH(bool, stored);

    prepareChannel("Vandrel_TV", true, FakeTwitch::encodedImage(QSize(24, 32), "PNG"));
    QVERIFY(reportLiveState(0));
    QSignalSpy images(vandrel.get(), &Vandrel::channelImageGot);
    vandrel->requestChannelImage(0, 150, 200);
    QVERIFY(images.wait(timeout));
    QCOMPARE(images.constFirst().at(0).toInt(), 0);
    QCOMPARE(images.constFirst().at(1).toString(), QStringLiteral("Vandrel_TV"));

    QSize size = untouched;
    const QPixmap pixmap = providedPixmap(id, &size);
    if (stored) {
        QCOMPARE(pixmap.size(), QSize(24, 32));
        QCOMPARE(size, QSize(24, 32));
        // The provider serves exactly the pixmap emitted for channel 0.
        QCOMPARE(pixmap.toImage(), images.constFirst().at(2).value<QPixmap>().toImage());
    } else {
        QVERIFY(isBlackPlaceholder(pixmap));
        QCOMPARE(size, untouched);
    }
}

void TestVandrelChannels::nullPictureServed_data()
{
    QTest::addColumn<bool>("searched");

    QTest::newRow("picture that does not decode") << true;
    QTest::newRow("channel not searched yet") << false;
}

void TestVandrelChannels::nullPictureServed()
{
    QFETCH(bool, searched);

    // The art URL answers with HTML, so decoding fails.
    prepareChannel("Vandrel_chat", false, "<html>not a picture</html>");
    if (searched)
        QVERIFY(reportLiveState(2));
    QSignalSpy images(vandrel.get(), &Vandrel::channelImageGot);
    vandrel->requestChannelImage(2, 150, 200);
    QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, timeout);
    QCOMPARE(images.constFirst().at(0).toInt(), 2);
    QVERIFY(images.constFirst().at(2).value<QPixmap>().isNull());

    QSize size = untouched;
    QVERIFY(providedPixmap("2/1", &size).isNull());
    // Once a fetch has run, even a failed one, the provider returns a null pixmap and writes 0 by
    // 0, unlike the placeholder, which leaves the size alone.
    QCOMPARE(size, QSize(0, 0));
}

void TestVandrelChannels::channelsOutsideTable_data()
{
    QTest::addColumn<int>("gameNo");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("line");

    // The table holds channels 0 to 5, so -1 and 6 are rejected.
    QTest::newRow("live state, -1") << -1 << false << "No channel -1 to check for a live stream";
    QTest::newRow("live state, 6") << 6 << false << "No channel 6 to check for a live stream";
    QTest::newRow("image, -1") << -1 << true << "No channel -1 to request an image for";
    QTest::newRow("image, 6") << 6 << true << "No channel 6 to request an image for";
}

void TestVandrelChannels::channelsOutsideTable()
{
    QFETCH(int, gameNo);
    QFETCH(bool, image);
    QFETCH(QString, line);

    QSignalSpy images(vandrel.get(), &Vandrel::channelImageGot);
    if (image)
        vandrel->requestChannelImage(gameNo, 150, 200);
    else
        vandrel->checkChannelOnline(gameNo);

    QVERIFY(log->contains(line));
    // Besides logging the line, no network request is sent and no image is emitted.
    QVERIFY(!log->anyContains("Sending network request"));
    QCOMPARE(images.count(), 0);
}

QTEST_MAIN(TestVandrelChannels)
void TestVandrelChannels::rotatingLargeBoxArtKeepsEachChannelsPicture()
{
    // Every refresh, every channel shows a game none showed before, its box art a picture
    // of 2000 by 2000 pixels in a colour of its own.
    const int channels = 6;
    const int refreshes = 5;
    const auto colour = [](int refresh, int gameNo) {
        // Hues run (refresh * 6 + gameNo) * 11, at most (4 * 6 + 5) * 11 = 319, so all 30 colours
        // differ and stay below 360.
        return QColor::fromHsv((refresh * channels + gameNo) * 11, 200, 200);
    };
    for (int refresh = 0; refresh < refreshes; ++refresh) {
        for (int gameNo = 0; gameNo < channels; ++gameNo) {
            const QString channel = ClientConfig().channelName(gameNo);
            const QString game = QStringLiteral("%1-%2").arg(refresh).arg(gameNo);
            twitch->setLive(channel, game);
            const QString path = "/art/" + game + "-{width}x{height}.png";
            twitch->answerGame(game, twitch->pictureUrl(path));
            // A one-colour palette makes the test's own encoding quick.
            QImage art(2000, 2000, QImage::Format_Indexed8);
            art.setColorTable({colour(refresh, gameNo).rgb()});
            // With a one-entry colour table, index 0 paints every pixel that colour.
            art.fill(0);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            art.save(&buffer, "PNG");
            twitch->servePicture(QString(path).replace("{width}x{height}", "150x200"), bytes);
            QVERIFY(reportLiveState(gameNo));
        }
        // A new spy for each refresh, so the count starts from zero each round.
        QSignalSpy images(vandrel.get(), &Vandrel::channelImageGot);
        for (int gameNo = 0; gameNo < channels; ++gameNo)
            vandrel->requestChannelImage(gameNo, 150, 200);
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), channels, timeout);

        for (int gameNo = 0; gameNo < channels; ++gameNo) {
            QSize size;
            const QImage shown =
                providedPixmap(QStringLiteral("%1/1").arg(gameNo), &size).toImage();
            // The 2000 by 2000 art is served at 150 by 200.
            QCOMPARE(size, QSize(150, 200));
            // The centre pixel must carry this refresh's colour for this channel, so no tile shows
            // another channel's picture or an older one.
            QCOMPARE(shown.pixel(75, 100), colour(refresh, gameNo).rgb());
        }
    }
}

#include "tst_vandrelchannels.moc"
