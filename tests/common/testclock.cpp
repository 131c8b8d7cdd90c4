#include "testclock.h"

#include <QDateTime>
#include <algorithm>

TestClock::TestClock() : m_now(QDateTime::currentMSecsSinceEpoch()) {}

void TestClock::singleShot(int delayMs, const QObject *context, std::function<void()> action)
{
    insert({m_now + qMax(0, delayMs), false, context, std::move(action)});
}

void TestClock::singleShotCountingSleep(int delayMs, const QObject *context,
                                        std::function<void()> action)
{
    insert({m_now + qMax(0, delayMs), true, context, std::move(action)});
}

void TestClock::insert(Wait wait)
{
    // After every wait with the same end: those were asked first.
    const auto later =
        std::upper_bound(m_waits.begin(), m_waits.end(), wait.end,
                         [](qint64 end, const Wait &other) { return end < other.end; });
    m_waits.insert(later, std::move(wait));
}

void TestClock::advance(qint64 milliseconds)
{
    const qint64 target = m_now + milliseconds;
    // An action may start new waits, which fire too if they end by the target.
    while (!m_waits.isEmpty() && m_waits.constFirst().end <= target) {
        const Wait wait = m_waits.takeFirst();
        // One that ended during sleep fires at waking.
        const qint64 at = qMax(m_now, wait.end);
        m_awake += at - m_now;
        m_now = at;
        if (wait.context)
            wait.action();
    }
    m_awake += target - m_now;
    m_now = target;
}

void TestClock::suspend(qint64 milliseconds)
{
    m_now += milliseconds;
    for (Wait &wait : m_waits) {
        if (!wait.countsSleep)
            wait.end += milliseconds;
    }
    std::stable_sort(m_waits.begin(), m_waits.end(),
                     [](const Wait &one, const Wait &other) { return one.end < other.end; });
    // Waking: what ended meanwhile fires now.
    advance(0);
}
