// A stand-in for the streaming client, driven by its environment:
//   FAKE_CLIENT_ARGS_FILE  receives the arguments, one per line
//   FAKE_CLIENT_PID_FILE   receives the process id once the client is ready for signals
//   FAKE_CLIENT_SIGNAL_FILE receives "SIGTERM" for every termination request
//   FAKE_CLIENT_CHATTER    <n>: first writes n numbered lines, then the same line n times
//   FAKE_CLIENT_MODE       run (default): runs until terminated
//                          ignore-term: ignores the termination request, runs until killed
//                          exit:<code>: runs until SIGUSR1, then exits with <code>
//                          crash: runs until SIGUSR1, then aborts
// The test sends SIGUSR1 when it wants the client to end by itself, so that the end
// never races the launcher's own start-up work.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

volatile sig_atomic_t exitCode = 0;
// Copied at start: the handler may only use what needs no allocation.
char signalFile[4096] = {};
bool ignoresTermination = false;

void recordTermination(int)
{
    if (signalFile[0]) {
        const int file = ::open(signalFile, O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (file >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(file, "SIGTERM\n", 8);
            ::close(file);
        }
    }
    if (ignoresTermination)
        return;
    // Ends as the request's default would, so the launcher sees the same exit status.
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

void exitOnRequest(int)
{
    _exit(exitCode);
}

void crashOnRequest(int)
{
    std::abort();
}

void writeFile(const char *variable, const std::string &text)
{
    const char *path = std::getenv(variable);
    if (!path || !*path)
        return;
    std::ofstream file(path, std::ios::trunc);
    file << text;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *modeValue = std::getenv("FAKE_CLIENT_MODE");
    const std::string mode = modeValue ? modeValue : "run";
    const std::string exitPrefix = "exit:";
    if (const char *path = std::getenv("FAKE_CLIENT_SIGNAL_FILE"))
        std::strncpy(signalFile, path, sizeof signalFile - 1);
    ignoresTermination = mode == "ignore-term";
    std::signal(SIGTERM, recordTermination);
    if (mode == "crash") {
        std::signal(SIGUSR1, crashOnRequest);
    } else if (mode.compare(0, exitPrefix.size(), exitPrefix) == 0) {
        exitCode = std::atoi(mode.c_str() + exitPrefix.size());
        std::signal(SIGUSR1, exitOnRequest);
    } else if (mode != "run" && mode != "ignore-term") {
        return 2;
    }

    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += std::string(argv[i]) + '\n';
    writeFile("FAKE_CLIENT_ARGS_FILE", arguments);
    if (const char *chatter = std::getenv("FAKE_CLIENT_CHATTER")) {
        const long lines = std::atol(chatter);
        for (long line = 0; line < lines; ++line)
            std::printf("frame %ld decoded in 3 ms, 0 dropped, bitrate 20000 kbps\n", line);
        for (long line = 0; line < lines; ++line)
            std::printf("audio underrun, inserting silence\n");
        std::fflush(stdout);
    }
    writeFile("FAKE_CLIENT_PID_FILE", std::to_string(getpid()) + '\n');

    for (;;)
        pause();
}
