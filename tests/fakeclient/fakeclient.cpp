// A stand-in for the streaming client, driven by its environment:
//   FAKE_CLIENT_ARGS_FILE  receives the arguments, one per line
//   FAKE_CLIENT_PID_FILE   receives the process id
//   FAKE_CLIENT_MODE       exit:<code> (default exit:0), run (until terminated),
//                          crash (abort), ignore-term (runs until killed)
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

void writeFile(const char *variable, const std::string &text)
{
    const char *path = std::getenv(variable);
    if (!path || !*path)
        return;
    std::ofstream file(path, std::ios::trunc);
    file << text;
}

[[noreturn]] void runForever()
{
    for (;;)
        pause();
}

} // namespace

int main(int argc, char *argv[])
{
    std::string arguments;
    for (int i = 1; i < argc; ++i)
        arguments += std::string(argv[i]) + '\n';
    writeFile("FAKE_CLIENT_ARGS_FILE", arguments);
    writeFile("FAKE_CLIENT_PID_FILE", std::to_string(getpid()) + '\n');

    const char *modeValue = std::getenv("FAKE_CLIENT_MODE");
    const std::string mode = modeValue ? modeValue : "exit:0";
    if (mode == "run")
        runForever();
    if (mode == "crash")
        std::abort();
    if (mode == "ignore-term") {
        std::signal(SIGTERM, SIG_IGN);
        runForever();
    }
    if (mode.rfind("exit:", 0) == 0)
        return std::atoi(mode.c_str() + std::strlen("exit:"));
    return 2;
}
