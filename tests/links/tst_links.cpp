/*
 * Checks which browser pages the launcher's Vandrel object and ServiceLinks open, with OpenedUrls
 * taking over the http and https handlers and LogCapture collecting the log lines. initTestCase
 * points the site and Twitch web addresses at test hosts through environment variables, so the
 * expected pages can be built from siteUrl and twitchWebUrl. Most tests build a Vandrel in a
 * TemporaryHome with an in-memory credential store, call a slot or method, and compare the logged
 * lines and the recorded URLs.
 */
#include "launcher/credentialstore.h"
#include "launcher/servicelinks.h"
#include "launcher/vandrel.h"
#include "logcapture.h"
#include "openedurls.h"
#include "testenvironment.h"

#include <QUrlQuery>
#include <QtTest>

// The pages the launcher opens in the browser, with a simulated service site and
// Twitch web site so that every address is known to the test.
class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkOpensItsPage_data();
    void linkOpensItsPage();
    void slotOpensNothing_data();
    void slotOpensNothing();
    void browseGameChannelOpensPopoutChat_data();
    void browseGameChannelOpensPopoutChat();
    void browseGameChannelOutsideTableOpensNothing_data();
    void browseGameChannelOutsideTableOpensNothing();
    void downloadPageOpensOnlyWebAddresses_data();
    void downloadPageOpensOnlyWebAddresses();

private:
    // Base addresses placed in the environment by initTestCase; the expected sign-up, Twitch and
    // popout chat pages are built from them.
    static const QString siteUrl;
    static const QString twitchWebUrl;
};

const QString TestLinks::siteUrl = QStringLiteral("https://site.test:8443");
const QString TestLinks::twitchWebUrl = QStringLiteral("https://twitch.test");

void TestLinks::initTestCase()
{
    // Set once for the whole test object, before any test function constructs a Vandrel.
    qputenv("VANDREL_SITE_URL", siteUrl.toUtf8());
    qputenv("VANDREL_TWITCH_WEB_URL", twitchWebUrl.toUtf8());
}

void TestLinks::linkOpensItsPage_data()
{
    // Each row names a Vandrel slot, the one log line it must write and the page it must open; the
    // donation, Discord and YouTube addresses come from build definitions.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QString>("page");

    QTest::newRow("sign-up") << QByteArray("trySignup") << "Trying to sign up"
                             << siteUrl + "/profile-2/register";
    QTest::newRow("donation") << QByteArray("tryDonate") << "Donate button pressed"
                              << EXPECTED_DONATE_URL "/vandrel_live";
    QTest::newRow("twitch") << QByteArray("tryTwitch") << "Twitch button pressed"
                            << siteUrl + "/twitch/";
    QTest::newRow("discord") << QByteArray("tryDiscord") << "Discord button pressed"
                             << EXPECTED_DISCORD_URL "/invite/" EXPECTED_DISCORD_INVITE;
    QTest::newRow("youtube") << QByteArray("tryYoutube") << "Youtube button pressed"
                             << EXPECTED_YOUTUBE_URL "/c/vandrel20";
}

void TestLinks::linkOpensItsPage()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, logLine);
    QFETCH(QString, page);
    TemporaryHome home;
    Vandrel vandrel(std::make_shared<MemoryCredentialStore>());
    OpenedUrls opened;
    LogCapture log;

    // Invoking by name lets one test drive every slot; invokeMethod returns false if Vandrel has
    // no such slot.
    QVERIFY(QMetaObject::invokeMethod(&vandrel, slot.constData()));

    // Exactly one log line and exactly one URL, so a slot that opened its page twice would also
    // fail.
    QCOMPARE(log.texts(), QStringList{logLine});
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(page)});
}

