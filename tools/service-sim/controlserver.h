#pragma once

#include "simoptions.h"

#include <QPointer>
#include <QTcpServer>

class ControlSession;

// A channel's control server on 127.0.0.1. A server set to refuse keeps its port
// number but does not listen, so connections to it are refused.
class ControlServer : public QTcpServer
{
    Q_OBJECT

public:
    ControlServer(const QString &channel, const CheckAnswer &checkAnswer, int keepAliveSeconds,
                  int dropAfterSeconds, QObject *parent = nullptr);

    bool start(quint16 port);
    quint16 port() const { return m_port; }
    QString channel() const { return m_channel; }
    // Ends every member session: with "DISCONNECT" when graceful, else by cutting it.
    void endSessions(bool graceful);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QString m_channel;
    CheckAnswer m_checkAnswer;
    int m_keepAliveSeconds;
    int m_dropAfterSeconds;
    quint16 m_port = 0;
    QList<QPointer<ControlSession>> m_sessions;
};
