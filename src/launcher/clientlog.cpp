/*
 * Writes a child process's output to a size-bounded file, line by line. append splits each chunk
 * at newlines and holds an unfinished tail in m_partialLine until a later chunk or end() completes
 * it. Each whole line passes through takeWholeLine, which folds consecutive duplicates into a
 * count that passRepeats writes before the next different line. writeLine only queues text in
 * m_pending and rotates the file when the limit would be passed. writePending flushes that queue
 * once per begin, append or end; append does nothing until begin has opened the file.
 */
#include "launcher/clientlog.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace
{

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

bool ClientLog::begin(const QString &heading)
{
    // Closes any earlier run first, so its held line and repeat count go to that run's file before
    // the counters are reset.
    end();
    // On failure the file stays closed, so later append calls drop the output.
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).absolutePath()) || !openFile())
        return false;
    m_partialLine.resize(0);
    m_hasLastLine = false;
    m_repeats = 0;
    // Reserved, so that emptying them keeps their memory for the next line and read.
    m_partialLine.reserve(maxLineBytes);
    m_lastLine.reserve(maxLineBytes);
    m_pending.reserve(pendingBytes);
    const QByteArray line = heading.toUtf8();
    writeLine(line.constData(), line.size());
    writePending();
    return true;
}

void ClientLog::append(const QByteArray &output)
{
    if (!m_file.isOpen())
        return;
    // Example: 1000 bytes held and 5000 more with no newline. 6000 > 4096, so a 3096-byte piece
    // joins the held bytes as one 4096-byte line. The remaining 1904 are then held.
    for (int start = 0; start < output.size();) {
        const int lineEnd = output.indexOf('\n', start);
        const int end = lineEnd < 0 ? output.size() : lineEnd;
        // A line longer than the limit, whether it came in one piece or in many, is written
        // in pieces of the limit.
        while (m_partialLine.size() + (end - start) > maxLineBytes) {
            // The piece fills the held part up to exactly maxLineBytes.
            const int piece = maxLineBytes - m_partialLine.size();
            takeLine(output.constData() + start, piece);
            start += piece;
        }
        if (lineEnd < 0) {
            m_partialLine.append(output.constData() + start, end - start);
            break;
        }
        takeLine(output.constData() + start, end - start);
        // Skips the newline; a chunk ending in one leaves nothing held.
        start = lineEnd + 1;
    }
    // Once per read of the client's output, not per line.
    writePending();
}

void ClientLog::end()
{
    if (!m_file.isOpen())
        return;
    if (!m_partialLine.isEmpty())
        takeLine(nullptr, 0);
    // A count still open would otherwise be lost, since the next begin resets it.
    passRepeats();
    writePending();
    m_file.close();
    // Fresh arrays free the reserved memory while no run is open.
    m_partialLine = QByteArray();
    m_lastLine = QByteArray();
    m_pending = QByteArray();
    m_hasLastLine = false;
}

void ClientLog::takeLine(const char *rest, int restSize)
{
    // The line is what is held back from earlier reads followed by `rest`.
    if (!m_partialLine.isEmpty()) {
        m_partialLine.append(rest, restSize);
        takeWholeLine(m_partialLine.constData(), m_partialLine.size());
        m_partialLine.resize(0);
        return;
    }
    takeWholeLine(rest, restSize);
}

void ClientLog::takeWholeLine(const char *line, int size)
{
    // Two empty lines in a row also count as a repeat; memcmp is skipped for them.
    if (m_hasLastLine && size == m_lastLine.size() &&
        (size == 0 || std::memcmp(line, m_lastLine.constData(), size_t(size)) == 0)) {
        ++m_repeats;
        return;
    }
    // The count is written before the new line, so it stays right under the line it counts.
    passRepeats();
    m_lastLine.resize(size);
    if (size > 0)
        std::memcpy(m_lastLine.data(), line, size_t(size));
    m_hasLastLine = true;
    writeLine(line, size);
}

void ClientLog::passRepeats()
{
    if (m_repeats == 0)
        return;
    // Example: three identical lines write the first one, then this text with 2.
    const QByteArray line =
        QStringLiteral("(the line above was repeated %1 more times)").arg(m_repeats).toUtf8();
    m_repeats = 0;
    writeLine(line.constData(), line.size());
}

void ClientLog::writeLine(const char *line, int size)
{
    const qint64 lineBytes = qint64{size} + 1;
    // The check m_size > 0 lets a line longer than the whole limit go into an empty file instead
    // of rotating again. Queued lines are flushed first so they stay in the old file.
    if (m_size + lineBytes > m_maxBytes && m_size > 0) {
        writePending();
        m_file.close();
        const QString older = m_path + QStringLiteral(".1");
        QFile::remove(older);
        QFile::rename(m_path, older);
        // If reopening fails, this line is dropped and the file stays closed.
        if (!openFile())
            return;
    }
    m_pending.append(line, size).append('\n');
    m_size += lineBytes;
}

void ClientLog::writePending()
{
    if (m_pending.isEmpty() || !m_file.isOpen())
        return;
    m_file.write(m_pending);
    m_file.flush();
    m_pending.resize(0);
}

bool ClientLog::openFile()
{
    m_file.setFileName(m_path);
    m_pending.resize(0);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Also a file an earlier launcher left readable by all.
    m_file.setPermissions(ownerOnly);
    // The file is opened for appending, so its existing size counts toward the limit.
    m_size = m_file.size();
    return true;
}
