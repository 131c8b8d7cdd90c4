#include "logging/logfile.h"

#include "logging/secretredactor.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>

namespace
{

QMutex writeLock;
LogFile *installedFile = nullptr;
QtMessageHandler qtHandler = nullptr;

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "debug";
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString redacted = SecretRedactor::redact(message);
    {
        const QMutexLocker locker(&writeLock);
        if (installedFile)
            installedFile->write(type, redacted);
    }
    qtHandler(type, context, redacted);
}

void removeOldFiles(const QDir &directory)
{
    const QStringList files =
        directory.entryList({QStringLiteral("launcher-*.log")}, QDir::Files, QDir::Name);
    for (int i = 0; i < files.size() - LogFile::keptFiles; ++i)
        QFile::remove(directory.filePath(files.at(i)));
}

} // namespace

QString LogFile::defaultDirectory()
{
    return QDir::homePath() + QStringLiteral("/.vandrel/logs");
}

LogFile::LogFile(const QString &directory, qint64 limit) : m_limit(limit)
{
    QDir dir(directory);
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    QString name =
        QStringLiteral("launcher-%1.log")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // Two runs within a second get a file each.
    for (int run = 2; dir.exists(name); ++run)
        name = QStringLiteral("launcher-%1-%2.log")
                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                   .arg(run);
    m_file.setFileName(dir.filePath(name));
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    removeOldFiles(dir);
}

LogFile::~LogFile()
{
    if (installedFile == this)
        uninstall();
}

void LogFile::write(QtMsgType type, const QString &message)
{
    if (!m_file.isOpen() || m_full)
        return;
    const QByteArray line = QStringLiteral("%1 %2: %3\n")
                                .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                     QLatin1String(levelName(type)), message)
                                .toUtf8();
    if (m_file.size() + line.size() > m_limit) {
        m_full = true;
        m_file.write(QStringLiteral("%1 warning: The log file reached its limit of %2 bytes; "
                                    "later messages are not written here\n")
                         .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
                         .arg(m_limit)
                         .toUtf8());
    } else {
        m_file.write(line);
    }
    m_file.flush();
}

void LogFile::install(LogFile *file)
{
    {
        const QMutexLocker locker(&writeLock);
        installedFile = file;
    }
    if (!qtHandler)
        qtHandler = qInstallMessageHandler(handleMessage);
}

void LogFile::uninstall()
{
    if (qtHandler)
        qInstallMessageHandler(qtHandler);
    qtHandler = nullptr;
    const QMutexLocker locker(&writeLock);
    installedFile = nullptr;
}
