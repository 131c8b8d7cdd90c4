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
        // A coarse timer may fire early, before what it waits for has come.
        QTimer::singleShot(delayMs, Qt::PreciseTimer, context, std::move(action));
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
