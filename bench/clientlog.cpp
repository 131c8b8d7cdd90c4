// What writing the streaming client's log costs the launcher's interface thread: the
// client's output (chatty, some lines repeated in a row) through ClientLog, once from
// memory in the pieces a pipe gives and once from a real child process through QProcess,
// as the game session reads it; beside it the same output read and written unchanged,
// which is what any log must pay. CPU time of the reading thread, scaled to 100 MB.
//
// usage: vandrel-bench-clientlog [--megabytes N] [--runs N]
//        vandrel-bench-clientlog --chatter N   (the child: N MB of output on stdout)
#include "launcher/clientlog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>

namespace
{

constexpr int pipeReadBytes = 64 * 1024;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Output like a streaming client's: a line per frame, now and then a burst of one line.
QByteArray chatter(qint64 bytes)
{
    QByteArray text;
    text.reserve(int(bytes + 200));
    for (int line = 0; text.size() < bytes; ++line) {
        if (line % 50 == 0) {
            for (int repeat = 0; repeat < 20; ++repeat)
                text += "00:00:00 - SDL Warn (0): Audio underrun, inserting silence\n";
        } else {
            text += "00:" + QByteArray::number(line / 3600 % 60) + ':' +
                    QByteArray::number(line / 60 % 60) + " - SDL Info (0): Frame " +
                    QByteArray::number(line) + " decoded in " + QByteArray::number(line % 7) + '.' +
                    QByteArray::number(line % 10) + " ms, queue " + QByteArray::number(line % 3) +
                    '\n';
        }
    }
    text.truncate(int(bytes));
    return text;
}

int writeChatter(qint64 megabytes)
{
    const QByteArray text = chatter(megabytes * 1024 * 1024);
    for (int start = 0; start < text.size(); start += pipeReadBytes) {
        const size_t size = size_t(qMin(pipeReadBytes, text.size() - start));
        if (std::fwrite(text.constData() + start, 1, size, stdout) != size)
            return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Seconds of this thread's CPU that `sink` takes for the output of a child writing
// `megabytes`, read as the game session reads it.
double throughPipe(qint64 megabytes, const std::function<void(const QByteArray &)> &sink)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&child, &QProcess::readyReadStandardOutput,
                     [&] { sink(child.readAllStandardOutput()); });
    QEventLoop loop;
    QObject::connect(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    const double before = threadCpuSeconds();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--chatter"), QString::number(megabytes)});
    loop.exec();
    sink(child.readAllStandardOutput());
    return threadCpuSeconds() - before;
}

double fromMemory(const QByteArray &text, const std::function<void(const QByteArray &)> &sink)
{
    const double before = threadCpuSeconds();
    for (int start = 0; start < text.size(); start += pipeReadBytes)
        sink(QByteArray::fromRawData(text.constData() + start,
                                     qMin(pipeReadBytes, text.size() - start)));
    return threadCpuSeconds() - before;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto option = [&](const char *name, qint64 fallback) {
        const int at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toLongLong() : fallback;
    };
    if (arguments.contains(QStringLiteral("--chatter")))
        return writeChatter(option("--chatter", 100));
    const qint64 megabytes = option("--megabytes", 100);
    const qint64 runs = option("--runs", 3);
    const double per100 = 100.0 / double(megabytes);

    QTemporaryDir folder;
    const QByteArray text = chatter(megabytes * 1024 * 1024);
    for (qint64 run = 1; run <= runs; ++run) {
        ClientLog log;
        log.setPath(folder.filePath(QStringLiteral("moonlight-client.log")));
        QFile raw(folder.filePath(QStringLiteral("raw.log")));

        log.begin(QStringLiteral("=== from memory ==="));
        const double memoryLog =
            fromMemory(text, [&](const QByteArray &bytes) { log.append(bytes); });
        log.end();
        raw.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const double memoryRaw =
            fromMemory(text, [&](const QByteArray &bytes) { raw.write(bytes); });
        raw.close();

        log.begin(QStringLiteral("=== through a pipe ==="));
        const double pipeLog =
            throughPipe(megabytes, [&](const QByteArray &bytes) { log.append(bytes); });
        log.end();
        raw.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const double pipeRaw =
            throughPipe(megabytes, [&](const QByteArray &bytes) { raw.write(bytes); });
        raw.close();

        std::printf("run %lld, CPU s per 100 MB: ClientLog from memory %.3f (raw %.3f), "
                    "through a pipe %.3f (raw %.3f)\n",
                    run, memoryLog * per100, memoryRaw * per100, pipeLog * per100,
                    pipeRaw * per100);
        std::fflush(stdout);
    }
    return 0;
}
