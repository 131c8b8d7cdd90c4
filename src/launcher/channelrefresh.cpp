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
    if (isPaused()) {
        // No timer runs meanwhile, so nothing wakes the launcher for it.
        m_missed = true;
        ++m_tickNumber;
        return;
    }
    if (m_missed)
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
    m_dueMs = m_clock.currentMSecsSinceEpoch() + delayMs;
    const quint64 tickNumber = ++m_tickNumber;
    m_clock.singleShot(delayMs, this, [this, tickNumber] { tick(tickNumber); });
}

void ChannelRefresh::tick(quint64 tickNumber)
{
    if (tickNumber != m_tickNumber)
        return;
    const qint64 lateMs = m_clock.currentMSecsSinceEpoch() - m_dueMs;
    if (lateMs > sleepThresholdMs) {
        qDebug() << "Channel refresh came" << lateMs << "ms late, after sleep";
        emit wokeFromSleep();
    }
    refreshNow();
}
