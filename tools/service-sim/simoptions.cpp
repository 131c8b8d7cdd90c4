/*
 * Turns the command line into `SimOptions`. All options are declared, parsed, and then checked one
 * by one; the first bad value prints a message and ends the process with status 2. Members from
 * --member and --members-file add up, and the demo member is used only when neither option is
 * given. Each channel's CHECK answer starts at a built-in default before any --check overrides it.
 */
#include "simoptions.h"

#include "channelcatalog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdlib>

const QString SimOptions::demoUser = QStringLiteral("demo");
const QString SimOptions::demoPassword = QStringLiteral("demo");

namespace
{

// `[[noreturn]]` lets the callers below use the value they were checking without a return after
// the failure.
[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << "\n";
    std::exit(2);
}

// The entry is split at the first colon, so a password may be empty or contain colons. An empty
// user name or a missing colon is refused. A repeated user replaces the earlier password, so file
// entries, read after --member, win.
void addMember(SimOptions &options, const QString &entry)
{
    const int colon = entry.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        fail(QStringLiteral("a member is written user:password"));
    options.members.insert(entry.left(colon), entry.mid(colon + 1));
}

// Only the newline is removed, so leading spaces stay part of the user name. Lines that are blank
// or start with '#' after trimming are skipped.
void readMembersFile(SimOptions &options, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read the members file %1").arg(path));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('#')))
            addMember(options, line);
    }
}

// The default `CheckAnswer` is already a line of "UP", so "up" sets what is there. "line:" with
// nothing after it gives an empty line.
CheckAnswer parseCheckAnswer(const QString &text)
{
    CheckAnswer answer;
    if (text == QLatin1String("up"))
        answer.line = QStringLiteral("UP");
    else if (text == QLatin1String("down"))
        answer.line = QStringLiteral("DOWN");
    else if (text == QLatin1String("silent"))
        answer.kind = CheckAnswer::Kind::Silent;
    else if (text == QLatin1String("refuse"))
        answer.kind = CheckAnswer::Kind::Refuse;
    else if (text.startsWith(QLatin1String("line:")))
        answer.line = text.mid(5);
    else
        fail(QStringLiteral("unknown check answer %1").arg(text));
    return answer;
}

// These options declare "0" as their default, so a value is always present. Non-digits, a minus
// sign and numbers above 65535 fail. 0 is kept and later means a port the system chooses.
quint16 portValue(const QCommandLineParser &parser, const QString &name)
{
    bool ok = true;
    const uint port = parser.value(name).toUInt(&ok);
    if (!ok || port > 65535)
        fail(QStringLiteral("--%1 needs a port number").arg(name));
    return static_cast<quint16>(port);
}

// The split is at the last colon, so the host may itself contain colons. The port must be
// non-zero, because 0 means unset, and must leave room for `ports` consecutive ports. With six
// ports the highest allowed is 65536 - 6 = 65530, whose last port is 65535.
PublicAddress publicAddress(const QCommandLineParser &parser, const QString &name, int ports)
{
    PublicAddress address;
    if (!parser.isSet(name))
        return address;
    const QString value = parser.value(name);
    const int colon = value.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const uint port = value.mid(colon + 1).toUInt(&ok);
    if (colon <= 0 || !ok || port == 0 || port > 65536u - ports)
        fail(QStringLiteral("--%1 needs host:port").arg(name));
    address.host = value.left(colon);
    address.port = static_cast<quint16>(port);
    return address;
}

// Zero is allowed; negative values and non-numbers are not.
int countValue(const QCommandLineParser &parser, const QString &name, const QString &unit)
{
    bool ok = true;
    const int count = parser.value(name).toInt(&ok);
    if (!ok || count < 0)
        fail(QStringLiteral("--%1 needs a number of %2").arg(name, unit));
    return count;
}

} // namespace

