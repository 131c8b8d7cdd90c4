#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// The launcher's command line: --moonlight-client, --help and --version. Help and version
// are answered before the widget application exists, so they need no display and never
// touch the single-instance flag.
class LauncherCommandLine
{
public:
    LauncherCommandLine();

    // Prints the help or the version and ends the program when either is asked for;
    // returns otherwise.
    void answerHelpOrVersion(int &argc, char **argv);

    // Reads the application's arguments; false after printing what is wrong, with a hint
    // to --help.
    bool parse(const QStringList &arguments);

    std::optional<QString> moonlightClient() const;

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_moonlightOption;
    const QCommandLineOption m_helpOption;
    const QCommandLineOption m_versionOption;
};
