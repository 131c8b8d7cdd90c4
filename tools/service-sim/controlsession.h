#pragma once

#include "simoptions.h"

#include <QObject>
#include <QTimer>

class QTcpSocket;

// One TCP connection to a channel's control server: either an availability question
// ("CHECK") or a member's session ("CONNECT ..." with keep-alives until either side
// ends it).
class ControlSession : public QObject
{
    Q_OBJECT

public:
    ControlSession(QTcpSocket *socket, const QString &channel, const CheckAnswer &checkAnswer,
                   int keepAliveSeconds, int dropAfterSeconds, QObject *parent = nullptr);

    bool isConnected() const { return m_connected; }
    // Ends a member's session with "DISCONNECT", the way the service drops a member.
    void drop();
    // Breaks the connection without a word, like a crashed server.
    void cut();

signals:
    void finished();

private:
    void readLines();
    void handleLine(const QString &line);
    void send(const QString &line);

    QTcpSocket *m_socket;
    QString m_channel;
    CheckAnswer m_checkAnswer;
    int m_dropAfterSeconds;
    bool m_connected = false;
    QTimer m_keepAliveTimer;
    QTimer m_dropTimer;
};
