#include "core/clock.h"
#include "faketwitch.h"
#include "launcher/channelboard.h"
#include "launcher/clientconfig.h"
#include "launcher/gamesession.h"
#include "testcontrolserver.h"
#include "testenvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QtTest>
#include <malloc.h>
#include <memory>
#include <vector>

namespace
{

constexpr int cycles = 100;
// Cycles run before the first reading, so caches and pools have settled.
constexpr int warmUpCycles = 10;
constexpr int waitMs = 20000;
// Live heap growth that ninety cycles may show without leaking a cycle's worth each time.
constexpr qint64 heapAllowanceKiB = 2 * 1024;
// Resident memory also holds the allocator's per-thread arenas and thread stacks of Qt's
// network and host-lookup threads, which settle only over many cycles.
constexpr qint64 rssAllowanceKiB = 32 * 1024;

int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// The bytes the program has allocated and not freed, in every arena.
qint64 liveHeapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd) / 1024;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

QString channelName(int gameNo)
{
    return QStringLiteral("soak_ch%1").arg(gameNo);
}

} // namespace

// Many games and many refreshes in one run: open descriptors and memory stay flat.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void gameStartAndStopCycles();
    void channelRefreshCycles();

private:
    void configure(const QStringList &controlServers);
    struct Reading {
        int descriptors = 0;
        qint64 heapKiB = 0;
        qint64 residentKiB = 0;
    };
    static Reading read();
    void compareToWarmUp(const Reading &warm);

    ClientConfig m_config;
};

void TestSoak::configure(const QStringList &controlServers)
{
    QJsonArray channels;
    for (int gameNo = 0; gameNo < controlServers.size(); ++gameNo)
        channels.append(QJsonObject{{"twitchName", channelName(gameNo)},
                                    {"moonlightArguments", QJsonArray{"stream"}},
                                    {"controlServer", controlServers.at(gameNo)}});
    m_config.applyJson(QJsonObject{{"channels", channels}});
    m_config.setMoonlightPath(QStringLiteral(FAKE_CLIENT_PATH));
}

TestSoak::Reading TestSoak::read()
{
    return {openDescriptors(), liveHeapKiB(), residentKiB()};
}

void TestSoak::compareToWarmUp(const Reading &warm)
{
    QTRY_VERIFY2_WITH_TIMEOUT(openDescriptors() <= warm.descriptors + 2,
                              qPrintable(QStringLiteral("%1 descriptors after warm-up, %2 now")
                                             .arg(warm.descriptors)
                                             .arg(openDescriptors())),
                              waitMs);
#ifdef VANDREL_ADDRESS_SANITIZER
    // AddressSanitizer keeps freed memory in quarantine, outside the allocator's figures,
    // so neither heap nor resident memory says anything; its leak check runs at exit.
    qInfo() << "Memory figures not compared under AddressSanitizer";
#else
    const Reading now = read();
    const QString figures =
        QStringLiteral("heap %1 KiB, resident %2 KiB after warm-up; now %3 KiB, "
                       "%4 KiB")
            .arg(warm.heapKiB)
            .arg(warm.residentKiB)
            .arg(now.heapKiB)
            .arg(now.residentKiB);
    qInfo().noquote() << figures;
    QVERIFY2(now.heapKiB <= warm.heapKiB + heapAllowanceKiB, qPrintable(figures));
    QVERIFY2(now.residentKiB <= warm.residentKiB + rssAllowanceKiB, qPrintable(figures));
#endif
}

void TestSoak::gameStartAndStopCycles()
{
    TestControlServer control;
    control.setLineHandler([](TestControlServer::Connection &connection, const QByteArray &line) {
        if (line.startsWith("CONNECT "))
            connection.send("CONNECTED\n");
    });
    QVERIFY(control.start());
    configure({control.address()});
    qputenv("FAKE_CLIENT_MODE", "run");
    GameSession session;
    session.setConfiguration(m_config);
    Reading warm;

    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (cycle == warmUpCycles)
            warm = read();
        session.start(0, true, QStringLiteral("alice"));
        QVERIFY(session.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(control.connectionCount(), cycle + 1, waitMs);
        session.stop(0);
        QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(session.findChildren<QProcess *>().size(), 0, waitMs);
    }
    QTRY_COMPARE_WITH_TIMEOUT(control.openConnectionCount(), 0, waitMs);
    compareToWarmUp(warm);
}

void TestSoak::channelRefreshCycles()
{
    // The board keeps box art in the home folder's cache.
    TemporaryHome home;
    FakeTwitch twitch;
    QVERIFY(twitch.start());
    twitch.servePicture(QStringLiteral("/art.png"),
                        FakeTwitch::encodedImage(QSize(150, 200), "PNG"));
    std::vector<std::unique_ptr<TestControlServer>> servers;
    QStringList addresses;
    for (int gameNo = 0; gameNo < 6; ++gameNo) {
        servers.push_back(std::make_unique<TestControlServer>());
        servers.back()->setLineHandler([](TestControlServer::Connection &connection,
                                          const QByteArray &) { connection.send("UP\n"); });
        QVERIFY(servers.back()->start());
        addresses << servers.back()->address();
        const QString gameId = QStringLiteral("game-%1").arg(gameNo);
        twitch.setLive(channelName(gameNo), gameId);
        twitch.answerGame(gameId, twitch.pictureUrl(QStringLiteral("/art.png")));
    }
    configure(addresses);
    ChannelBoard board(Clock::system());
    board.setConfiguration(m_config);
    QSignalSpy available(&board, &ChannelBoard::channelAvailable);
    QSignalSpy online(&board, &ChannelBoard::channelOnline);
    // The channels that got a picture, not the pictures: a spy would keep every one.
    QSet<int> pictured;
    connect(&board, &ChannelBoard::pictureReceived, this,
            [&pictured](int gameNo) { pictured.insert(gameNo); });
    Reading warm;

    // The launcher's refresh every minute: each channel is reported twice, for the refresh's
    // own ask and for its control server's answer, and the reports bring the pictures.
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (cycle == warmUpCycles)
            warm = read();
        pictured.clear();
        board.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(available.count(), 6 * (cycle + 1), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(online.count(), 12 * (cycle + 1), waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(pictured.size(), 6, waitMs);
        // The servers' records of what they answered are the test's, not the launcher's.
        twitch.api().clearRequests();
        twitch.pictures().clearRequests();
    }
    // Only the channel model and the Twitch client stay.
    QTRY_COMPARE_WITH_TIMEOUT(
        board.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly).size(), 2, waitMs);
    compareToWarmUp(warm);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
