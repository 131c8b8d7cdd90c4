#pragma once

#include <QFile>
#include <QString>

// The launcher's log for support: every message also goes to a file of its own per run,
// "~/.vandrel/logs/launcher-<date-time>.log", one line each with time and level. The
// newest ten files are kept, and each stops at a size limit with a last line saying so.
class LogFile
{
public:
    static constexpr int keptFiles = 10;
    static constexpr qint64 sizeLimit = qint64{10} * 1024 * 1024;

    static QString defaultDirectory();

    // Opens a new file in `directory` and removes the oldest beyond `keptFiles`.
    explicit LogFile(const QString &directory, qint64 limit = sizeLimit);
    ~LogFile();

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    void write(QtMsgType type, const QString &message);

    // Sends every message through the redaction to Qt's own output and to `file`.
    static void install(LogFile *file);
    // Gives the messages back to the handler that was there before.
    static void uninstall();

private:
    QFile m_file;
    qint64 m_limit;
    bool m_full = false;
};
