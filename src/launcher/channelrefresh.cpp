#include "launcher/channelrefresh.h"

#include "core/clock.h"

#include <QDebug>
#include <QRandomGenerator>

ChannelRefresh::ChannelRefresh(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

void ChannelRefresh::start()
{
    m_started = true;
    m_missed = true;
    resumeWhenLooked();
}

void ChannelRefresh::setStreaming(bool streaming)
{
    m_streaming = streaming;
    resumeWhenLooked();
}

void ChannelRefresh::setWindowShown(bool shown)
{
    m_windowShown = shown;
    resumeWhenLooked();
}

void ChannelRefresh::resumeWhenLooked()
{
    if (!m_started)
        return;
    const qint64 nowMs = m_clock.currentMSecsSinceEpoch();
    if (isPaused()) {
        // No timer runs meanwhile, so nothing wakes the launcher for it.
        m_missed = true;
        ++m_tickNumber;
        if (m_pausedSinceMs < 0)
            m_pausedSinceMs = nowMs;
        return;
    }
    const bool longPause = m_pausedSinceMs >= 0 && nowMs - m_pausedSinceMs > idleConnectionMs;
    m_pausedSinceMs = -1;
    if (!m_missed)
        return;
    if (longPause)
        emit longPauseEnded();
    refreshNow();
}

void ChannelRefresh::refreshNow()
{
    m_missed = false;
    scheduleNext();
    emit refreshDue();
}

void ChannelRefresh::scheduleNext()
{
    const int spread = m_intervalMs * spreadPerMille / 1000;
    const int delayMs = m_intervalMs + QRandomGenerator::global()->bounded(-spread, spread + 1);
    m_scheduledMs = m_clock.currentMSecsSinceEpoch();
    m_scheduledAwakeMs = m_clock.awakeMSecs();
    m_dueMs = m_scheduledMs + delayMs;
    const quint64 tickNumber = ++m_tickNumber;
    // Counting sleep: after a suspend the refresh comes at waking, not a whole interval on.
    m_clock.singleShotCountingSleep(delayMs, this, [this, tickNumber] { tick(tickNumber); });
}

void ChannelRefresh::tick(quint64 tickNumber)
{
    if (tickNumber != m_tickNumber)
        return;
    const qint64 nowMs = m_clock.currentMSecsSinceEpoch();
    // The wall clock runs on while the computer sleeps, the awake count does not; a
    // system without a timer that counts sleep shows it by a tick that comes late.
    const qint64 sleptMs =
        qMax(nowMs - m_scheduledMs - (m_clock.awakeMSecs() - m_scheduledAwakeMs), nowMs - m_dueMs);
    if (sleptMs > sleepThresholdMs) {
        qDebug() << "Channel refresh came after" << sleptMs << "ms of sleep";
        emit wokeFromSleep();
    }
    refreshNow();
}
