/*
 * Installs a C handler for each listed Unix signal that writes the signal number as one byte into
 * a process-wide socket pair. A QSocketNotifier on the read end wakes the event loop, and each
 * activation reads one byte and re-emits it as signalReceived. The destructor restores default
 * handling before closing both ends, so no handler writes to a closed descriptor.
 */
#include "unixsignalwatcher.h"

#include <QDebug>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// One pipe per process: the C handler may only write to it.
int signalPipe[2] = {-1, -1};

void writeSignalToPipe(int signalNumber)
{
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    const ssize_t written = ::write(signalPipe[1], &byte, 1);
    Q_UNUSED(written) // a full pipe already holds enough wake-ups
}

} // namespace

UnixSignalWatcher::UnixSignalWatcher(const QVector<int> &signalNumbers, QObject *parent)
    : QObject(parent), m_signalNumbers(signalNumbers)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        qCritical() << "Cannot create the signal pipe";
        return;
    }
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalWatcher::readPendingSignals);

    struct sigaction action = {};
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the handler resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : m_signalNumbers)
        ::sigaction(signalNumber, &action, nullptr);
}

UnixSignalWatcher::~UnixSignalWatcher()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : m_signalNumbers)
        ::sigaction(signalNumber, &action, nullptr);
    delete m_notifier;
    for (int &fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void UnixSignalWatcher::readPendingSignals()
{
    unsigned char byte = 0;
    if (::read(signalPipe[0], &byte, 1) == 1)
        emit signalReceived(byte);
}
