#include "control/firewallchecker.h"

#include "control/controlprotocol.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

namespace
{

const char targetProperty[] = "target";

QString targetOf(const QObject *probe)
{
    return probe->property(targetProperty).toString();
}

} // namespace

FirewallChecker::FirewallChecker(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
}

void FirewallChecker::checkTargets(QStringList targets)
{
    m_pendingTargets = targets;
    // Runs over the given list: a probe that fails at once changes only m_pendingTargets.
    for (const QString &target : qAsConst(targets)) {
        auto *probe = new QTcpSocket(this);
        // Never holds more than one line, whatever the server sends.
        probe->setReadBufferSize(ControlProtocol::maxLineBytes);
        probe->setProperty(targetProperty, target);
        connect(probe, &QTcpSocket::readyRead, this, &FirewallChecker::checkAnswer);
        connect(probe, &QTcpSocket::connected, this, &FirewallChecker::checkConnection);
        connect(probe, SIGNAL(errorOccurred(QAbstractSocket::SocketError)), this,
                SLOT(checkError(QAbstractSocket::SocketError)));
        auto *deadline = new QTimer(probe);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, probe] { expireProbe(probe); });
        deadline->start(m_probeDeadlineMs);
        qDebug() << "FirewallChecker: Checking availability of target" << target;
        const ControlProtocol::ServerAddress address = ControlProtocol::parseServerAddress(target);
        probe->connectToHost(address.host, address.port, QIODevice::ReadWrite);
    }
}

void FirewallChecker::checkConnection()
{
    auto *probe = qobject_cast<QTcpSocket *>(sender());
    qDebug() << "FirewallChecker: Connection to" << targetOf(probe)
             << "eastablished, waiting for status";
    probe->write(ControlProtocol::checkLine);
    probe->waitForBytesWritten(m_writeWaitMs);
}

void FirewallChecker::checkAnswer()
{
    auto *probe = qobject_cast<QTcpSocket *>(sender());
    QString line;
    const ControlProtocol::LineRead read = ControlProtocol::readLine(*probe, &line);
    if (read == ControlProtocol::LineRead::Pending)
        return;
    const QString target = targetOf(probe);
    if (read == ControlProtocol::LineRead::TooLong) {
        qWarning() << "FirewallChecker: Target" << target << "sent no line break within"
                   << ControlProtocol::maxLineBytes << "bytes";
        dropProbe(probe);
        return;
    }
    if (line == QLatin1String("UP")) {
        qDebug() << "FirewallChecker: Target" << target << "reported to be UP";
        emit targetAvailable(target);
    } else {
        qDebug() << "FirewallChecker: Target" << target << "reported to be DOWN";
        emit targetUnavailable(target);
    }
    releaseProbe(probe);
    probe->disconnectFromHost();
    settleTarget(target);
}

void FirewallChecker::checkError(QAbstractSocket::SocketError error)
{
    auto *probe = qobject_cast<QTcpSocket *>(sender());
    const QString target = targetOf(probe);
    qDebug() << "FirewallChecker: An error" << error << "occured while connecting to" << target;
    emit targetUnavailable(target);
    releaseProbe(probe);
    settleTarget(target);
}

void FirewallChecker::expireProbe(QTcpSocket *probe)
{
    const QString target = targetOf(probe);
    qDebug() << "FirewallChecker: Target" << target << "gave no answer within" << m_probeDeadlineMs
             << "ms";
    dropProbe(probe);
}

void FirewallChecker::dropProbe(QTcpSocket *probe)
{
    const QString target = targetOf(probe);
    emit targetUnavailable(target);
    releaseProbe(probe);
    // Frees the descriptor now rather than at the deferred delete.
    probe->abort();
    settleTarget(target);
}

void FirewallChecker::releaseProbe(QTcpSocket *probe)
{
    // A released probe may still signal (a late error, its deadline) until it is
    // deleted; its target is reported once only.
    probe->disconnect(this);
    for (QTimer *deadline : probe->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        deadline->disconnect(this);
    probe->deleteLater();
}

void FirewallChecker::settleTarget(const QString &target)
{
    m_pendingTargets.removeAll(target);
    if (m_pendingTargets.isEmpty())
        emit allTargetsChecked();
}
