/*
 * Starts the launcher binary as separate processes with a temporary home and runtime folder, the
 * offscreen platform and a site address that leads nowhere, then checks its output, exit codes,
 * log folder and single-instance flag. The flag is read by attaching read-only to the shared
 * memory segment under segmentKey, and init and cleanup remove any segment a killed process left,
 * so each test starts with none. Every process started through startLauncher is kept in
 * m_launchers and killed at cleanup. The checks that need a real window run a private Xvfb server
 * and press keys with xdotool, and are skipped when either tool is missing.
 */
#include "app/singleinstanceguard.h"
#include "testenvironment.h"
#include "testservicesite.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>

namespace
{

// runningFlag attaches by this key, and init and cleanup remove the segment under it.
const QString segmentKey = QStringLiteral("shm-vandrel-launcher");
const QString boxTitle = QStringLiteral("Could not start Vandrel Launcher");
const QString boxText = QStringLiteral("Only one Vandrel Launcher process may run at same time");
// The first two lines each started launcher prints; waitForStartupLines and several tests compare
// the start of the output with them.
const QStringList startupLines{QStringLiteral("\"Vandrel launcher v0.7\""),
                               QStringLiteral("Running with Qt version " QT_VERSION_STR)};
// One deadline, in milliseconds, for every wait on a process, display or output.
constexpr int deadlineMs = 30000;

// The running flag as another process sees it; -1 when there is no segment.
int runningFlag()
{
    QSharedMemory memory(segmentKey);
    // A read-only attach is enough to read the flag, and fails when there is no segment, which
    // gives the -1.
    if (!memory.attach(QSharedMemory::ReadOnly))
        return -1;
    memory.lock();
    // The flag is the segment's first byte, read as a signed char.
    const int flag = *static_cast<const signed char *>(memory.constData());
    memory.unlock();
    return flag;
}

// Removes a segment that an earlier killed launcher left behind: the last process to
// detach from a segment deletes it.
void removeLeftoverSegment()
{
    QSharedMemory memory(segmentKey);
    // Attaching makes this process the segment's last user, so its detach deletes the segment;
    // when the attach fails there is nothing to remove.
    if (memory.attach())
        memory.detach();
}

QStringList outputLines(QProcess *process)
{
    // peek leaves the bytes in the buffer, so each call sees the whole output so far and callers
    // may call it again and again while they wait.
    const QString text = QString::fromLocal8Bit(process->peek(process->bytesAvailable()));
    // Empty parts are skipped, so a trailing line feed adds no empty line.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool isSupportLine(const QString &line)
{
    return line.startsWith(QLatin1String("Support: "));
}

// A private X server for the few checks that need to press a key in a real window.
class XvfbDisplay
{
public:
    ~XvfbDisplay()
    {
        m_server.kill();
        m_server.waitForFinished(deadlineMs);
    }

    bool start()
    {
        // With -displayfd 1 the server writes its display number to standard output once it takes
        // clients; -nolisten tcp keeps it to local sockets.
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
        if (!m_server.waitForStarted(deadlineMs))
            return false;
        QDeadlineTimer deadline(deadlineMs);
        // Polls every 100 ms until the number's line has arrived or the deadline has passed.
        while (!m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(100);
        // The number becomes a name such as ":99"; an empty read leaves only ":", which start
        // reports as failure.
        m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        return m_name.size() > 1;
    }

    QString name() const { return m_name; }

    // Runs xdotool on this display; returns its output, or nothing when it failed.
    QByteArray xdotool(const QStringList &arguments) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        // A tool that hangs is killed so the test can go on, and the empty result counts as
        // failure.
        if (!tool.waitForFinished(deadlineMs)) {
            tool.kill();
            tool.waitForFinished();
            return {};
        }
        // Trimmed so that the output can be passed on as a window id.
        return tool.exitCode() == 0 ? tool.readAllStandardOutput().trimmed() : QByteArray();
    }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStart_data();
    void firstStart();
    void supportLines();
    void secondStartRefused_data();
    void secondStartRefused();
    void startAfterKilledInstance();
    void commandLineError_data();
    void commandLineError();
    void helpAndVersionWithoutDisplay_data();
    void helpAndVersionWithoutDisplay();
    void withoutDisplay_data();
    void withoutDisplay();
    void refusalMessageTexts();
    void terminationSignalEndsRunLikeQuit_data();
    void terminationSignalEndsRunLikeQuit();
    void runLeavesLogsWithoutSecrets();

private:
    QProcess *startLauncher(const QStringList &arguments,
                            const QProcessEnvironment &extra = QProcessEnvironment());
    bool waitForStartupLines(QProcess *launcher);
    void writeSettings(const QByteArray &json);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    QList<QProcess *> m_launchers;
};

void TestStartup::init()
{
    // A new home and runtime folder for each test, so that no settings, logs or sockets carry over
    // from one to the next.
    m_home = std::make_unique<QTemporaryDir>();
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid() && m_runtimeDir->isValid());
    // Qt expects the runtime folder to be readable, writable and enterable by its owner only, and
    // warns otherwise.
    QVERIFY(QFile::setPermissions(m_runtimeDir->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    removeLeftoverSegment();
}

void TestStartup::cleanup()
{
    // Kills every launcher a test started, including those left running on purpose, so that none
    // outlives its test or holds the segment.
    for (QProcess *launcher : qAsConst(m_launchers)) {
        launcher->kill();
        launcher->waitForFinished(deadlineMs);
        delete launcher;
    }
    m_launchers.clear();
    // Needed again because a killed launcher leaves its segment behind.
    removeLeftoverSegment();
}

QProcess *TestStartup::startLauncher(const QStringList &arguments, const QProcessEnvironment &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Software rendering, so that Qt Quick needs no GPU in the offscreen runs.
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Nothing may reach the real service.
    environment.insert(QStringLiteral("VANDREL_SITE_URL"), QStringLiteral("https://127.0.0.1:1"));
    // The extra values go in last and so override those above, as the on-display run does with
    // QT_QPA_PLATFORM.
    environment.insert(extra);

    auto *launcher = new QProcess;
    m_launchers.append(launcher);
    launcher->setProcessEnvironment(environment);
    // Merged channels, so that outputLines sees standard output and standard error together in the
    // order they were written.
    launcher->setProcessChannelMode(QProcess::MergedChannels);
    launcher->start(QStringLiteral(VANDREL_LAUNCHER_PATH), arguments);
    // The result is not checked here; a launcher that failed to start shows up as missing start-up
    // lines.
    launcher->waitForStarted(deadlineMs);
    return launcher;
}

bool TestStartup::waitForStartupLines(QProcess *launcher)
{
    QDeadlineTimer deadline(deadlineMs);
    // Waits until enough lines have come, the deadline has passed or the process has ended,
    // polling every 100 ms.
    while (outputLines(launcher).size() < startupLines.size() && !deadline.hasExpired() &&
           launcher->state() != QProcess::NotRunning)
        launcher->waitForReadyRead(100);
    // Only the first lines are compared, so whatever follows them does not matter here.
    return outputLines(launcher).mid(0, startupLines.size()) == startupLines;
}

void TestStartup::writeSettings(const QByteArray &json)
{
    QVERIFY(QDir(m_home->path()).mkpath(QStringLiteral(".vandrel")));
    QFile file(m_home->filePath(QStringLiteral(".vandrel/vandrel-launcher-config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

void TestStartup::firstStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("laterLines");

    // The later lines are those after the two start-up lines, with the Support lines left out.
    QTest::newRow("no arguments") << QStringList() << QStringList{"Trying to login as \"alice\""};
    QTest::newRow("moonlight client")
        << QStringList{"--moonlight-client", "/some/path"}
        << QStringList{"Trying to login as \"alice\"",
                       "Moonlight client path is set to \"/some/path\""};
    QTest::newRow("moonlight client path with spaces")
        << QStringList{"--moonlight-client=/opt/my moonlight/moonlight"}
        << QStringList{"Trying to login as \"alice\"",
                       "Moonlight client path is set to \"/opt/my moonlight/moonlight\""};
    // A whole command with spaces, given as one argument, is taken as the client path.
    QTest::newRow("moonlight client as a command")
        << QStringList{"--moonlight-client", "flatpak run com.moonlight_stream.Moonlight"}
        << QStringList{"Trying to login as \"alice\"",
                       "Moonlight client path is set to \"flatpak run "
                       "com.moonlight_stream.Moonlight\""};
}

// A saved login makes the launcher object's constructor log its login attempt, which
// shows that the client path is set only once the object exists.
void TestStartup::firstStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, laterLines);
    // No segment before the first start, as init removed any left over.
    QCOMPARE(runningFlag(), -1);
    writeSettings(R"({"savedUsername": "alice", "savedPassword": "secret"})");

    QProcess *launcher = startLauncher(arguments);
    QVERIFY2(waitForStartupLines(launcher), qPrintable(outputLines(launcher).join('\n')));
    const auto linesAfterSupport = [launcher] {
        QStringList lines = outputLines(launcher);
        lines.erase(std::remove_if(lines.begin(), lines.end(), isSupportLine), lines.end());
        return lines;
    };
    // Waits for the two start-up lines plus all the expected later ones.
    QTRY_VERIFY_WITH_TIMEOUT(linesAfterSupport().size() >= 2 + laterLines.size(), deadlineMs);

    const QStringList lines = linesAfterSupport();
    QCOMPARE(lines.mid(2, laterLines.size()), laterLines);
    // The saved password is never printed.
    QVERIFY(!lines.join('\n').contains(QLatin1String("secret")));
    // A running launcher holds the flag at 1.
    QCOMPARE(runningFlag(), 1);
    QCOMPARE(launcher->state(), QProcess::Running);
}

// What support asks first comes right after the start-up lines, with the values of this
// run and nothing else (no folder, no user name).
void TestStartup::supportLines()
{
    QProcessEnvironment environment;
    // A language without a translation, so that the start-up lines stay as written.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("eo"));
    // The scale factor given here is expected back in the screen line below.
    environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("2"));
    QProcess *launcher = startLauncher({}, environment);
    QVERIFY2(waitForStartupLines(launcher), qPrintable(outputLines(launcher).join('\n')));
    // The site host line is the last support line, so waiting for it waits for all of them.
    QTRY_VERIFY_WITH_TIMEOUT(
        outputLines(launcher).filter(QStringLiteral("Support: site host")).size() == 1, deadlineMs);

    QStringList lines = outputLines(launcher).mid(startupLines.size());
    // Keeps only the run of Support lines right after the start-up lines, up to the first other
    // line.
    lines =
        lines.mid(0, std::find_if_not(lines.begin(), lines.end(), isSupportLine) - lines.begin());
    // The test expects the offscreen platform to report a screen with no name, 400 by 300 at 96
    // DPI, scaled by the factor set above.
    const QStringList expected{
        QStringLiteral("Support: system \"%1\"").arg(QSysInfo::prettyProductName()),
        QStringLiteral("Support: Qt \"%1\" build ABI \"%2\"")
            .arg(QString::fromLatin1(qVersion()), QSysInfo::buildAbi()),
        QStringLiteral("Support: platform plugin \"offscreen\""),
        QStringLiteral("Support: screen \"\" size 400 x 300 scale 2 logical DPI 96"),
        QStringLiteral("Support: language \"eo\""),
        QStringLiteral("Support: site host \"127.0.0.1\"")};
    QCOMPARE(lines, expected);
}

void TestStartup::secondStartRefused_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no arguments") << QStringList();
    // An unknown option is expected to be refused by the single-instance guard first, with no
    // command-line error printed.
    QTest::newRow("command line error comes after the guard") << QStringList{"--moonlight"};
}

void TestStartup::secondStartRefused()
{
    QFETCH(QStringList, arguments);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("Needs Xvfb and xdotool to close the message box");
    XvfbDisplay display;
    QVERIFY(display.start());

    // The first instance runs offscreen and holds the flag.
    QProcess *first = startLauncher({});
    QVERIFY(waitForStartupLines(first));

    QProcessEnvironment onDisplay;
    onDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    onDisplay.insert(QStringLiteral("DISPLAY"), display.name());
    // The second runs on the private display, so its message box is a real window that xdotool can
    // find.
    QProcess *second = startLauncher(arguments, onDisplay);
    // --sync waits until a window with exactly this title appears; the anchors keep longer titles
    // from matching.
    const QByteArray box = display.xdotool(
        {"search", "--sync", "--name", QLatin1Char('^') + boxTitle + QLatin1Char('$')});
    QVERIFY2(!box.isEmpty(), qPrintable(outputLines(second).join('\n')));
    // The second launcher waits on its box and has left the flag as it was.
    QCOMPARE(second->state(), QProcess::Running);
    QCOMPARE(runningFlag(), 1);

    const QString window = QString::fromLatin1(box.split('\n').first());
    QDeadlineTimer deadline(deadlineMs);
    // Return is sent again every two seconds until the process ends, since a key sent before the
    // box takes focus is lost.
    while (second->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        display.xdotool({"windowfocus", "--sync", window, "key", "Return"});
        second->waitForFinished(2000);
    }

    QCOMPARE(second->state(), QProcess::NotRunning);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    // Exit code 1 marks the refusal; the output must hold neither the start-up line nor the client
    // option, which shows the guard runs before both.
    QCOMPARE(second->exitCode(), 1);
    const QString output = outputLines(second).join('\n');
    QVERIFY2(!output.contains(QLatin1String("Vandrel launcher")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("moonlight-client")), qPrintable(output));

    // The refused start leaves the first instance running and its flag set.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(runningFlag(), 1);
}

// A System V segment outlives a killed instance, with its flag still set.
void TestStartup::startAfterKilledInstance()
{
    QProcess *first = startLauncher({});
    QVERIFY(waitForStartupLines(first));
    QCOMPARE(runningFlag(), 1);
    // A kill gives the launcher no chance to clear its flag or detach, so the segment stays with
    // the flag at 1.
    first->kill();
    QVERIFY(first->waitForFinished(deadlineMs));

    // The next start is expected to take over the left segment instead of refusing.
    QProcess *next = startLauncher({});
    QVERIFY2(waitForStartupLines(next), qPrintable(outputLines(next).join('\n')));
    QCOMPARE(runningFlag(), 1);
}

void TestStartup::commandLineError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing value") << QStringList{"--moonlight-client"}
                                   << "vandrel-launcher: Missing value after '--moonlight-client'.";
    QTest::newRow("unknown option")
        << QStringList{"--moonlight"} << "vandrel-launcher: Unknown option 'moonlight'.";
    QTest::newRow("unknown single-dash option")
        << QStringList{"-x"} << "vandrel-launcher: Unknown option 'x'.";
    QTest::newRow("argument") << QStringList{"channel"}
                              << "vandrel-launcher: Unexpected argument 'channel'.";
    // The client option takes one value, so the next word is a stray argument and the first of
    // them is named.
    QTest::newRow("argument after the client")
        << QStringList{"--moonlight-client", "flatpak", "run", "com.moonlight_stream.Moonlight"}
        << "vandrel-launcher: Unexpected argument 'run'.";
}

// The error comes after the start-up lines, and the flag is free again for the next start.
void TestStartup::commandLineError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QProcess *failed = startLauncher(arguments);
    QVERIFY(failed->waitForFinished(deadlineMs));
    QCOMPARE(failed->exitStatus(), QProcess::NormalExit);
    QCOMPARE(failed->exitCode(), 1);
    const QString hint = QStringLiteral("Try 'vandrel-launcher --help' for more information.");
    // The whole output is the start-up lines, the error and the help hint, nothing more.
    QCOMPARE(outputLines(failed), startupLines + QStringList({message, hint}));
    // -1 shows the flag was released and the segment removed.
    QCOMPARE(runningFlag(), -1);
    // A mistyped start leaves no log file to push a useful one out of those kept.
    QVERIFY(!QDir(m_home->filePath(".vandrel/logs")).exists() ||
            QDir(m_home->filePath(".vandrel/logs")).isEmpty());

