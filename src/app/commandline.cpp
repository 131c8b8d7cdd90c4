#include "app/commandline.h"

#include "app/translations.h"
#include "launcher/version.h"

#include <QCoreApplication>
#include <QTextStream>

namespace
{

const QString programName = QStringLiteral("vandrel-launcher");

QCommandLineOption moonlightOption()
{
    return QCommandLineOption(
        QStringLiteral("moonlight-client"),
        QCoreApplication::translate("main", "Path to Moonlight-qt client program"),
        QStringLiteral("PATH"));
}

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void reportError(const QString &message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << '\n'
                        << QCoreApplication::translate("main",
                                                       "Try '%1 --help' for more information.")
                               .arg(QCoreApplication::applicationName())
                        << '\n';
}

} // namespace

LauncherCommandLine::LauncherCommandLine()
    : m_moonlightOption(moonlightOption()), m_helpOption(m_parser.addHelpOption()),
      m_versionOption(m_parser.addVersionOption())
{
    // Qt's own options are single-dash words (-reverse, -stylesheet): none of their letters
    // may count as -v or -h before the widget application has taken them out.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_moonlightOption);
}

void LauncherCommandLine::answerHelpOrVersion(int &argc, char **argv)
{
    // Errors wait for parse(): the arguments still hold Qt's own options here.
    m_parser.parse(argumentList(argc, argv));
    const bool helpAll = m_parser.isSet(QStringLiteral("help-all"));
    if (!m_parser.isSet(m_helpOption) && !helpAll && !m_parser.isSet(m_versionOption))
        return;

    // The help text names the program as it was called, which needs an application object;
    // one without a display.
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(launcherVersionText());
    QCoreApplication application(argc, argv);
    // The help in the member's language: the options' descriptions, Qt's and ours, are
    // translated as the options are made, so a parser made now has them translated.
    installTranslations(application);
    LauncherCommandLine translated;
    if (m_parser.isSet(m_versionOption))
        translated.m_parser.showVersion();
    if (m_parser.isSet(m_helpOption))
        translated.m_parser.showHelp();
    // Only the parser's own processing prints the help with Qt's options (--help-all).
    translated.m_parser.process(application);
}

bool LauncherCommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        reportError(m_parser.errorText());
        return false;
    }
    const QStringList positional = m_parser.positionalArguments();
    if (!positional.isEmpty()) {
        reportError(QCoreApplication::translate("main", "Unexpected argument '%1'.")
                        .arg(positional.first()));
        return false;
    }
    return true;
}

std::optional<QString> LauncherCommandLine::moonlightClient() const
{
    if (!m_parser.isSet(m_moonlightOption))
        return std::nullopt;
    return m_parser.value(m_moonlightOption);
}
