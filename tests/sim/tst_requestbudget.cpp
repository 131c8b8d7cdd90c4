#include "launcher/channellistmodel.h"
#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"
#include "simprocess.h"
#include "testclock.h"
#include "testenvironment.h"
#include "twitch/channelcategories.h"

#include <QDesktopServices>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

namespace
{

constexpr int timeout = 60000;
const int channelCount = 6;

// HTTPS requests each of the simulator's servers has answered so far.
struct Requests {
    int site = -1;
    int helix = -1;
    int boxArt = -1;

    Requests operator-(const Requests &before) const
    {
        return {site - before.site, helix - before.helix, boxArt - before.boxArt};
    }
    bool operator==(const Requests &other) const
    {
        return site == other.site && helix == other.helix && boxArt == other.boxArt;
    }
    bool exceeds(const Requests &other) const
    {
        return site > other.site || helix > other.helix || boxArt > other.boxArt;
    }
    QString text() const
    {
        return QStringLiteral("site %1, helix %2, box art %3").arg(site).arg(helix).arg(boxArt);
    }
};

// Takes the pages the launcher opens (the chat of a started game) instead of a browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

public slots:
    void open(const QUrl &) {}
};

// The launcher as its channel screen sees it: the login checks the control servers and
// asks the live state of every channel, each report brings its picture, and the script
// interface's checks stand in for a refresh.
class ChannelScreen
{
public:
    explicit ChannelScreen(Clock &clock)
        : vandrel(std::make_unique<Vandrel>(std::make_shared<MemoryCredentialStore>(), clock)),
          online(vandrel.get(), &Vandrel::channelOnline),
          offline(vandrel.get(), &Vandrel::channelOffline),
          available(vandrel.get(), &Vandrel::controlConnectionAvailable),
          unavailable(vandrel.get(), &Vandrel::controlConnectionUnavailable),
          pictures(vandrel.get(), &Vandrel::channelImageGot)
    {
    }

    // The login and its first refresh, until every channel has its state and picture.
    bool logIn() { return startLogIn() && complete(); }

    bool startLogIn()
    {
        clear();
        QSignalSpy loggedIn(vandrel.get(), &Vandrel::loginSuccessful);
        vandrel->tryLogin(QStringLiteral("demo"), QStringLiteral("demo"));
        return loggedIn.wait(timeout);
    }

    // Every tile has a picture while its live state is still unknown.
    bool showsPicturesWhileChecking()
    {
        const ChannelListModel &model = *vandrel->channels();
        QQuickImageProvider &provider = *vandrel;
        return QTest::qWaitFor(
            [&] {
                for (int gameNo = 0; gameNo < channelCount; ++gameNo) {
                    const QModelIndex row = model.index(gameNo);
                    const int revision = row.data(ChannelListModel::PictureRevisionRole).toInt();
                    QSize size;
                    if (revision == 0 || row.data(ChannelListModel::LiveStateKnownRole).toBool() ||
                        provider
                            .requestPixmap(QStringLiteral("%1/%2").arg(gameNo).arg(revision), &size,
                                           QSize())
                            .isNull())
                        return false;
                }
                return true;
            },
            timeout);
    }

    bool refresh()
    {
        clear();
        vandrel->runFirewallChecks();
        for (int gameNo = 0; gameNo < channelCount; ++gameNo)
            vandrel->checkChannelOnline(gameNo);
        return complete();
    }

    // The machine sleeps through the categories' interval; the refresh comes at waking.
    bool refreshAtWaking(TestClock &clock, qint64 milliseconds)
    {
        clear();
        clock.suspend(milliseconds);
        return complete();
    }

    // Every ask has its live state and every channel its picture.
    bool complete()
    {
        return QTest::qWaitFor(
            [this] {
                return available.count() + unavailable.count() == channelCount &&
                       online.count() + offline.count() == channelCount + available.count() &&
                       channelsWithPicture().size() == channelCount;
            },
            timeout);
    }

    // Every channel shows the game of this title, in the channels' order.
    bool showsGames(const QStringList &titles)
    {
        return QTest::qWaitFor([&] { return vandrel->channelGames() == titles; }, timeout);
    }

