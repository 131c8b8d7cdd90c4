/*
 * Probes control servers in parallel. Each target gets its own TCP socket, which connects, sends
 * "CHECK" and reads one answer line, plus a deadline that cuts it off. Every probe ends in a
 * single report through releaseProbe, which stops the probe's signals and cancels its deadline:
 * "UP" counts as available, and every other outcome as unavailable. A counter shared by all calls
 * to checkTargets falls with each report, and allTargetsChecked fires when it reaches zero.
 */
#include "control/firewallchecker.h"

#include "control/controlprotocol.h"
#include "core/clock.h"

#include <QDebug>
#include <QTcpSocket>

FirewallChecker::FirewallChecker(QObject *parent) : FirewallChecker(Clock::system(), parent) {}

FirewallChecker::FirewallChecker(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    // Lets the gameNos lists travel in the signals over queued connections.
    qRegisterMetaType<QList<int>>();
}

void FirewallChecker::checkTargets(const QList<Target> &targets)
{
    // The counter is not reset, so probes still pending from an earlier call are waited for too.
    m_pendingProbes += targets.size();
    for (const Target &target : targets) {
        auto *probe = new QTcpSocket(this);
        // Never holds more than one line, whatever the server sends.
        probe->setReadBufferSize(ControlProtocol::maxLineBytes);
        connect(probe, &QTcpSocket::readyRead, this,
                [this, probe, target] { checkAnswer(probe, target); });
        connect(probe, &QTcpSocket::connected, this,
                [this, probe, target] { checkConnection(probe, target); });
        connect(probe, &QTcpSocket::errorOccurred, this,
                [this, probe, target](QAbstractSocket::SocketError error) {
                    checkError(probe, target, error);
                });
        // The deadline's wait ends with this object, which a released probe deletes.
        auto *deadline = new QObject(probe);
        deadline->setObjectName(QStringLiteral("deadline"));
        // The timer's context is the deadline object, not the probe. releaseProbe can therefore
        // cancel it while the probe lives on until its deferred delete.
        m_clock.singleShot(m_probeDeadlineMs, deadline,
                           [this, probe, target] { expireProbe(probe, target); });
        qDebug() << "FirewallChecker: Checking availability of target" << target.address;
        const ControlProtocol::ServerAddress address =
            ControlProtocol::parseServerAddress(target.address);
        // A target without a numeric IPv4 host gives a null address, and the failure comes back
        // through errorOccurred.
        probe->connectToHost(address.host, address.port, QIODevice::ReadWrite);
    }
}

void FirewallChecker::checkConnection(QTcpSocket *probe, const Target &target)
{
    qDebug() << "FirewallChecker: Connection to" << target.address
             << "eastablished, waiting for status";
    probe->write(ControlProtocol::checkLine);
    probe->waitForBytesWritten(m_writeWaitMs);
}

void FirewallChecker::checkAnswer(QTcpSocket *probe, const Target &target)
{
    QString line;
    const ControlProtocol::LineRead read = ControlProtocol::readLine(*probe, &line);
    if (read == ControlProtocol::LineRead::Pending)
        return;
    if (read == ControlProtocol::LineRead::TooLong) {
        qWarning() << "FirewallChecker: Target" << target.address << "sent no line break within"
                   << ControlProtocol::maxLineBytes << "bytes";
        dropProbe(probe, target);
        return;
    }
    // Any complete line other than "UP", an empty one included, counts as unavailable.
    if (line == QLatin1String("UP")) {
        qDebug() << "FirewallChecker: Target" << target.address << "reported to be UP";
        emit targetAvailable(target.address, target.gameNos);
    } else {
        qDebug() << "FirewallChecker: Target" << target.address << "reported to be DOWN";
        emit targetUnavailable(target.address, target.gameNos);
    }
    // Released before disconnecting, so the closing socket's signals no longer reach this object.
    releaseProbe(probe);
    probe->disconnectFromHost();
    settleProbe();
}

void FirewallChecker::checkError(QTcpSocket *probe, const Target &target,
                                 QAbstractSocket::SocketError error)
{
    qDebug() << "FirewallChecker: An error" << error << "occured while connecting to"
             << target.address;
    // Any socket error, before or after connecting, counts as unavailable.
    emit targetUnavailable(target.address, target.gameNos);
    releaseProbe(probe);
    settleProbe();
}

void FirewallChecker::expireProbe(QTcpSocket *probe, const Target &target)
{
    qDebug() << "FirewallChecker: Target" << target.address << "gave no answer within"
             << m_probeDeadlineMs << "ms";
    dropProbe(probe, target);
}

void FirewallChecker::dropProbe(QTcpSocket *probe, const Target &target)
{
    emit targetUnavailable(target.address, target.gameNos);
    releaseProbe(probe);
    // Frees the descriptor now rather than at the deferred delete.
    probe->abort();
    settleProbe();
}

void FirewallChecker::releaseProbe(QTcpSocket *probe)
{
    // A released probe may still signal (a late error, its deadline) until it is
    // deleted; its target is reported once only.
    probe->disconnect(this);
    delete probe->findChild<QObject *>(QStringLiteral("deadline"), Qt::FindDirectChildrenOnly);
    probe->deleteLater();
}

void FirewallChecker::settleProbe()
{
    // Example: three targets set the count to 3, and the third report, however it ends, brings it
    // to 0 and emits.
    if (--m_pendingProbes == 0)
        emit allTargetsChecked();
}
