#include "launcher/channelrefresh.h"
#include "testclock.h"

#include <QSignalSpy>
#include <QtTest>

namespace
{

constexpr int interval = ChannelRefresh::defaultIntervalMs;
constexpr int spread = interval * ChannelRefresh::spreadPerMille / 1000;

enum class Pause { Streaming, Minimised };

} // namespace

Q_DECLARE_METATYPE(Pause)

// When the channel screen is refreshed, on a clock the test moves.
class TestChannelRefresh : public QObject
{
    Q_OBJECT

private slots:
    void intervalsSpreadInsideTheirBounds();
    void nothingWhileNobodyLooks_data();
    void nothingWhileNobodyLooks();
    void lateTickAfterSleep();
};

void TestChannelRefresh::intervalsSpreadInsideTheirBounds()
{
    TestClock clock;
    ChannelRefresh refresh(clock);
    QList<qint64> times;
    connect(&refresh, &ChannelRefresh::refreshDue, this,
            [&] { times.append(clock.currentMSecsSinceEpoch()); });
    const qint64 start = clock.currentMSecsSinceEpoch();

    refresh.start();
    QCOMPARE(times, QList<qint64>{start});
    clock.advance(qint64{interval} * 200);

    QSet<qint64> intervals;
    for (int i = 1; i < times.size(); ++i) {
        const qint64 waited = times.at(i) - times.at(i - 1);
        QVERIFY2(waited >= interval - spread && waited <= interval + spread,
                 qPrintable(QString::number(waited)));
        intervals.insert(waited);
    }
    QVERIFY(times.size() > 180);
    // Launchers started together drift apart.
    QVERIFY(intervals.size() > 10);
}

void TestChannelRefresh::nothingWhileNobodyLooks_data()
{
    QTest::addColumn<Pause>("pause");
    QTest::addColumn<bool>("beforeStart");
    QTest::addColumn<qint64>("pauseMs");

    const qint64 longPause = qint64{interval} * 30;
    QTest::newRow("a game streams") << Pause::Streaming << false << longPause;
    QTest::newRow("window minimised") << Pause::Minimised << false << longPause;
    QTest::newRow("window hidden from the start") << Pause::Minimised << true << longPause;
    QTest::newRow("a short game") << Pause::Streaming << false
                                  << qint64{ChannelRefresh::idleConnectionMs};
}

void TestChannelRefresh::nothingWhileNobodyLooks()
{
    QFETCH(Pause, pause);
    QFETCH(bool, beforeStart);
    QFETCH(qint64, pauseMs);
    TestClock clock;
    ChannelRefresh refresh(clock);
    QSignalSpy due(&refresh, &ChannelRefresh::refreshDue);
    QList<int> order;
    connect(&refresh, &ChannelRefresh::longPauseEnded, this, [&] { order.append(0); });
    connect(&refresh, &ChannelRefresh::refreshDue, this, [&] { order.append(1); });
    const auto setPaused = [&](bool paused) {
        if (pause == Pause::Streaming)
            refresh.setStreaming(paused);
        else
            refresh.setWindowShown(!paused);
    };

    if (beforeStart)
        setPaused(true);
    refresh.start();
    QCOMPARE(due.count(), beforeStart ? 0 : 1);
    if (!beforeStart) {
        clock.advance(interval / 2);
        setPaused(true);
    }
    clock.advance(pauseMs);
    QCOMPARE(due.count(), beforeStart ? 0 : 1);
    // No timer is left to wake the launcher meanwhile.
    QCOMPARE(clock.pendingWaits(), 0);

    // Once somebody looks again: one refresh at once, then the usual interval. After a
    // pause long enough for the idle connections to be closed, new ones are made first.
    order.clear();
    setPaused(false);
    const int afterPause = beforeStart ? 1 : 2;
    QCOMPARE(due.count(), afterPause);
    const QList<int> expected =
        pauseMs > ChannelRefresh::idleConnectionMs ? QList<int>{0, 1} : QList<int>{1};
    QCOMPARE(order, expected);
    setPaused(false);
    clock.advance(interval - spread - 1);
    QCOMPARE(due.count(), afterPause);
    clock.advance(2 * spread + 1);
    QCOMPARE(due.count(), afterPause + 1);
}

void TestChannelRefresh::lateTickAfterSleep()
{
    TestClock clock;
    ChannelRefresh refresh(clock);
    QSignalSpy due(&refresh, &ChannelRefresh::refreshDue);
    QSignalSpy woke(&refresh, &ChannelRefresh::wokeFromSleep);
    QList<int> order;
    connect(&refresh, &ChannelRefresh::wokeFromSleep, this, [&] { order.append(0); });
    connect(&refresh, &ChannelRefresh::refreshDue, this, [&] { order.append(1); });
    refresh.start();
    clock.advance(interval + spread);
    QCOMPARE(due.count(), 2);
    QCOMPARE(woke.count(), 0);

    clock.advance(interval / 4);
    clock.suspend(qint64{3600} * 1000);
    // The refresh due during the sleep comes at waking: it drops the connections first,
    // then refreshes once.
    QCOMPARE(due.count(), 3);
    QCOMPARE(woke.count(), 1);
    QCOMPARE(order.mid(order.size() - 2), (QList<int>{0, 1}));

    clock.advance(interval + spread);
    QCOMPARE(due.count(), 4);
    QCOMPARE(woke.count(), 1);

    // A sleep that ends before the next refresh is due: that refresh still tells of it; a
    // short nap does not count. Each starts just after a refresh.
    const auto nextRefresh = [&] {
        const int before = due.count();
        for (int step = 0; step < 100 && due.count() == before; ++step)
            clock.advance(1000);
        return due.count() == before + 1;
    };
    QVERIFY(nextRefresh());
    clock.suspend(ChannelRefresh::sleepThresholdMs + 5000);
    QVERIFY(nextRefresh());
    QCOMPARE(woke.count(), 2);
    clock.suspend(10000);
    QVERIFY(nextRefresh());
    QCOMPARE(woke.count(), 2);
}

QTEST_MAIN(TestChannelRefresh)
#include "tst_channelrefresh.moc"
