/*
 * Runs the service simulator: it parses options, starts the simulator, writes its environment file
 * and prints the environment lines on stdout. Then the event loop runs, with stdin commands
 * forwarded to runCommand. SIGINT and SIGTERM quit the loop; SIGUSR1 drops sessions and keeps it
 * running.
 */
#include "commandinput.h"
#include "servicesimulator.h"
#include "simoptions.h"
#include "unixsignalwatcher.h"

#include <QDebug>
#include <QGuiApplication>
#include <QTextStream>

#include <csignal>

int main(int argc, char *argv[])
{
    // The box art is drawn with fonts, which needs a GUI application but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vandrel-service-sim"));
    const SimOptions options = parseSimOptions(app);

    ServiceSimulator simulator(options);
    UnixSignalWatcher signalWatcher({SIGINT, SIGTERM, SIGUSR1});
    QObject::connect(&signalWatcher, &UnixSignalWatcher::signalReceived, &app,
                     [&](int signalNumber) {
                         if (signalNumber == SIGUSR1) {
                             qDebug() << "SIGUSR1: dropping every session";
                             simulator.endSessions(-1, true);
                             return;
                         }
                         qDebug() << "Stopping on signal" << signalNumber;
                         QCoreApplication::quit();
                     });
    // Either failure exits with status 1 before any environment line is printed or any command is
    // read.
    if (!simulator.start() || !simulator.writeEnvironmentFile())
        return 1;

    CommandInput commands;
    QObject::connect(&commands, &CommandInput::commandReceived, &simulator,
                     &ServiceSimulator::runCommand);

    QTextStream out(stdout);
    for (const QString &line : simulator.environmentLines())
        out << line << '\n';
    out.flush();
    const int result = app.exec();
    // Runs once the loop has returned after a quitting signal, so the counts cover the whole run.
    simulator.logCounts();
    qDebug() << "Stopped";
    return result;
}
