/*
 * Keeps one control connection to a channel's server and says goodbye to old ones without
 * blocking. startConnection checks the texts and opens m_socket. Once it connects, tryAuthenticate
 * sends the "CONNECT" line, and getAnswer turns each incoming line into a signal, a teardown or a
 * rate-limited "KEEPALIVE" answer. Teardown first detaches the socket through releaseSocket. It
 * then either aborts the socket or keeps it in m_closing until "DISCONNECT" is written, the server
 * closes or the deadline passes; idle follows when nothing is left.
 */
#include "control/firewallconnection.h"

#include "control/controlprotocol.h"
#include "core/clock.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

FirewallConnection::FirewallConnection(QObject *parent)
    : FirewallConnection(Clock::system(), parent)
{
}

FirewallConnection::FirewallConnection(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock)
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
}

FirewallConnection::~FirewallConnection()
{
    // Only an open connection is sent "DISCONNECT"; sockets still closing are flushed as well.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->write(ControlProtocol::disconnectLine);
    // Whatever the system takes at once; the sockets go with this object.
    if (m_socket)
        m_socket->flush();
    for (QTcpSocket *socket : qAsConst(m_closing))
        socket->flush();
}

void FirewallConnection::startConnection(QString peer, QString username, QString password,
                                         QString channel)
{
    // The control server never needs the password.
    Q_UNUSED(password)
    if (m_socket) {
        // A second start while a socket exists, even one still connecting, is refused with a
        // warning and no signal.
        qWarning() << "Could not connect to Vandrel Firewall at" << peer << ": already connected";
        return;
    }
    if (!ControlProtocol::isSingleLineText(username) ||
        !ControlProtocol::isSingleLineText(channel)) {
        // Such a text would smuggle further protocol lines into the "CONNECT" line.
        qWarning() << "Could not connect to Vandrel Firewall at" << peer
                   << ": user name or channel name contains a control character";
        // Deferred through the event loop, so connectionRefused arrives after startConnection has
        // returned, like every other outcome.
        QTimer::singleShot(0, this, [this, peer] { emit connectionRefused(peer); });
        return;
    }
    m_socket = new QTcpSocket(this);
    // Never holds more than one line, whatever the server sends.
    m_socket->setReadBufferSize(ControlProtocol::maxLineBytes);
    qDebug() << "Connecting to Vandrel firewall at" << peer << "with username" << username;
    m_peer = peer;
    m_username = username;
    m_channel = channel;
    connect(m_socket, SIGNAL(errorOccurred(QAbstractSocket::SocketError)), this,
            SLOT(reportConnectionError(QAbstractSocket::SocketError)));
    connect(m_socket, SIGNAL(connected()), this, SLOT(tryAuthenticate()));
    connect(m_socket, SIGNAL(readyRead()), this, SLOT(getAnswer()));
    // A text without a numeric address still fails asynchronously through errorOccurred.
    const ControlProtocol::ServerAddress address = ControlProtocol::parseServerAddress(peer);
    m_socket->connectToHost(address.host, address.port, QIODevice::ReadWrite);
}

void FirewallConnection::breakConnection()
{
    qDebug() << "Disconnecting from Vandrel firewall";
    // With no connection, releaseSocket returns null and only the texts are cleared. A socket
    // still connecting has no one to say goodbye to, so it is aborted at once.
    if (QTcpSocket *released = releaseSocket()) {
        if (released->state() == QAbstractSocket::ConnectedState) {
            closeWithGoodbye(released);
        } else {
            released->abort();
            released->deleteLater();
        }
    }
    qDebug() << "Successfully disconnected from Vandrel Firewall";
    clearTexts();
}

void FirewallConnection::closeWithGoodbye(QTcpSocket *socket)
{
    m_closing.insert(socket);
    // Whichever of disconnected and errorOccurred comes first ends the closing; finishClosing
    // ignores the second.
    connect(socket, &QAbstractSocket::disconnected, this,
            [this, socket] { finishClosing(socket); });
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this, socket] { finishClosing(socket); });
    // A server that reads nothing would keep the socket, and the program at its end, waiting.
    m_clock.singleShot(m_closeDeadlineMs, socket, [this, socket] {
        if (!m_closing.contains(socket))
            return;
        qWarning() << "Vandrel Firewall took no \"DISCONNECT\" within" << m_closeDeadlineMs
                   << "ms, connection cut";
        // finishClosing runs first and detaches this object, so the signals of the abort do not
        // call it again.
        finishClosing(socket);
        socket->abort();
    });
    socket->write(ControlProtocol::disconnectLine);
    // Closes once everything is written.
    socket->disconnectFromHost();
}

