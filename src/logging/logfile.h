#pragma once

#include <QFile>
#include <QString>

// The launcher's log for support: every message also goes to a file of its own per run,
// "~/.vandrel/logs/launcher-<date-time>.log", one line each with time and level. The
// newest ten files are kept. At its size limit a run's file becomes "<name>.1" (replacing
// the older one) and a new one starts, so a long run keeps its latest lines.
// The file is made only when the run gets as far as its main window: a bad option or a
// missing display must not push the useful logs out of the ten kept.
//
// A message repeated in a row is passed on once, to the file and to Qt's output alike,
// and followed by a count when another message comes or the log ends.
class LogFile
{
public:
    static constexpr int keptFiles = 10;
    static constexpr qint64 sizeLimit = qint64{10} * 1024 * 1024;

    static QString defaultDirectory();

    // Holds the lines until open() makes the file in `directory`.
    explicit LogFile(const QString &directory, qint64 limit = sizeLimit);
    ~LogFile();

    // Makes the run's file, writes the lines held so far and removes the oldest files
    // beyond `keptFiles`.
    bool open();
    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }
    void write(QtMsgType type, const QString &message);

    // Sends every message through the redaction to Qt's own output and to `file`.
    static void install(LogFile *file);
    // Gives the messages back to the handler that was there before.
    static void uninstall();

private:
    void writeLine(const QByteArray &line);
    void rotate();
    bool openFile(const QString &path);

    QString m_directory;
    QFile m_file;
    // What the open file holds, counted as written.
    qint64 m_size = 0;
    qint64 m_limit;
    QByteArray m_held;
};
