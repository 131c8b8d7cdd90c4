#include "core/clock.h"

#include <QElapsedTimer>
#include <QTimer>

#if defined(Q_OS_LINUX)
#include <QSocketNotifier>
#include <sys/timerfd.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <QWinEventNotifier>
#include <qt_windows.h>
#endif

namespace
{

#if defined(Q_OS_LINUX)

// A wait on CLOCK_BOOTTIME, which runs on while the computer sleeps. It goes with its
// context.
class SleepCountingWait : public QObject
{
public:
    static bool start(int delayMs, const QObject *context, std::function<void()> &action)
    {
        const int fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0)
            return false;
        // A zero time would disarm the timer.
        const qint64 delayNs = qint64{qMax(1, delayMs)} * 1000000;
        itimerspec due{};
        due.it_value.tv_sec = time_t(delayNs / 1000000000);
        due.it_value.tv_nsec = long(delayNs % 1000000000);
        if (timerfd_settime(fd, 0, &due, nullptr) != 0) {
            ::close(fd);
            return false;
        }
        new SleepCountingWait(fd, context, std::move(action));
        return true;
    }

    ~SleepCountingWait() override
    {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

private:
    SleepCountingWait(int fd, const QObject *context, std::function<void()> action)
        : QObject(const_cast<QObject *>(context)), m_fd(fd),
          m_notifier(fd, QSocketNotifier::Read, this), m_action(std::move(action))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            m_notifier.setEnabled(false);
            deleteLater();
            m_action();
        });
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void()> m_action;
};

#elif defined(Q_OS_WIN)

// A waitable timer set to a time of the wall clock, which Windows lets go at waking when
// that time passed during sleep. It goes with its context.
class SleepCountingWait : public QObject
{
public:
    static bool start(int delayMs, const QObject *context, std::function<void()> &action)
    {
        HANDLE timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
        if (!timer)
            return false;
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        // In steps of 100 ns; a positive time is one of the wall clock.
        LARGE_INTEGER due;
        due.QuadPart = ((LONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime) +
                       LONGLONG(qMax(0, delayMs)) * 10000;
        if (!SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
            CloseHandle(timer);
            return false;
        }
        new SleepCountingWait(timer, context, std::move(action));
        return true;
    }

    ~SleepCountingWait() override
    {
        m_notifier.setEnabled(false);
        CloseHandle(m_timer);
    }

private:
    SleepCountingWait(HANDLE timer, const QObject *context, std::function<void()> action)
        : QObject(const_cast<QObject *>(context)), m_timer(timer), m_notifier(timer, this),
          m_action(std::move(action))
    {
        connect(&m_notifier, &QWinEventNotifier::activated, this, [this] {
            m_notifier.setEnabled(false);
            deleteLater();
            m_action();
        });
    }

    HANDLE m_timer;
    QWinEventNotifier m_notifier;
    std::function<void()> m_action;
};

#endif

class SystemClock : public Clock
{
public:
    SystemClock() { m_awake.start(); }

    qint64 currentMSecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
    // CLOCK_MONOTONIC on Linux, which stands still during sleep.
    qint64 awakeMSecs() const override { return m_awake.elapsed(); }

    void singleShot(int delayMs, const QObject *context, std::function<void()> action) override
    {
        // Qt 5's own single shot still wakes the program when its context is gone, and most
        // of these waits are deadlines of things long done; a child timer goes with it.
        auto *timer = new QTimer(const_cast<QObject *>(context));
        timer->setSingleShot(true);
        // A coarse timer may fire early, before what it waits for has come.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
            timer->deleteLater();
            action();
        });
        timer->start(delayMs);
    }

    void singleShotCountingSleep(int delayMs, const QObject *context,
                                 std::function<void()> action) override
    {
#if defined(Q_OS_LINUX) || defined(Q_OS_WIN)
        if (SleepCountingWait::start(delayMs, context, action))
            return;
#endif
        singleShot(delayMs, context, std::move(action));
    }

private:
    QElapsedTimer m_awake;
};

} // namespace

QDateTime Clock::currentDateTimeUtc() const
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch(), Qt::UTC);
}

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
