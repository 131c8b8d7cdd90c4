#include "launcher/channellistmodel.h"
#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"
#include "simprocess.h"
#include "testenvironment.h"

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
};

// The launcher as its channel screen sees it: the login checks the control servers and
// asks the live state of every channel, each report brings its picture, and the script
// interface's checks stand in for a refresh.
class ChannelScreen
{
public:
    ChannelScreen()
        : vandrel(std::make_unique<Vandrel>(std::make_shared<MemoryCredentialStore>())),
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
// request is still under way.
class TestRequestBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyWhatChangedIsAsked();

private:
    Requests requests();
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
    m_home = std::make_unique<TemporaryHome>();
}

void TestRequestBudget::onlyWhatChangedIsAsked()
{
    // A cold start: one live-state request, one games request, the pictures.
    Requests start = requests();
    auto screen = std::make_unique<ChannelScreen>();
    QVERIFY(screen->logIn());
    Requests used = requests() - start;
    QCOMPARE(used.site, 1);
    QCOMPARE(used.helix, 2);
    QCOMPARE(used.boxArt, channelCount);

    // Nothing changed: the live-state request only.
    start = requests();
    QVERIFY(screen->refresh());
    used = requests() - start;
    QCOMPARE(used.helix, 1);
    QCOMPARE(used.boxArt, 0);

    // One channel shows another game: the live state and that game.
    m_sim.process().write("switch Vandrel_TV\n");
    start = requests();
    QVERIFY(screen->refresh());
    used = requests() - start;
    QCOMPARE(used.helix, 2);
    QCOMPARE(used.boxArt, 1);

    // The next start: until the live-state answer, every tile shows the last run's box art
    // from the cache folder and says it is checking; then the live-state request only.
    screen.reset();
    start = requests();
    screen = std::make_unique<ChannelScreen>();
    command(QStringLiteral("hold helix"), QStringLiteral("Helix: holds its answers"));
    QVERIFY(screen->startLogIn());
    QVERIFY(screen->showsPicturesWhileChecking());
    QCOMPARE(screen->online.count() + screen->offline.count(), 0);
    command(QStringLiteral("release helix"), QStringLiteral("Helix: answers again"));
    QVERIFY(screen->complete());
    used = requests() - start;
    QCOMPARE(used.site, 1);
    QCOMPARE(used.helix, 1);
    QCOMPARE(used.boxArt, 0);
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