    QSet<int> channelsWithPicture() const
    {
        QSet<int> channels;
        for (const QList<QVariant> &picture : pictures) {
            if (!picture.at(2).value<QPixmap>().isNull())
                channels.insert(picture.at(0).toInt());
        }
        return channels;
    }

    void clear()
    {
        for (QSignalSpy *spy : {&online, &offline, &available, &unavailable, &pictures})
            spy->clear();
    }

    std::unique_ptr<Vandrel> vandrel;
    QSignalSpy online;
    QSignalSpy offline;
    QSignalSpy available;
    QSignalSpy unavailable;
    QSignalSpy pictures;
};

} // namespace

// What a session costs the Twitch API and the box-art host, counted by the simulator.
// Every HTTPS answer comes late, so that control servers answer while the live-state
// request is still under way. The counts of each step are waited for; a request more than
// a step needs fails it, and one coming later fails the next.
class TestRequestBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyWhatChangedIsAsked();

private:
    Requests requests();
    // Waits until the simulator has counted exactly `expected` since `start`.
    void expectUsed(const Requests &start, const Requests &expected);
    // Sends the simulator a command and waits for the line it logs for it.
    void command(const QString &line, const QString &logged);
    // Sends the simulator a command; true once `linesIn` counts more lines in its log.
    bool sendAndWait(const QString &line, const std::function<int(const QString &)> &linesIn);

    SimProcess m_sim;
    std::unique_ptr<TemporaryHome> m_home;
};

void TestRequestBudget::initTestCase()
{
    QVERIFY(m_sim.start({"--keep-alive", "--delay-ms", "300"}));
    for (const char *name : {"VANDREL_SITE_URL", "VANDREL_TWITCH_API_URL", "VANDREL_TWITCH_WEB_URL",
                             "VANDREL_CA_CERTIFICATES"})
        qputenv(name, m_sim.environment(QString::fromLatin1(name)).toUtf8());
    qputenv("FAKE_CLIENT_MODE", "run");
    m_home = std::make_unique<TemporaryHome>();
}

