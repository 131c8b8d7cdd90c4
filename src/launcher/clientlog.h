#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The streaming client's output, kept for support beside the launcher's logs. The file is
// readable by its owner only and holds at most `maxBytes`: past it, it becomes
// "<name>.1" (replacing the older one) and a new file starts. A line repeated in a row is
// written once, then "(the line above was repeated N more times)". What one read of the
// output brings is written to the file at once, in one write.
class ClientLog
{
public:
    static constexpr qint64 defaultMaxBytes = qint64{5} * 1024 * 1024;
    // A longer line is written in pieces of this length.
    static constexpr int maxLineBytes = 4096;

    explicit ClientLog(qint64 maxBytes = defaultMaxBytes) : m_maxBytes(maxBytes) {}
    ~ClientLog() { end(); }

    void setPath(const QString &path) { m_path = path; }
    QString path() const { return m_path; }

    // Starts one run of the client with `heading`; false when there is no path or the file
    // cannot be written.
    bool begin(const QString &heading);
    void append(const QByteArray &output);
    // Writes what is held back (a line without its end, a count) and closes the file.
    void end();

private:
    // `rest` ends a line begun by what earlier reads held back, if any.
    void takeLine(const char *rest, int restSize);
    void takeWholeLine(const char *line, int size);
    void passRepeats();
    void writeLine(const char *line, int size);
    void writePending();
    bool openFile();

    static constexpr int pendingBytes = 128 * 1024;

    QString m_path;
    const qint64 m_maxBytes;
    QFile m_file;
    // What the file holds, counted as written: asking the file costs a system call.
    qint64 m_size = 0;
    // The lines of one read of the output, written to the file together.
    QByteArray m_pending;
    QByteArray m_partialLine;
    QByteArray m_lastLine;
    bool m_hasLastLine = false;
    qint64 m_repeats = 0;
};
