#include "control/firewallconnection.h"

#include "control/controlprotocol.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

FirewallConnection::FirewallConnection(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
}

void FirewallConnection::startConnection(QString peer, QString username, QString password,
                                         QString channel)
{
    // The control server never needs the password.
    Q_UNUSED(password)
    if (m_socket) {
        qWarning() << "Could not connect to Vandrel Firewall at" << peer << ": already connected";
        return;
    }
    if (!ControlProtocol::isSingleLineText(username) ||
        !ControlProtocol::isSingleLineText(channel)) {
        // Such a text would smuggle further protocol lines into the "CONNECT" line.
        qWarning() << "Could not connect to Vandrel Firewall at" << peer
                   << ": user name or channel name contains a control character";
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
    if (QTcpSocket *released = releaseSocket()) {
        if (released->state() == QAbstractSocket::ConnectedState) {
            released->write(ControlProtocol::disconnectLine);
            released->waitForBytesWritten(m_writeWaitMs);
        }
        released->close();
    }
    qDebug() << "Successfully disconnected from Vandrel Firewall";
    clearTexts();
}

void FirewallConnection::tryAuthenticate()
{
    qDebug() << "Authenticating at Vandrel Firewall at" << m_socket->peerName();
    m_socket->write(ControlProtocol::connectLine(m_username, m_channel));
}

void FirewallConnection::reportConnectionError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    qWarning() << "An error occured on connection to Firewall at" << m_peer;
    if (QTcpSocket *released = releaseSocket()) {
        released->close();
        emit connectionTerminated(m_peer);
    }
    clearTexts();
}

void FirewallConnection::getAnswer()
{
    QString line;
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
        qDebug() << "Got string" << line << "from Vandrel firewall";
        if (line == QLatin1String("CONNECTED"))
            emit connectionEastablished(m_peer);
        else if (line == QLatin1String("DISCONNECT") || line == QLatin1String("DISCONNECTED"))
            breakConnection();
        else if (line == QLatin1String("KEEPALIVE"))
            m_socket->write(ControlProtocol::keepAliveLine);
    }
}

QTcpSocket *FirewallConnection::releaseSocket()
{
    QTcpSocket *released = m_socket;
    m_socket = nullptr;
    if (released) {
        // Until its deferred delete the old socket may still signal; none of that may
        // touch the next connection.
        released->disconnect(this);
        released->deleteLater();
    }
    return released;
}

void FirewallConnection::clearTexts()
{
    m_peer.clear();
    m_username.clear();
    m_channel.clear();
}
