/*
 * Starts a channel's control server on the loopback port and wraps each accepted socket in a
 * ControlSession that gets the server's check answer and timings. The server keeps guarded
 * pointers to its sessions so endSessions can drop or cut those still connected. A finished
 * session deletes itself later, and its pointer then turns null.
 */
#include "controlserver.h"

#include "controlsession.h"

#include <QDebug>
#include <QTcpSocket>

ControlServer::ControlServer(const QString &channel, const CheckAnswer &checkAnswer,
                             int keepAliveSeconds, int dropAfterSeconds, QObject *parent)
    : QTcpServer(parent), m_channel(channel), m_checkAnswer(checkAnswer),
      m_keepAliveSeconds(keepAliveSeconds), m_dropAfterSeconds(dropAfterSeconds)
{
}

bool ControlServer::start(quint16 port)
{
    if (!listen(QHostAddress::LocalHost, port)) {
        qCritical() << "Control" << m_channel << "cannot listen on port" << port << errorString();
        return false;
    }
    // Read back from the server, so a port of 0 given to start yields the port the system picked;
    // a refusing server keeps this number after closing.
    m_port = serverPort();
    if (m_checkAnswer.kind == CheckAnswer::Kind::Refuse) {
        // Closing right away leaves a port that refuses connections.
        close();
        qDebug() << "Control" << m_channel << "refuses connections on port" << m_port;
    } else {
        qDebug() << "Control" << m_channel << "listening on port" << m_port;
    }
    return true;
}

void ControlServer::endSessions(bool graceful)
{
    // Pointers of sessions already deleted are null, so clearing them first leaves the loop only
    // live sessions to dereference.
    m_sessions.removeAll(nullptr);
    for (const QPointer<ControlSession> &session : qAsConst(m_sessions)) {
        if (!session->isConnected())
            continue;
        if (graceful)
            session->drop();
        else
            session->cut();
    }
}

void ControlServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket;
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    auto *session = new ControlSession(socket, m_channel, m_checkAnswer, m_keepAliveSeconds,
                                       m_dropAfterSeconds, this);
    connect(session, &ControlSession::finished, session, &QObject::deleteLater);
    m_sessions.append(session);
}