SimOptions parseSimOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated Vandrel service on 127.0.0.1: the web site with the login page, a\n"
        "Twitch Helix API, a box-art server and six channel control servers.\n"
        "Once ready it prints the launcher's environment as shell lines and the line\n"
        "\"# vandrel-service-sim ready\". Without members it serves the demo member\n"
        "demo (password demo).\n"
        "Standard input takes the commands \"drop [CHANNEL]\" (send DISCONNECT and close\n"
        "the sessions), \"cut [CHANNEL]\" (close them without a word), \"switch CHANNEL\"\n"
        "(the channel shows a game no other channel shows, or its own again), \"offline\n"
        "CHANNEL\" and \"live CHANNEL\" (its stream ends or starts again), \"hold SERVER\"\n"
        "and \"release SERVER\" (site, helix or boxart: keep its answers back until released)\n"
        "and \"counts\" (log the HTTPS requests, connections and TLS handshakes so far);\n"
        "SIGUSR1 drops every session. SIGINT and SIGTERM stop the simulator; the counts are\n"
        "logged then too."));
    parser.addHelpOption();
    parser.addOptions({
        {"member", "A member who may log in (repeatable).", "user:password"},
        {"members-file", "A file of members, one user:password a line; # starts a comment.",
         "file"},
        {"state-dir",
         "Directory for the test CA and server certificate (default: a temporary "
         "one, removed at exit).",
         "dir"},
        {"env-file", "Also write the environment lines into this file.", "file"},
        {"site-port", "Port of the web site (default: chosen by the system).", "port", "0"},
        {"helix-port", "Port of the Helix API.", "port", "0"},
        {"boxart-port", "Port of the box-art server.", "port", "0"},
        {"control-port-base", "Control servers on this port and the five after it.", "port", "0"},
        {"public-site",
         "Tell clients the web site is at host:port (a proxy in front of it) "
         "instead of where it listens. The certificate names 127.0.0.1 only.",
         "host:port"},
        {"public-helix", "Tell clients the Helix API is at host:port.", "host:port"},
        {"public-boxart", "Tell clients the box-art server is at host:port (in box_art_url).",
         "host:port"},
        {"public-control",
         "Tell clients the control servers are at host:port and the five ports after it.",
         "host:port"},
        {"check",
         "How a channel (name or number 0-5) answers CHECK: up, down, silent, refuse "
         "or line:TEXT (repeatable). Default: Vandrel_ps4=down, Vandrel_ns=refuse, "
         "the others up.",
         "channel=answer"},
        {"keepalive-interval", "Seconds between KEEPALIVE lines in a session; 0 sends none.",
         "seconds", "10"},
        {"drop-after", "Drop every session this many seconds after CONNECT; 0 never.", "seconds",
         "0"},
        {"keep-alive", "Keep HTTPS connections open for further requests (Connection: keep-alive); "
                       "without it every answer closes its connection."},
        {"delay-ms", "Answer every HTTPS request this many milliseconds late.", "ms", "0"},
        {"helix-rate",
         "Allow this many Helix requests a minute; more get 429 with Ratelimit-Reset. "
         "0: no limit.",
         "count", "0"},
        {"helix-reset-offset",
         "Add this many seconds (negative: earlier) to every Ratelimit-Reset, as a member's "
         "clock running behind (or ahead of) Twitch's sees it.",
         "seconds", "0"},
        {"rotate-games",
         "Every channel search names a game that no search named before, with box art of "
         "its own."},
        {"boxart-size",
         "Serve every box art at this size, whatever size is asked (at most "
         "2000x2000).",
         "WIDTHxHEIGHT"},
        {"upgrade-version", "Announce this newer launcher version in the configuration.",
         "version"},
        {"upgrade-url",
         "Download address for --upgrade-version (default: the site's "
         "/download page).",
         "url"},
    });
    // `process` handles --help and unknown options itself and ends the process on them.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    SimOptions options;
    for (const QString &entry : parser.values("member"))
        addMember(options, entry);
    if (parser.isSet("members-file"))
        readMembersFile(options, parser.value("members-file"));
    // Giving a members file that holds no entries therefore leaves no members at all.
    if (!parser.isSet("member") && !parser.isSet("members-file"))
        options.members.insert(SimOptions::demoUser, SimOptions::demoPassword);

    options.stateDir = parser.value("state-dir");
    options.envFile = parser.value("env-file");
    options.sitePort = portValue(parser, "site-port");
    options.helixPort = portValue(parser, "helix-port");
    options.boxArtPort = portValue(parser, "boxart-port");
    options.controlPortBase = portValue(parser, "control-port-base");
    // The base plus five more ports must fit, so the highest base is 65530; a base of 0 passes.
    if (options.controlPortBase > 65535 - 5)
        fail(QStringLiteral("--control-port-base leaves no room for six ports"));
    options.publicSite = publicAddress(parser, "public-site", 1);
    options.publicHelix = publicAddress(parser, "public-helix", 1);
    options.publicBoxArt = publicAddress(parser, "public-boxart", 1);
    // The control block needs one public port per catalogue channel.
    options.publicControl =
        publicAddress(parser, "public-control", ChannelCatalog::channels().size());
    const QString seconds = QStringLiteral("seconds");
    options.keepAliveSeconds = countValue(parser, "keepalive-interval", seconds);
    options.dropAfterSeconds = countValue(parser, "drop-after", seconds);
    options.keepAlive = parser.isSet("keep-alive");
    options.answerDelayMs = countValue(parser, "delay-ms", QStringLiteral("milliseconds"));
    options.helixRatePerMinute = countValue(parser, "helix-rate", QStringLiteral("requests"));
    // Unlike the counts, this may be negative.
    bool offsetRead = false;
    options.helixResetOffsetSeconds = parser.value("helix-reset-offset").toInt(&offsetRead);
    if (!offsetRead)
        fail(QStringLiteral("--helix-reset-offset needs a whole number of seconds"));
    options.rotateGames = parser.isSet("rotate-games");
    if (parser.isSet("boxart-size")) {
        // Missing parts read as 0, which makes the size empty and refused. "640x360" passes, "640"
        // becomes 640x0 and fails, and "1x2x3" fails on the part count.
        const QStringList sides = parser.value("boxart-size").split(QLatin1Char('x'));
        options.boxArtSize = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        if (sides.size() != 2 || options.boxArtSize.isEmpty() ||
            options.boxArtSize.width() > 2000 || options.boxArtSize.height() > 2000)
            fail(QStringLiteral("--boxart-size needs WIDTHxHEIGHT, at most 2000x2000"));
    }

    // New entries take the `CheckAnswer` default of "UP". Indices 4 and 5 then get the down and
    // refuse answers named in the help text.
    options.checkAnswers.resize(ChannelCatalog::channels().size());
    options.checkAnswers[4] = parseCheckAnswer(QStringLiteral("down"));
    options.checkAnswers[5] = parseCheckAnswer(QStringLiteral("refuse"));
    // Each --check is applied in order, so a later one for the same channel wins.
    for (const QString &entry : parser.values("check")) {
        const int equals = entry.indexOf(QLatin1Char('='));
        const int channel = ChannelCatalog::indexOf(entry.left(equals));
        // The test on `equals` settles the missing '=' case, whatever `indexOf` made of the whole
        // entry.
        if (equals < 0 || channel < 0)
            fail(QStringLiteral("--check needs channel=answer with a known channel"));
        options.checkAnswers[channel] = parseCheckAnswer(entry.mid(equals + 1));
    }

    // Empty when not given; `clientConfiguration` leaves the upgrade entry out then.
    options.upgradeVersion = parser.value("upgrade-version");
    options.upgradeUrl = parser.value("upgrade-url");
    return options;
}
