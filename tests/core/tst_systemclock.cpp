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
    void waitCallsOnceAndLeavesNothingBehind();
    void waitEndsWithItsContext();
};

void TestSystemClock::waitCallsOnceAndLeavesNothingBehind()
{
    QObject context;
    int calls = 0;
    Clock::system().singleShot(10, &context, [&calls] { ++calls; });

    QTRY_COMPARE(calls, 1);
    // A context that lives long, such as the refresh, must not gather one object a wait.
    QTRY_VERIFY(context.children().isEmpty());
    QTest::qWait(50);
    QCOMPARE(calls, 1);
}

void TestSystemClock::waitEndsWithItsContext()
{
    auto *context = new QObject;
    int calls = 0;
    Clock::system().singleShot(50, context, [&calls] { ++calls; });
    delete context;

    // A deadline of something long done must not wake the program: only the loop's own
    // end does.
    QCoreApplication::sendPostedEvents();
    QSignalSpy wakeUps(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake);
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();

    QCOMPARE(calls, 0);
    QCOMPARE(wakeUps.count(), 1);
}

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_systemclock.moc"
