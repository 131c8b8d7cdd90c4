#include "testclock.h"

#include <QDateTime>
#include <algorithm>

TestClock::TestClock() : m_now(QDateTime::currentMSecsSinceEpoch()) {}

void TestClock::singleShot(int delayMs, const QObject *context, std::function<void()> action)
{
    const Wait wait{m_now + qMax(0, delayMs), context, std::move(action)};
    // After every wait with the same end: those were asked first.
    const auto later =
        std::upper_bound(m_waits.begin(), m_waits.end(), wait.end,
                         [](qint64 end, const Wait &other) { return end < other.end; });
    m_waits.insert(later, wait);
}

void TestClock::advance(qint64 milliseconds)
{
    const qint64 target = m_now + milliseconds;
    // An action may start new waits, which fire too if they end by the target.
    while (!m_waits.isEmpty() && m_waits.constFirst().end <= target) {
        const Wait wait = m_waits.takeFirst();
        m_now = wait.end;
        if (wait.context)
            wait.action();
    }
    m_now = target;
}

void TestClock::suspend(qint64 milliseconds)
{
    m_now += milliseconds;
    for (Wait &wait : m_waits)
        wait.end += milliseconds;
}
