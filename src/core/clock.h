#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <functional>

class QObject;

// Where time-based behaviour reads the time and waits: the system's clock in the program,
// a clock that tests move on by hand, so that no test waits out a pause or a deadline.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds since the epoch.
    virtual qint64 currentMSecsSinceEpoch() const = 0;
    QDateTime currentDateTimeUtc() const;
    // Milliseconds the computer has been awake since some fixed point: a steady count that
    // stands still while the computer sleeps.
    virtual qint64 awakeMSecs() const = 0;

    // Calls `action` once `delayMs` have passed on this clock; never once `context`, an
    // object of the calling thread, is gone.
    virtual void singleShot(int delayMs, const QObject *context, std::function<void()> action) = 0;
    // The same, but the time the computer sleeps counts: a wait whose end passes during
    // sleep ends at waking, not a whole wait after.
    virtual void singleShotCountingSleep(int delayMs, const QObject *context,
                                         std::function<void()> action) = 0;

    // The system's clock, with Qt's timers for the waits.
    static Clock &system();
};
