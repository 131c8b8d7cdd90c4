#include "firewallchecker.h"

FirewallChecker::FirewallChecker(QObject *parent) : QObject(parent) {}

void FirewallChecker::checkTargets(QStringList targets)
{
    Q_UNUSED(targets)
}

void FirewallChecker::checkConnection() {}

void FirewallChecker::checkAnswer() {}

void FirewallChecker::checkError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
}
