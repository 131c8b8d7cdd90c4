#include "streamwindow.h"
#include "unixsignalwatcher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <csignal>
#include <memory>

namespace
{

// Offscreen and minimal platforms cannot show a window, so they count as no display.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // An explicit platform other than these counts as a display even when neither DISPLAY nor
    // WAYLAND_DISPLAY is set.
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !platform.isEmpty() || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Converts argv by hand, so parsing can run before a QCoreApplication exists.
QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stands in for the Moonlight streaming client: shows a window naming the channel\n"
        "(the last argument), or prints it when there is no display. Exits when the window\n"
        "is closed or on SIGTERM/SIGINT. The mode can also be set with\n"
        "VANDREL_DEMO_CLIENT_MODE=window|console."));
    // Once the first positional argument appears, everything after it, options included, passes
    // through untouched as the client's arguments.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption modeOption(
        "mode", "window, console or auto (default: auto, or VANDREL_DEMO_CLIENT_MODE).", "mode",
        qEnvironmentVariable("VANDREL_DEMO_CLIENT_MODE", QStringLiteral("auto")));
    parser.addOption(modeOption);
    parser.addPositionalArgument("arguments", "The streaming client's arguments.",
                                 "[arguments...]");
    const bool parsed = parser.parse(argumentList(argc, argv));
    const QString mode = parser.value(modeOption);
    // "window" forces a window and "console" forbids one; any other value, auto included, falls
    // back to hasDisplay.
    const bool windowMode =
        mode == QLatin1String("window") || (mode != QLatin1String("console") && hasDisplay());

    std::unique_ptr<QCoreApplication> app;
    if (windowMode)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vandrel-demo-client"));
    if (!parsed)
        parser.process(*app); // prints the parse error and exits
    if (parser.isSet(helpOption))
        parser.showHelp();

    const QStringList arguments = parser.positionalArguments();
    // The last argument is the channel: for "stream host Game" it is "Game"; with none, the
    // placeholder is used.
    const QString channel = arguments.value(arguments.size() - 1, QStringLiteral("(no channel)"));
    QTextStream out(stdout);
    out << "vandrel-demo-client: streaming " << channel << " (" << arguments.join(' ') << ")\n";
    out.flush();

    UnixSignalWatcher signalWatcher({SIGINT, SIGTERM, SIGHUP});
    QObject::connect(&signalWatcher, &UnixSignalWatcher::signalReceived, app.get(),
                     &QCoreApplication::quit);
    // Declared after app, so the window is destroyed before the application object.
    std::unique_ptr<StreamWindow> window;
    if (windowMode) {
        window = std::make_unique<StreamWindow>(channel, arguments);
        window->show();
    }
    const int result = app->exec();
    // Printed after the loop ends, whether by closing the window or by a signal.
    out << "vandrel-demo-client: stopped\n";
    return result;
}
