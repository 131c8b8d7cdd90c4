#pragma once

#include <QObject>

class QSocketNotifier;

// Reads command lines from standard input without blocking the event loop.
class CommandInput : public QObject
{
    Q_OBJECT

public:
    explicit CommandInput(QObject *parent = nullptr);

signals:
    void commandReceived(const QString &command);

private:
    void readAvailable();

    QSocketNotifier *m_notifier;
    QByteArray m_buffer;
};