void TestLinks::slotOpensNothing_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QStringList>("logLines");

    // Slots that must open no page: ordering only logs its button press, and the chat slots log
    // nothing, toggleChat being called with no game running.
    QTest::newRow("order") << QByteArray("tryOrder") << QStringList{"Order game button pressed"};
    QTest::newRow("show chat") << QByteArray("showChat") << QStringList();
    QTest::newRow("hide chat") << QByteArray("hideChat") << QStringList();
    QTest::newRow("toggle chat without a game") << QByteArray("toggleChat") << QStringList();
}

void TestLinks::slotOpensNothing()
{
    QFETCH(QByteArray, slot);
    QFETCH(QStringList, logLines);
    TemporaryHome home;
    Vandrel vandrel(std::make_shared<MemoryCredentialStore>());
    OpenedUrls opened;
    LogCapture log;

    QVERIFY(QMetaObject::invokeMethod(&vandrel, slot.constData()));

    QCOMPARE(log.texts(), logLines);
    QVERIFY(opened.urls.isEmpty());
}

void TestLinks::browseGameChannelOpensPopoutChat_data()
{
    QTest::addColumn<int>("gameNo");
    QTest::addColumn<QString>("channel");

    // Game numbers map to channel names in the launcher's table; 5 is its last entry, as 6 lies
    // outside it in the next test.
    QTest::newRow("first") << 0 << "Vandrel_TV";
    QTest::newRow("third") << 2 << "Vandrel_chat";
    QTest::newRow("last") << 5 << "Vandrel_ns";
}

void TestLinks::browseGameChannelOpensPopoutChat()
{
    QFETCH(int, gameNo);
    QFETCH(QString, channel);
    TemporaryHome home;
    Vandrel vandrel(std::make_shared<MemoryCredentialStore>());
    OpenedUrls opened;
    LogCapture log;

    vandrel.browseGameChannel(gameNo);

    const QString page = twitchWebUrl + "/popout/" + channel + "/chat?popout=";
    QCOMPARE(log.texts(), QStringList{"Opening url \"" + page + "\""});
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(page)});
    const QUrlQuery query(opened.urls.constFirst());
    // The query holds exactly one item, popout, with an empty value.
    QCOMPARE(query.queryItems(), (QList<QPair<QString, QString>>{{"popout", ""}}));
}

void TestLinks::browseGameChannelOutsideTableOpensNothing_data()
{
    QTest::addColumn<int>("gameNo");

    // -1 and 6 lie just outside the table on either side.
    QTest::newRow("no channel") << -1;
    QTest::newRow("past the table") << 6;
}

void TestLinks::browseGameChannelOutsideTableOpensNothing()
{
    QFETCH(int, gameNo);
    TemporaryHome home;
    Vandrel vandrel(std::make_shared<MemoryCredentialStore>());
    OpenedUrls opened;
    LogCapture log;

    vandrel.browseGameChannel(gameNo);

    QVERIFY(opened.urls.isEmpty());
    // A bad game number gives exactly one debug line, and that line is not an "Opening url" line.
    QCOMPARE(log.lines().size(), 1);
    QCOMPARE(log.lines().constFirst().type, QtDebugMsg);
    QVERIFY(!log.anyContains("Opening url"));
}

void TestLinks::downloadPageOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    // Only http and https addresses may open; a file, a script, another program's scheme, a
    // relative path and an empty address are refused.
    QTest::newRow("https") << "https://site.test/download" << true;
    QTest::newRow("http") << "http://site.test/download" << true;
    QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other program") << "steam://run/1" << false;
    QTest::newRow("relative") << "download/vandrel.exe" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLinks::downloadPageOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    OpenedUrls urls;
    // The file scheme is routed to the recorder too, so a local file that got through would be
    // recorded.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    LogCapture log;

    ServiceLinks().openDownloadPage(address);
    // Unset straight away, since the OpenedUrls destructor removes only the http and https
    // handlers.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(urls.urls, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
    const bool warned = log.contains(
        "Not opening the download address, it is not a web address: \"" + address + "\"");
    // An empty address is refused without the warning; every other refused address warns with its
    // text quoted.
    QCOMPARE(warned, !opened && !address.isEmpty());
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
