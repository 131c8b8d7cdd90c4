#pragma once

#include <QObject>
#include <QtGlobal>

class Clock;

// When the channel screen's state is asked anew: once at the start, then about every
// minute, each interval spread at random by a tenth either way so that launchers started
// together do not ask together. Nothing is asked while nobody looks (a game streams, the
// window is minimised or hidden); once somebody looks again, one refresh comes at once.
// The interval runs on while the computer sleeps, so a refresh due meanwhile comes at
// waking, and that tick tells that the computer slept.
class ChannelRefresh : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultIntervalMs = 60000;
    // The spread either way, in thousandths of the interval.
    static constexpr int spreadPerMille = 100;
    // Idle connections are closed after this long (Qt's network access does so).
    static constexpr int idleConnectionMs = 120000;
    // Less sleep than this leaves the connections as they are.
    static constexpr int sleepThresholdMs = 30000;

    explicit ChannelRefresh(Clock &clock, QObject *parent = nullptr);

    int intervalMs() const { return m_intervalMs; }
    void setIntervalMs(int milliseconds) { m_intervalMs = milliseconds; }

    // Refreshes at once, unless nobody looks, and then at every interval.
    void start();
    void setStreaming(bool streaming);
    void setWindowShown(bool shown);

signals:
    void refreshDue();
    // Comes just before the refresh of a tick that woke from sleep.
    void wokeFromSleep();
    // Comes just before the refresh that ends a pause in which the idle connections were
    // closed: new ones can be made while the refresh's first answers come.
    void longPauseEnded();

private:
    bool isPaused() const { return m_streaming || !m_windowShown; }
    void resumeWhenLooked();
    void refreshNow();
    void scheduleNext();
    void tick(quint64 tickNumber);

    Clock &m_clock;
    int m_intervalMs = defaultIntervalMs;
    bool m_started = false;
    bool m_streaming = false;
    bool m_windowShown = true;
    // Refreshes skipped while nobody looked; one comes at once when somebody does.
    bool m_missed = false;
    // When the current pause began; negative while somebody looks.
    qint64 m_pausedSinceMs = -1;
    qint64 m_scheduledMs = 0;
    qint64 m_scheduledAwakeMs = 0;
    qint64 m_dueMs = 0;
    // Tells the latest tick from those cancelled since.
    quint64 m_tickNumber = 0;
};
