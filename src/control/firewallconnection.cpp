#include "firewallconnection.h"

FirewallConnection::FirewallConnection(QObject *parent) : QObject(parent) {}

void FirewallConnection::startConnection(QString peer, QString username, QString password,
                                         QString channel)
{
    Q_UNUSED(peer)
    Q_UNUSED(username)
    Q_UNUSED(password)
    Q_UNUSED(channel)
}

void FirewallConnection::breakConnection() {}

void FirewallConnection::tryAuthenticate() {}

void FirewallConnection::reportConnectionError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
}

void FirewallConnection::getAnswer() {}
