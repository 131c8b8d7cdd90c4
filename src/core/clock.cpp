#include "core/clock.h"

#include <QTimer>

namespace
{

class SystemClock : public Clock
{
public:
    qint64 currentMSecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }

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
