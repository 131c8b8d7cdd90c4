/*
 * Serves one control connection as newline-ended text. readyRead feeds readLines, which hands each
 * trimmed line to handleLine: "CHECK" gets the configured answer and a close, and "CONNECT ..."
 * marks the session connected and starts the keep-alive and optional drop timers. drop sends
 * "DISCONNECT" before closing and cut aborts. Either way, the disconnected handler stops both
 * timers and emits finished.
 */
#include "controlsession.h"

#include <QDebug>
#include <QTcpSocket>

namespace
{

const int maxLineBytes = 64 * 1024;

} // namespace

ControlSession::ControlSession(QTcpSocket *socket, const QString &channel,
                               const CheckAnswer &checkAnswer, int keepAliveSeconds,
                               int dropAfterSeconds, QObject *parent)
    : QObject(parent), m_socket(socket), m_channel(channel), m_checkAnswer(checkAnswer),
      m_dropAfterSeconds(dropAfterSeconds)
{
    // With the session as parent, deleting the session after finished also deletes the socket.
    m_socket->setParent(this);
    // A keepAliveSeconds of 0 gives interval 0, and CONNECT starts the timer only for a positive
    // interval, so no keep-alives are sent.
    m_keepAliveTimer.setInterval(keepAliveSeconds * 1000);
    m_dropTimer.setSingleShot(true);
    connect(&m_keepAliveTimer, &QTimer::timeout, this,
            [this] { send(QStringLiteral("KEEPALIVE")); });
    connect(&m_dropTimer, &QTimer::timeout, this, &ControlSession::drop);
    connect(m_socket, &QTcpSocket::readyRead, this, &ControlSession::readLines);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        qDebug() << "Control" << m_channel << "connection closed";
        m_keepAliveTimer.stop();
        m_dropTimer.stop();
        emit finished();
    });
    qDebug() << "Control" << m_channel << "connection from port" << m_socket->peerPort();
}

void ControlSession::drop()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    qDebug() << "Control" << m_channel << "dropping the session";
    send(QStringLiteral("DISCONNECT"));
    m_socket->disconnectFromHost();
}

void ControlSession::cut()
{
    qDebug() << "Control" << m_channel << "cutting the connection";
    m_socket->abort();
}

void ControlSession::readLines()
{
    while (m_socket->canReadLine())
        handleLine(QString::fromUtf8(m_socket->readLine()).trimmed());
    // Bytes left after the loop belong to an unfinished line; more than 64 KiB of them without a
    // newline ends the connection.
    if (m_socket->bytesAvailable() > maxLineBytes) {
        qWarning() << "Control" << m_channel << "line too long, closing";
        m_socket->abort();
    }
}

void ControlSession::handleLine(const QString &line)
{
    // Lines still buffered after a disconnect, such as after an answered CHECK, are ignored.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    qDebug() << "Control" << m_channel << "received" << line;
    if (line == QLatin1String("CHECK")) {
        // For any kind other than Line, CHECK gets no reply and the connection stays open.
        if (m_checkAnswer.kind == CheckAnswer::Kind::Line) {
            send(m_checkAnswer.line);
            m_socket->disconnectFromHost();
        }
    } else if (line.startsWith(QLatin1String("CONNECT "))) {
        m_connected = true;
        send(QStringLiteral("CONNECTED"));
        if (m_keepAliveTimer.interval() > 0)
            m_keepAliveTimer.start();
        if (m_dropAfterSeconds > 0)
            m_dropTimer.start(m_dropAfterSeconds * 1000);
    } else if (line == QLatin1String("DISCONNECT")) {
        m_socket->disconnectFromHost();
    } else if (line != QLatin1String("KEEPALIVE")) {
        qWarning() << "Control" << m_channel << "ignores an unknown line";
    }
}

void ControlSession::send(const QString &line)
{
    qDebug() << "Control" << m_channel << "sent" << line;
    m_socket->write(line.toUtf8() + '\n');
}
