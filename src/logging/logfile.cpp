/*
 * Installs a process-wide Qt message handler. It redacts each message, folds messages repeated in
 * a row into a count, and passes the result to the installed LogFile and to the handler that was
 * in place before. One mutex guards the shared state: the file, the previous handler, the last
 * message and the repeat count. A LogFile keeps lines in memory until open() names its file. After
 * that it appends and flushes each line, rotates to ".1" before a line would pass the limit, and
 * removes the oldest run files by name order.
 */
#include "logging/logfile.h"

#include "logging/secretredactor.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>

namespace
{

// Guards installedFile and the repeat state, because handleMessage runs on whichever thread logs.
QMutex writeLock;
LogFile *installedFile = nullptr;
// The handler in place before install. Null here also means ours is not installed.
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
    // Reached only for a type value outside the listed ones.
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
    // The count goes out at the level of the repeated message. Three identical warnings give the
    // first warning and then "repeated 2 more times".
    passOn(lastType, context,
           QStringLiteral("The message above was repeated %1 more times").arg(repeats));
    repeats = 0;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Redaction comes before the comparison, so messages that differ only in a masked secret count
    // as repeats.
    const QString redacted = SecretRedactor::redact(message);
    const QMutexLocker locker(&writeLock);
    // A fatal message is always passed on, since Qt ends the process after handling it.
    if (type == lastType && redacted == lastMessage && type != QtFatalMsg) {
        ++repeats;
        return;
    }
    passOnRepeats(context);
    lastType = type;
    lastMessage = redacted;
    passOn(type, context, redacted);
}

QString olderPart(const QString &path)
{
    return path + QStringLiteral(".1");
}

void removeOldFiles(const QDir &directory)
{
    const QStringList files =
        directory.entryList({QStringLiteral("launcher-*.log")}, QDir::Files, QDir::Name);
    // Names carry the start time to the second, so name order follows age. The ".1" parts do not
    // match the pattern and are not counted. With 12 files, the first 2 are removed together with
    // their ".1" parts.
    for (int i = 0; i < files.size() - LogFile::keptFiles; ++i) {
        QFile::remove(directory.filePath(files.at(i)));
        QFile::remove(olderPart(directory.filePath(files.at(i))));
    }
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
    // If the file is already open, or the directory cannot be made, it returns at once; the held
    // lines stay held in the second case.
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
    // If the file fails to open, the held lines are still dropped. The name is set by then, so
    // later lines are discarded rather than held.
    if (openFile(dir.filePath(name)))
        writeLine(m_held);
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
    writeLine(QStringLiteral("%1 %2: %3\n")
                  .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                       QLatin1String(levelName(type)), message)
                  .toUtf8());
}

void LogFile::writeLine(const QByteArray &line)
{
    // Until open() names the file, the lines wait for it.
    if (m_file.fileName().isEmpty()) {
        m_held.append(line);
        return;
    }
    // The m_size > 0 test means a single line longer than the limit is written whole into a fresh
    // file instead of rotating again. With limit 100, size 90 and a 20-byte line, the file rotates
    // first.
    if (m_size > 0 && m_size + line.size() > m_limit)
        rotate();
    if (!m_file.isOpen())
        return;
    m_file.write(line);
    m_file.flush();
    m_size += line.size();
}

void LogFile::rotate()
{
    const QString path = m_file.fileName();
    m_file.close();
    // Only one older part is kept: the previous ".1" is removed before the rename.
    QFile::remove(olderPart(path));
    QFile::rename(path, olderPart(path));
    openFile(path);
}

bool LogFile::openFile(const QString &path)
{
    m_file.setFileName(path);
    m_size = 0;
    // Append keeps any existing content, and m_size starts from the file's size.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_size = m_file.size();
    return true;
}

void LogFile::install(LogFile *file)
{
    {
        // The handler may be running on another thread, so the file is swapped under the lock.
        const QMutexLocker locker(&writeLock);
        installedFile = file;
    }
    // Installing again only swaps the file; the previous handler is captured once.
    if (!qtHandler)
        qtHandler = qInstallMessageHandler(handleMessage);
}

void LogFile::uninstall()
{
    if (!qtHandler)
        return;
    {
        const QMutexLocker locker(&writeLock);
        // A pending repeat count is written before the file is detached. Clearing lastMessage lets
        // the first message after a later install through.
        passOnRepeats(QMessageLogContext());
        lastMessage.clear();
        installedFile = nullptr;
    }
    qInstallMessageHandler(qtHandler);
    qtHandler = nullptr;
}
