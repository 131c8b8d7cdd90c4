#pragma once

#include "core/clock.h"

#include <QList>
#include <QPointer>

// A clock that stands still until a test moves it on; waits that end on the way fire
// then, in the order of their ends.
class TestClock : public Clock
{
public:
    // Starts at the system's time, so that addresses and files dated by it look usual.
    TestClock();

    qint64 currentMSecsSinceEpoch() const override { return m_now; }
    qint64 awakeMSecs() const override { return m_awake; }
    void singleShot(int delayMs, const QObject *context, std::function<void()> action) override;
    void singleShotCountingSleep(int delayMs, const QObject *context,
                                 std::function<void()> action) override;

    void advance(qint64 milliseconds);
    // The computer sleeps: the time moves on, while the waits stand still and so end
    // later by as much; those counting sleep do not, and fire at waking if they ended.
    void suspend(qint64 milliseconds);
    // How many waits have not fired yet (those of a context gone included).
    int pendingWaits() const { return m_waits.size(); }

private:
    struct Wait {
        qint64 end;
        bool countsSleep;
        QPointer<const QObject> context;
        std::function<void()> action;
    };

    void insert(Wait wait);

    qint64 m_now;
    qint64 m_awake = 0;
    QList<Wait> m_waits;
};
