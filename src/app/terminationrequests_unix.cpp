/*
 * Routes SIGTERM, SIGINT and SIGHUP to the GUI thread. The handler writes the signal number as one
 * byte into a socket pair. A socket notifier reads that byte in the event loop and reports the
 * signal by name. Because the pair and the saved previous actions are globals, only one object can
 * exist at a time. The destructor puts the previous actions back.
 */
#include "app/terminationrequests.h"

#include <QDebug>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// A signal handler may only write to a descriptor; the notifier reads the other end on
// the GUI thread.
std::array<int, 2> signalPipe{-1, -1};

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, 3> previousActions{};

void writeSignal(int signal)
{
    // The handler can interrupt any code, so errno is restored to what that code last saw.
    const int savedErrno = errno;
    const char number = static_cast<char>(signal);
    // If the buffer is full, the non-blocking write fails and that signal is dropped.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &number, 1);
    errno = savedErrno;
}

QString signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    }
    // Any other number is logged as the number itself.
    return QString::number(signal);
}

} // namespace

TerminationRequests::TerminationRequests(QObject *parent) : QObject(parent)
{
    // With SOCK_CLOEXEC, programs started later do not inherit these descriptors.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe.data()) != 0) {
        qWarning() << "Termination signals end the program at once: no socket pair";
        // The handlers are then never installed, so the signals keep their default action.
        return;
    }
    // A flood of signals must never block the handler.
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char number = 0;
        if (::read(signalPipe[1], &number, 1) == 1)
            report(signalName(number));
    });

    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that a signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &action, &previousActions[i]);
}

TerminationRequests::~TerminationRequests()
{
    // The constructor failed, so there are no handlers to restore and no descriptors to close.
    if (signalPipe[0] < 0)
        return;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    // The reset marks the pair as gone for any object made after this one.
    signalPipe = {-1, -1};
}
