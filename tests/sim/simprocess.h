#pragma once

#include <QHash>
#include <QProcess>

// The service simulator run as a child process, with the environment lines it prints.
class SimProcess
{
public:
    ~SimProcess();

    // Starts it and waits for the ready marker.
    bool start(const QStringList &arguments);
    QString environment(const QString &name) const { return m_environment.value(name); }
    QString log() const { return QString::fromUtf8(m_log); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QHash<QString, QString> m_environment;
    QByteArray m_log; // standard error, read as it comes so the pipe never fills
};