    // A normal start afterwards must not be refused.
    QProcess *next = startLauncher({});
    QVERIFY2(waitForStartupLines(next), qPrintable(outputLines(next).join('\n')));
}

void TestStartup::helpAndVersionWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("anotherInstance");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected");

    const QStringList version{"vandrel-launcher 0.7"};
    // Compared with runs of white space made single, as Qt aligns the columns.
    const QStringList help{"Usage: " VANDREL_LAUNCHER_PATH " [options]",
                           "Options:",
                           "-h, --help Displays help on commandline options.",
                           "--help-all Displays help including Qt specific options.",
                           "-v, --version Displays version information.",
                           "--moonlight-client <PATH> Path to Moonlight-qt client program"};
    // Before the widget application exists, Qt knows its core options only.
    const QStringList qtOptions{
        "--qmljsdebugger <value> Activates the QML/JS debugger with a specified",
        "port. The value must be of format", "port:1234[,block]. \"block\" makes the application",
        "wait for a connection."};
    // An empty language leaves the environment's own language in place.
    const QString none;
    QTest::newRow("--version") << QStringList{"--version"} << false << none << version;
    QTest::newRow("-v") << QStringList{"-v"} << false << none << version;
    QTest::newRow("--help") << QStringList{"--help"} << false << none << help;
    QTest::newRow("-h") << QStringList{"-h"} << false << none << help;
    // Help wins over the other arguments, the Qt-style -reverse included.
    QTest::newRow("help with other arguments")
        << QStringList{"--moonlight-client", "/some/path", "-reverse", "--help"} << false << none
        << help;
    // --help-all adds the lines of the QML debugger option.
    QTest::newRow("--help-all") << QStringList{"--help-all"} << false << none << help + qtOptions;
    QTest::newRow("version while another instance runs")
        << QStringList{"--version"} << true << none << version;
    QTest::newRow("help while another instance runs")
        << QStringList{"--help"} << true << none << help;
    // In the member's language, Qt's words and ours; where Qt's translation lacks the lines
    // of its help options (Italian, Polish, Japanese, Arabic), the launcher's carries them.
    QTest::newRow("help in Italian")
        << QStringList{"--help"} << false << "it"
        << QStringList{"Utilizzo: " VANDREL_LAUNCHER_PATH " [opzioni]",
                       "Opzioni:",
                       "-h, --help Mostra la guida alle opzioni della riga di",
                       "comando.",
                       "--help-all Mostra la guida, incluse le opzioni specifiche di",
                       "Qt.",
                       "-v, --version Mostra le informazioni sulla versione.",
                       "--moonlight-client <PATH> Percorso del programma client Moonlight-qt"};
    QTest::newRow("help in Polish")
        << QStringList{"--help"} << false << "pl"
        << QStringList{"Sposób użycia: " VANDREL_LAUNCHER_PATH " [opcje]",
                       "Opcje:",
                       "-h, --help Wyświetla pomoc dotyczącą opcji wiersza poleceń.",
                       "--help-all Wyświetla pomoc wraz z opcjami specyficznymi dla",
                       "Qt.",
                       "-v, --version Wyświetla numer wersji.",
                       "--moonlight-client <PATH> Ścieżka do programu klienta Moonlight-qt"};
    QTest::newRow("help in Japanese")
        << QStringList{"--help"} << false << "ja"
        << QStringList{"使い方: " VANDREL_LAUNCHER_PATH " [オプション]",
                       "オプション:",
                       "-h, --help コマンドラインオプションのヘルプを表示する。",
                       "--help-all Qt 固有のオプションを含むヘルプを表示する。",
                       "-v, --version バージョン情報を表示する。",
                       "--moonlight-client <PATH> Moonlight-qt クライアントプログラムのパス"};
    QTest::newRow("help in Simplified Chinese")
        << QStringList{"--help"} << false << "zh_CN"
        << QStringList{"用法：" VANDREL_LAUNCHER_PATH " [选项]",
                       "选项：",
                       "-h, --help 显示命令行选项的帮助。",
                       "--help-all 显示包括 Qt 特有选项的帮助。",
                       "-v, --version 显示版本信息。",
                       "--moonlight-client <PATH> Moonlight-qt 客户端程序的路径"};
    QTest::newRow("help in Arabic")
        << QStringList{"--help"} << false << "ar"
        << QStringList{"\u200eالاستخدام:\u200e " VANDREL_LAUNCHER_PATH " [خيارات]",
                       "خيارات:",
                       "-h, --help يعرض المساعدة حول خيارات سطر الأوامر.",
                       "--help-all يعرض المساعدة بما فيها خيارات Qt الخاصة.",
                       "-v, --version يعرض معلومات الإصدار.",
                       "--moonlight-client <PATH> مسار برنامج العميل Moonlight-qt"};
}

