#include "firewallconnection.h"

#include "controlprotocol.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

namespace
{

const int writeWaitMs = 30000;

} // namespace

FirewallConnection::FirewallConnection(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
}

void FirewallConnection::startConnection(QString peer, QString username, QString password,
                                         QString channel)
{
    // The control server never needs the password.
    Q_UNUSED(password)
    if (socket) {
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
    socket = new QTcpSocket(this);
    qDebug() << "Connecting to Vandrel firewall at" << peer << "with username" << username;
    this->peer = peer;
    this->username = username;
    this->channel = channel;
    connect(socket, SIGNAL(errorOccurred(QAbstractSocket::SocketError)), this,
            SLOT(reportConnectionError(QAbstractSocket::SocketError)));
    connect(socket, SIGNAL(connected()), this, SLOT(tryAuthenticate()));
    connect(socket, SIGNAL(readyRead()), this, SLOT(getAnswer()));
    // A text without a numeric address still fails asynchronously through errorOccurred.
    const ControlProtocol::ServerAddress address = ControlProtocol::parseServerAddress(peer);
    socket->connectToHost(address.host, address.port, QIODevice::ReadWrite);
}

void FirewallConnection::breakConnection()
{
    qDebug() << "Disconnecting from Vandrel firewall";
    if (QTcpSocket *released = releaseSocket()) {
        if (released->state() == QAbstractSocket::ConnectedState) {
            released->write(ControlProtocol::disconnectLine);
            released->waitForBytesWritten(writeWaitMs);
        }
        released->close();
    }
    qDebug() << "Successfully disconnected from Vandrel Firewall";
    clearTexts();
}

void FirewallConnection::tryAuthenticate()
{
    qDebug() << "Authenticating at Vandrel Firewall at" << socket->peerName();
    socket->write(ControlProtocol::connectLine(username, channel));
}

void FirewallConnection::reportConnectionError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    qWarning() << "An error occured on connection to Firewall at" << peer;
    if (QTcpSocket *released = releaseSocket()) {
        released->close();
        emit connectionTerminated(peer);
    }
    clearTexts();
}

void FirewallConnection::getAnswer()
{
    QString line;
    while (socket && ControlProtocol::readLine(*socket, &line)) {
        qDebug() << "Got string" << line << "from Vandrel firewall";
        if (line == QLatin1String("CONNECTED"))
            emit connectionEastablished(peer);
        else if (line == QLatin1String("DISCONNECT") || line == QLatin1String("DISCONNECTED"))
            breakConnection();
        else if (line == QLatin1String("KEEPALIVE"))
            socket->write(ControlProtocol::keepAliveLine);
    }
}

QTcpSocket *FirewallConnection::releaseSocket()
{
    QTcpSocket *released = socket;
    socket = nullptr;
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
    peer.clear();
    username.clear();
    channel.clear();
}
