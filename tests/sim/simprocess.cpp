/*
 * Runs the service simulator as a child process and collects its standard error as it arrives.
 * start parses the `export NAME=value` lines printed on standard output into the environment map,
 * and returns once the ready marker has appeared. The destructor stops a running child, first with
 * terminate and then with kill.
 */
#include "simprocess.h"

#include <QRegularExpression>
#include <QTest>

SimProcess::~SimProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // terminate gets up to 30 s to end the child; kill follows only if it is still running
        // after that.
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }
    // Drops the standard-error lambda, which captures this, before the object goes away.
    m_process.disconnect();
}

bool SimProcess::start(const QStringList &arguments)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_log += m_process.readAllStandardError(); });
    m_process.start(QStringLiteral(SERVICE_SIM_PATH), arguments);
    if (!m_process.waitForStarted(30000))
        return false;
    static const QRegularExpression exportLine(QStringLiteral("^export (\\w+)=(.*)$"));
    QByteArray output;
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(1000);
        output += m_process.readAllStandardOutput();
        // Exports are parsed only after the marker is buffered, so no export line is read
        // half-received.
        if (!output.contains("# vandrel-service-sim ready\n"))
            continue;
        for (const QString &line : QString::fromUtf8(output).split('\n')) {
            const QRegularExpressionMatch match = exportLine.match(line);
            if (match.hasMatch())
                m_environment.insert(match.captured(1), match.captured(2));
        }
        return true;
    }
    qWarning() << "The simulator did not get ready:" << m_log;
    return false;
}