// Answered before the widget application exists: no display is needed, and the
// single-instance flag is neither read nor set.
void TestStartup::helpAndVersionWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, anotherInstance);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    // The other instance holds the flag at 1; help and version must leave it so.
    if (anotherInstance)
        QVERIFY(waitForStartupLines(startLauncher({})));
    const int flagBefore = runningFlag();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All display variables go, so a run that tried to open a display would fail.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANDREL_LAUNCHER_PATH), arguments);
    QVERIFY(program.waitForFinished(deadlineMs));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Nothing on standard error, so no display or platform warning was printed.
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QStringList lines;
    for (const QString &line :
         QString::fromLocal8Bit(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        lines.append(line.simplified());
    QCOMPARE(lines, expected);
    QCOMPARE(runningFlag(), flagBefore);
}

void TestStartup::withoutDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");

    QTest::newRow("no display named") << QString() << QString();
    // A DISPLAY that names a server that does not answer.
    QTest::newRow("a display that does not answer") << ":9876" << QString();
    // The X11 platform asked for, with no display named.
    QTest::newRow("X11 asked for, no display named") << QString() << "xcb";
}

// One line that says what is missing, exit code 1, no log file and the flag untouched.
void TestStartup::withoutDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("HOME"), m_home->path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANDREL_LAUNCHER_PATH), QStringList());
    QVERIFY(program.waitForFinished(deadlineMs));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The message goes to standard error with a line feed at its end, and nothing goes to standard
    // output.
    QCOMPARE(program.readAllStandardError(),
             QByteArray("vandrel-launcher: no display was found; the launcher needs a desktop "
                        "session (DISPLAY or WAYLAND_DISPLAY)\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // Neither a log file nor a segment is left behind.
    QVERIFY(!QDir(m_home->filePath(".vandrel/logs")).exists() ||
            QDir(m_home->filePath(".vandrel/logs")).isEmpty());
    QCOMPARE(runningFlag(), -1);
}

void TestStartup::refusalMessageTexts()
{
    QMessageBox *shown = nullptr;
    // The box is modal, so its exec runs a nested event loop in which this zero timer fires; it
    // checks the box and clicks OK, which returns from the call below.
    QTimer::singleShot(0, this, [&shown] {
        shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no modal box up, shown stays null and the check below fails.
        if (!shown)
            return;
        QCOMPARE(shown->windowTitle(), boxTitle);
        QCOMPARE(shown->text(), boxText);
        QCOMPARE(shown->icon(), QMessageBox::Critical);
        QCOMPARE(shown->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(shown->parentWidget(), nullptr);
        shown->button(QMessageBox::Ok)->click();
    });
    showAnotherInstanceRunningMessage();
    QVERIFY(shown);
}

void TestStartup::terminationSignalEndsRunLikeQuit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");

    QTest::newRow("SIGTERM") << SIGTERM << "SIGTERM";
    QTest::newRow("SIGINT") << SIGINT << "SIGINT";
    QTest::newRow("SIGHUP") << SIGHUP << "SIGHUP";
}

// A logout, kill or service manager ends the run through the Quit path: exit code 0, the
// flag free, the log written to its end. (A game then ends as a lost connection ends it;
// the member session end-to-end test shows it with a real one.)
void TestStartup::terminationSignalEndsRunLikeQuit()
{
    QFETCH(int, signal);
    QFETCH(QString, name);

    QProcess *launcher = startLauncher({});
    QVERIFY(waitForStartupLines(launcher));
    const QDir logs(m_home->filePath(".vandrel/logs"));
    // Waits for the log file, so that the signal comes after logging has begun.
    QTRY_COMPARE_WITH_TIMEOUT(logs.entryList({"launcher-*.log"}, QDir::Files).size(), 1,
                              deadlineMs);
    QCOMPARE(runningFlag(), 1);

    // Sent with kill rather than QProcess::terminate, so that SIGINT and SIGHUP can be sent as
    // well.
    QCOMPARE(::kill(static_cast<pid_t>(launcher->processId()), signal), 0);
    QVERIFY(launcher->waitForFinished(deadlineMs));

    QCOMPARE(launcher->exitStatus(), QProcess::NormalExit);
    // Exit code 0 and the flag cleared show the run ended through the Quit path.
    QCOMPARE(launcher->exitCode(), 0);
    QCOMPARE(runningFlag(), -1);
    const QString request = QStringLiteral("Quit requested by \"%1\"").arg(name);
    QVERIFY(outputLines(launcher).contains(request));
    QFile log(logs.filePath(logs.entryList({"launcher-*.log"}, QDir::Files).constFirst()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The quit request in the log as a debug line shows the log was written after the signal.
    QVERIFY(log.readAll().contains(" debug: " + request.toUtf8() + '\n'));
}

// A run that logs in and gets the Twitch credentials: the log folder holds one file for it
// with timed lines, and no file the run wrote, nor its output, holds a secret.
void TestStartup::runLeavesLogsWithoutSecrets()
{
    const QString password = QStringLiteral("Tr0ub4dor&3-startup");
    const QString token = QStringLiteral("tok3n-9x2qv7c4");
    // A local service site that answers the login and hands out Twitch credentials holding the
    // token.
    TestServiceSite site(QJsonObject{
        {"twitch", QJsonObject{{"clientId", "client-of-the-run"}, {"secretKey", token}}}});
    QVERIFY(site.start());
    writeSettings(
        QJsonDocument(QJsonObject{{"savedUsername", "alice"}, {"savedPassword", password}})
            .toJson());
    QProcessEnvironment environment;
    environment.insert("VANDREL_SITE_URL", site.server().baseUrl());
    environment.insert("VANDREL_CA_CERTIFICATES", TestEnvironment::certificatesDir() + "/ca.pem");
    // Twitch requests go to a closed port, so none leaves the machine.
    environment.insert("VANDREL_TWITCH_API_URL", "https://127.0.0.1:1");

    QProcess *launcher = startLauncher({}, environment);
    QTRY_VERIFY_WITH_TIMEOUT(outputLines(launcher).contains("Login successful"), deadlineMs);
    // terminate sends SIGTERM, which ends the run as Quit does.
    launcher->terminate();
    QVERIFY(launcher->waitForFinished(deadlineMs));

    const QStringList logs =
        QDir(m_home->filePath(".vandrel/logs")).entryList({"launcher-*.log"}, QDir::Files);
    QCOMPARE(logs.size(), 1);
    QFile log(m_home->filePath(".vandrel/logs/" + logs.constFirst()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // The log's first line is the start-up line at debug level.
    QVERIFY2(lines.constFirst().contains(" debug: \"Vandrel launcher v0.7\""), lines.constFirst());

    const QList<QByteArray> secrets = {password.toUtf8(), token.toUtf8(),
                                       QByteArray("alice:" + password.toUtf8()).toBase64()};
    // Every file under the temporary home is scanned, hidden ones included, which takes in
    // settings, logs and any cache.
    QDirIterator files(m_home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        for (const QByteArray &secret : secrets)
            QVERIFY2(!content.contains(secret), qPrintable(file.fileName()));
        ++scanned;
    }
    // At least the settings file and the log were scanned, so the search did run.
    QVERIFY(scanned >= 2);
    for (const QByteArray &secret : secrets)
        QVERIFY(!outputLines(launcher).join('\n').toUtf8().contains(secret));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
