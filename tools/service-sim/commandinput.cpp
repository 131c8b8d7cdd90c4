/*
 * Turns standard input into command lines. A read notifier on stdin wakes readAvailable, which
 * appends the bytes to a buffer and emits each complete, trimmed, non-empty line, keeping any
 * partial line for the next read.
 */
#include "commandinput.h"

#include <QSocketNotifier>

#include <unistd.h>

CommandInput::CommandInput(QObject *parent)
    : QObject(parent), m_notifier(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &CommandInput::readAvailable);
}

void CommandInput::readAvailable()
{
    char chunk[4096];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count <= 0) {
        // End of input (or a closed terminal): nothing more will come.
        m_notifier->setEnabled(false);
        return;
    }
    m_buffer.append(chunk, static_cast<int>(count));
    int newline;
    // Input "a\nb" emits "a" and keeps "b" in the buffer until its newline arrives.
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        const QString command = QString::fromUtf8(m_buffer.left(newline)).trimmed();
        m_buffer.remove(0, newline + 1);
        if (!command.isEmpty())
            emit commandReceived(command);
    }
}
