#pragma once

#include <QObject>
#include <QVector>

class QSocketNotifier;

// Turns Unix signals into a Qt signal on the event loop (self-pipe pattern), so the
// handlers can do real work such as closing sockets and leaving the event loop.
class UnixSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UnixSignalWatcher(const QVector<int> &signalNumbers, QObject *parent = nullptr);
    ~UnixSignalWatcher() override;

signals:
    void signalReceived(int signalNumber);

private:
    void readPendingSignals();

    QVector<int> m_signalNumbers;
    QSocketNotifier *m_notifier = nullptr;
};
