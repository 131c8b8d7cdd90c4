#include "launcher/clientlog.h"

#include <QDir>
#include <QFileInfo>

namespace
{

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

bool ClientLog::begin(const QString &heading)
{
    end();
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).absolutePath()) || !openFile())
        return false;
    write(heading.toUtf8() + '\n');
    return true;
}

void ClientLog::append(const QByteArray &output)
{
    if (!m_file.isOpen())
        return;
    for (int start = 0; start < output.size();) {
        const int lineEnd = output.indexOf('\n', start);
        const int end = lineEnd < 0 ? output.size() : lineEnd;
        // A line longer than the limit, whether it came in one piece or in many, is written
        // in pieces of the limit.
        while (m_partialLine.size() + (end - start) > maxLineBytes) {
            const int piece = maxLineBytes - m_partialLine.size();
            m_partialLine.append(output.constData() + start, piece);
            takeLine(m_partialLine);
            m_partialLine.clear();
            start += piece;
        }
        m_partialLine.append(output.constData() + start, end - start);
        if (lineEnd < 0)
            break;
        takeLine(m_partialLine);
        m_partialLine.clear();
        start = lineEnd + 1;
    }
}

void ClientLog::end()
{
    if (!m_file.isOpen())
        return;
    if (!m_partialLine.isEmpty())
        takeLine(m_partialLine);
    passRepeats();
    m_partialLine.clear();
    m_lastLine.clear();
    m_file.close();
}

void ClientLog::takeLine(const QByteArray &line)
{
    if (line == m_lastLine && !m_lastLine.isNull()) {
        ++m_repeats;
        return;
    }
    passRepeats();
    m_lastLine = line.isNull() ? QByteArray("") : line;
    write(line + '\n');
}

void ClientLog::passRepeats()
{
    if (m_repeats == 0)
        return;
    write(QStringLiteral("(the line above was repeated %1 more times)\n").arg(m_repeats).toUtf8());
    m_repeats = 0;
}

void ClientLog::write(const QByteArray &bytes)
{
    if (m_file.size() + bytes.size() > m_maxBytes && m_file.size() > 0) {
        m_file.close();
        const QString older = m_path + QStringLiteral(".1");
        QFile::remove(older);
        QFile::rename(m_path, older);
        if (!openFile())
            return;
    }
    m_file.write(bytes);
    m_file.flush();
}

bool ClientLog::openFile()
{
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Also a file an earlier launcher left readable by all.
    m_file.setPermissions(ownerOnly);
    return true;
}
