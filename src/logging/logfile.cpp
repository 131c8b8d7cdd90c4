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

// The last message passed on, and how often it came again since.
QtMsgType lastType = QtDebugMsg;
QString lastMessage;
qint64 repeats = 0;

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

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (installedFile)
        installedFile->write(type, message);
    qtHandler(type, context, message);
}

// Called with the lock held.
void passOnRepeats(const QMessageLogContext &context)
{
    if (repeats == 0)
        return;
    passOn(lastType, context,
           QStringLiteral("The message above was repeated %1 more times").arg(repeats));
    repeats = 0;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString redacted = SecretRedactor::redact(message);
    const QMutexLocker locker(&writeLock);
    if (type == lastType && redacted == lastMessage && type != QtFatalMsg) {
        ++repeats;
        return;
    }
    passOnRepeats(context);
    lastType = type;
    lastMessage = redacted;
    passOn(type, context, redacted);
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

LogFile::LogFile(const QString &directory, qint64 limit) : m_directory(directory), m_limit(limit) {}

bool LogFile::open()
{
    QDir dir(m_directory);
    if (m_file.isOpen() || !dir.mkpath(QStringLiteral(".")))
        return m_file.isOpen();
    QString name =
        QStringLiteral("launcher-%1.log")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // Two runs within a second get a file each.
    for (int run = 2; dir.exists(name); ++run)
        name = QStringLiteral("launcher-%1-%2.log")
                   .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                   .arg(run);
    m_file.setFileName(dir.filePath(name));
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_file.write(m_held);
        m_file.flush();
    }
    m_held.clear();
    removeOldFiles(dir);
    return m_file.isOpen();
}

LogFile::~LogFile()
{
    if (installedFile == this)
        uninstall();
}

void LogFile::write(QtMsgType type, const QString &message)
{
    if (m_full)
        return;
    const QByteArray line = QStringLiteral("%1 %2: %3\n")
                                .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                     QLatin1String(levelName(type)), message)
                                .toUtf8();
    if (m_file.size() + m_held.size() + line.size() > m_limit) {
        m_full = true;
        writeLine(QStringLiteral("%1 warning: The log file reached its limit of %2 bytes; "
                                 "later messages are not written here\n")
                      .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
                      .arg(m_limit)
                      .toUtf8());
    } else {
        writeLine(line);
    }
}

void LogFile::writeLine(const QByteArray &line)
{
    if (!m_file.isOpen()) {
        m_held.append(line);
        return;
    }
    m_file.write(line);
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
    if (!qtHandler)
        return;
    {
        const QMutexLocker locker(&writeLock);
        passOnRepeats(QMessageLogContext());
        lastMessage.clear();
        installedFile = nullptr;
    }
    qInstallMessageHandler(qtHandler);
    qtHandler = nullptr;
}