void TestRequestBudget::onlyWhatChangedIsAsked()
{
    const QStringList games{"Starfall Rally", "Moss Kingdom", "Word Harbour",
                            "Iron Orbit",     "Ember Coast",  "Pocket Tides"};
    for (const char *channel : {"Vandrel_live", "Vandrel_ps3", "Vandrel_ns"})
        command(QStringLiteral("offline %1").arg(channel),
                QStringLiteral("Helix: channel \"%1\" is offline").arg(channel));
    TestClock clock;
    Browser browser;

    // A cold start: the live states, then the ids of the channels that are not live and
    // their categories, the games of the live channels, then those of the others, and the
    // pictures. Every channel shows its game.
    Requests start = requests();
    auto screen = std::make_unique<ChannelScreen>(clock);
    QVERIFY(screen->logIn());
    expectUsed(start, {1, 5, channelCount});
    QVERIFY(screen->showsGames(games));

    // Nothing changed: the live states only.
    start = requests();
    QVERIFY(screen->refresh());
    expectUsed(start, {0, 1, 0});

    // A channel that is not live shows another game: its category is asked, with those of
    // the other channels not live, ten minutes after the last time; then its game and
    // picture.
    command(QStringLiteral("switch Vandrel_live"),
            QStringLiteral("Helix: channel \"Vandrel_live\" switched its game"));
    start = requests();
    QVERIFY(screen->refresh());
    expectUsed(start, {0, 1, 0});
    start = requests();
    QVERIFY(screen->refreshAtWaking(clock, ChannelCategories::refreshIntervalMs));
    expectUsed(start, {0, 3, 1});
    QStringList shown = games;
    shown[1] = QStringLiteral("Lantern Vale");
    QVERIFY(screen->showsGames(shown));

    // A channel goes live: the live states only, its stream names its game. Another ends
    // its stream: the live states and, at once, its category.
    command(QStringLiteral("live Vandrel_live"),
            QStringLiteral("Helix: channel \"Vandrel_live\" is live"));
    start = requests();
    QVERIFY(screen->refresh());
    expectUsed(start, {0, 1, 0});
    command(QStringLiteral("offline Vandrel_TV"),
            QStringLiteral("Helix: channel \"Vandrel_TV\" is offline"));
    start = requests();
    QVERIFY(screen->refresh());
    expectUsed(start, {0, 2, 0});
    QVERIFY(screen->showsGames(shown));

    // Nothing at all while a game streams, however long, whatever changes meanwhile; the
    // refresh when it ends finds the category of the channel still not live old.
    screen->vandrel->setMoonligthClient(QStringLiteral(FAKE_CLIENT_PATH));
    QSignalSpy started(screen->vandrel.get(), &Vandrel::moonlightClientStarted);
    QSignalSpy stopped(screen->vandrel.get(), &Vandrel::moonlightClientStopped);
    screen->vandrel->startGame(2);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, timeout);
    start = requests();
    clock.advance(ChannelCategories::refreshIntervalMs);
    expectUsed(start, {0, 0, 0});
    for (const char *channel : {"Vandrel_TV", "Vandrel_ps3"})
        command(QStringLiteral("live %1").arg(channel),
                QStringLiteral("Helix: channel \"%1\" is live").arg(channel));
    screen->clear();
    screen->vandrel->stopGame(2);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, timeout);
    QVERIFY(screen->complete());
    expectUsed(start, {0, 2, 0});

    // And nothing lingers: the next refresh asks the live states only, also for a channel
    // that went live.
    command(QStringLiteral("live Vandrel_ns"),
            QStringLiteral("Helix: channel \"Vandrel_ns\" is live"));
    start = requests();
    QVERIFY(screen->refresh());
    expectUsed(start, {0, 1, 0});

    // The next start, every channel live: until the live-state answer, every tile shows
    // the last run's box art from the cache folder and says it is checking; then the live
    // states only.
    screen.reset();
    start = requests();
    screen = std::make_unique<ChannelScreen>(clock);
    command(QStringLiteral("hold helix"), QStringLiteral("Helix: holds its answers"));
    QVERIFY(screen->startLogIn());
    QVERIFY(screen->showsPicturesWhileChecking());
    QCOMPARE(screen->online.count() + screen->offline.count(), 0);
    command(QStringLiteral("release helix"), QStringLiteral("Helix: answers again"));
    QVERIFY(screen->complete());
    expectUsed(start, {1, 1, 0});
}

void TestRequestBudget::expectUsed(const Requests &start, const Requests &expected)
{
    Requests used;
    const bool reached = QTest::qWaitFor(
        [&] {
            used = requests() - start;
            return used == expected || used.exceeds(expected);
        },
        timeout);
    QVERIFY2(reached && used == expected,
             qPrintable(QStringLiteral("used %1, expected %2").arg(used.text(), expected.text())));
}

Requests TestRequestBudget::requests()
{
    static const QRegularExpression countsLine(
        QStringLiteral("^Counts: Site: requests (\\d+) .* Helix: requests (\\d+) .* BoxArt: "
                       "requests (\\d+) .*$"),
        QRegularExpression::MultilineOption);
    sendAndWait(QStringLiteral("counts"), [](const QString &log) { return log.count(countsLine); });
    QRegularExpressionMatch last;
    QRegularExpressionMatchIterator lines = countsLine.globalMatch(m_sim.log());
    while (lines.hasNext())
        last = lines.next();
    return {last.captured(1).toInt(), last.captured(2).toInt(), last.captured(3).toInt()};
}

void TestRequestBudget::command(const QString &line, const QString &logged)
{
    QVERIFY2(sendAndWait(line, [&logged](const QString &log) { return log.count(logged); }),
             qPrintable(line));
}

bool TestRequestBudget::sendAndWait(const QString &line,
                                    const std::function<int(const QString &)> &linesIn)
{
    const int linesBefore = linesIn(m_sim.log());
    QSignalSpy logged(&m_sim.process(), &QProcess::readyReadStandardError);
    m_sim.process().write((line + QLatin1Char('\n')).toUtf8());
    QDeadlineTimer deadline(timeout);
    while (linesIn(m_sim.log()) == linesBefore && !deadline.hasExpired())
        logged.wait(1000);
    return linesIn(m_sim.log()) > linesBefore;
}

QTEST_MAIN(TestRequestBudget)
#include "tst_requestbudget.moc"
