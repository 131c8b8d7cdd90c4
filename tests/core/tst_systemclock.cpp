#include "core/clock.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestSystemClock : public QObject
{
    Q_OBJECT

private slots:
    void waitCallsOnceAndLeavesNothingBehind_data() { waitKinds(); }
    void waitCallsOnceAndLeavesNothingBehind();
    void waitEndsWithItsContext_data() { waitKinds(); }
    void waitEndsWithItsContext();

private:
    // The plain wait, and the one that counts the time the computer sleeps.
    static void waitKinds();
};

namespace
{

void wait(bool countingSleep, int delayMs, const QObject *context, std::function<void()> action)
{
    if (countingSleep)
        Clock::system().singleShotCountingSleep(delayMs, context, std::move(action));
    else
        Clock::system().singleShot(delayMs, context, std::move(action));
}

} // namespace

void TestSystemClock::waitKinds()
{
    QTest::addColumn<bool>("countingSleep");
    QTest::newRow("plain") << false;
    QTest::newRow("counting sleep") << true;
}

void TestSystemClock::waitCallsOnceAndLeavesNothingBehind()
{
    QFETCH(bool, countingSleep);
    QObject context;
    int calls = 0;
    wait(countingSleep, 10, &context, [&calls] { ++calls; });

    QTRY_COMPARE(calls, 1);
    // A context that lives long, such as the refresh, must not gather one object a wait.
    QTRY_VERIFY(context.children().isEmpty());
    QTest::qWait(50);
    QCOMPARE(calls, 1);
}

void TestSystemClock::waitEndsWithItsContext()
{
    QFETCH(bool, countingSleep);
    auto *context = new QObject;
    int calls = 0;
    wait(countingSleep, 50, context, [&calls] { ++calls; });
    delete context;

    // A deadline of something long done must not wake the program: only the loop's own
    // end does. (A descriptor leaving the loop's poll set stirs it once, at once.)
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QSignalSpy wakeUps(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake);
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();

    QCOMPARE(calls, 0);
    QCOMPARE(wakeUps.count(), 1);
}

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_systemclock.moc"