void FirewallConnection::finishClosing(QTcpSocket *socket)
{
    // Returns early for a socket that is not, or no longer, closing, so repeated calls do nothing.
    if (!m_closing.remove(socket))
        return;
    socket->disconnect(this);
    socket->deleteLater();
    if (isIdle())
        emit idle();
}

void FirewallConnection::tryAuthenticate()
{
    qDebug() << "Authenticating at Vandrel Firewall at" << m_socket->peerName();
    // Example: username "player" and channel "c1" send "CONNECT username=player channel=c1"
    // followed by a line feed.
    send(ControlProtocol::connectLine(m_username, m_channel));
}

void FirewallConnection::reportConnectionError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    qWarning() << "An error occured on connection to Firewall at" << m_peer;
    // connectionTerminated goes out only while a socket was held, and it names m_peer before
    // clearTexts empties it.
    if (QTcpSocket *released = releaseSocket()) {
        released->close();
        released->deleteLater();
        emit connectionTerminated(m_peer);
    }
    clearTexts();
}

void FirewallConnection::getAnswer()
{
    QString line;
    // Handles every complete line already buffered. breakConnection and reportConnectionError, the
    // latter also reached through a failed send, set m_socket to null and so end the loop.
    while (m_socket) {
        const ControlProtocol::LineRead read = ControlProtocol::readLine(*m_socket, &line);
        if (read == ControlProtocol::LineRead::Pending)
            return;
        if (read == ControlProtocol::LineRead::TooLong) {
            qWarning() << "Vandrel Firewall at" << m_peer << "sent no line break within"
                       << ControlProtocol::maxLineBytes << "bytes";
            // A server that never ends its line is as good as a broken connection.
            reportConnectionError(QAbstractSocket::UnknownSocketError);
            return;
        }
        const bool keepAlive = line == QLatin1String("KEEPALIVE");
        // A flood's lines are neither answered nor logged.
        if (keepAlive && !takeKeepAliveAnswer())
            continue;
        qDebug() << "Got string" << line << "from Vandrel firewall";
        if (line == QLatin1String("CONNECTED"))
            emit connectionEastablished(m_peer);
        else if (line == QLatin1String("DISCONNECT") || line == QLatin1String("DISCONNECTED"))
            breakConnection();
        else if (keepAlive)
            send(ControlProtocol::keepAliveLine);
    }
}

bool FirewallConnection::takeKeepAliveAnswer()
{
    const qint64 now = m_clock.currentMSecsSinceEpoch();
    // A new one-second window opens once 1000 ms have passed since the last one began, or when the
    // clock has gone backwards.
    if (now - m_answerSecondStart >= 1000 || now < m_answerSecondStart) {
        m_answerSecondStart = now;
        m_answersThisSecond = 0;
    }
    // Example with the default of 10: the first ten "KEEPALIVE" lines of a window are answered.
    // The eleventh only raises the count to 11 and logs the warning, and the rest until the window
    // ends are neither answered nor logged.
    if (m_answersThisSecond < m_keepAliveAnswersPerSecond) {
        ++m_answersThisSecond;
        return true;
    }
    if (m_answersThisSecond == m_keepAliveAnswersPerSecond) {
        // Once a second while the flood lasts.
        ++m_answersThisSecond;
        qWarning() << "Vandrel Firewall at" << m_peer << "sends more than"
                   << m_keepAliveAnswersPerSecond << "KEEPALIVE a second, the others go unanswered";
    }
    return false;
}

void FirewallConnection::send(const QByteArray &line)
{
    // bytesToWrite is what the socket still holds unsent. Example: with 65530 bytes waiting, a
    // 10-byte line makes 65540, which is over 65536, so the connection breaks instead of growing.
    if (m_socket->bytesToWrite() + line.size() > maxUnsentBytes) {
        qWarning() << "Vandrel Firewall at" << m_peer << "has left" << m_socket->bytesToWrite()
                   << "bytes unread";
        reportConnectionError(QAbstractSocket::UnknownSocketError);
        return;
    }
    m_socket->write(line);
}

QTcpSocket *FirewallConnection::releaseSocket()
{
    QTcpSocket *released = m_socket;
    // Clearing the member first makes a second call return null.
    m_socket = nullptr;
    // Until it is deleted the old socket may still signal; none of that may touch the next
    // connection.
    if (released)
        released->disconnect(this);
    return released;
}

void FirewallConnection::clearTexts()
{
    m_peer.clear();
    m_username.clear();
    m_channel.clear();
}
