/*
 * Builds and runs the whole simulated service. `start` first loads or makes the TLS identity. It
 * then starts the three HTTPS servers on one shared certificate, the box-art server first because
 * the Helix API needs its address, and then one control server per catalogue channel. Last, it
 * builds the client configuration from the servers' actual addresses and hands it to the site.
 * `environmentLines`, `writeEnvironmentFile`, `logCounts` and `runCommand` dereference the server
 * pointers that `start` sets, so they need a successful `start` first. Commands from standard
 * input go through `runCommand` to an HTTPS server, the Helix API or the control servers.
 */
#include "servicesimulator.h"

#include "channelcatalog.h"
#include "controlserver.h"
#include "httpsserver.h"

#include <QDebug>
#include <QDir>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace
{

// Appended after the export lines. Because it begins with '#', a shell that sources the lines
// reads it as a comment.
const QString readyMarker = QStringLiteral("# vandrel-service-sim ready");

// Each character is drawn from the system generator. `bounded(36)` matches the 36 letters and
// digits of the alphabet and so never reaches its terminating NUL. A length of 0 gives an empty
// string.
QString randomToken(int length)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString token;
    for (int i = 0; i < length; ++i)
        token += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(36)]);
    return token;
}

// A value made only of characters that a POSIX shell takes literally comes back unchanged.
// Anything else, the empty string included (the pattern needs at least one character), is wrapped
// in single quotes, with each inner quote written as close, escaped quote, reopen. For example,
// it's becomes 'it'\''s'.
QString shellQuoted(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:@%+=,-]+$"));
    if (plain.match(value).hasMatch())
        return value;
    return QLatin1Char('\'') + QString(value).replace("'", "'\\''") + QLatin1Char('\'');
}

} // namespace

// The client id and token are new for every run. `m_options` is declared before `m_site`, so the
// moved-in members are already in place when the site copies them.
ServiceSimulator::ServiceSimulator(SimOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_clientId(randomToken(30)),
      m_accessToken(randomToken(30)), m_site(std::make_unique<ServiceSite>(m_options.members))
{
}

// The flag is set only by a successful commit, so a file this instance never wrote is left alone.
ServiceSimulator::~ServiceSimulator()
{
    // A script waiting for the file must not find the addresses of a stopped simulator.
    if (m_environmentFileWritten)
        QFile::remove(m_options.envFile);
}

// Returns false at the first step that fails. Servers made up to that point stay as children of
// this object and are deleted with it.
bool ServiceSimulator::start()
{
    QString stateDir = m_options.stateDir;
    if (stateDir.isEmpty()) {
        // A temporary directory is held by a member so it lasts as long as the simulator and is
        // removed with it.
        m_temporaryStateDir = std::make_unique<QTemporaryDir>();
        stateDir = m_temporaryStateDir->path();
    } else if (!QDir().mkpath(stateDir)) {
        qCritical() << "Cannot create the state directory" << stateDir;
        return false;
    }
    // Reuses the certificate in the directory when it is still good, otherwise makes a new one;
    // false means neither worked.
    if (!m_identity.load(stateDir))
        return false;

    const QSslCertificate certificate = m_identity.certificate();
    const QSslKey key = m_identity.privateKey();
    // The handler lambdas capture this, and the servers are parented to it, so neither outlives
    // the objects they call into.
    m_boxArtServer = new HttpsServer(
        "BoxArt:", certificate, key,
        [this](const HttpsServer::Request &request) { return m_boxArt.handle(request); }, this);
    m_boxArtServer->setPublicAddress(m_options.publicBoxArt);
    if (!m_boxArtServer->start(m_options.boxArtPort))
        return false;
    // Needs the box-art server already listening, because `baseUrl` reflects the port it was given
    // (0 lets the system choose).
    m_helix = std::make_unique<HelixApi>(m_clientId, m_accessToken, m_boxArtServer->baseUrl(),
                                         m_options.helixRatePerMinute);
    m_helix->setResetOffsetSeconds(m_options.helixResetOffsetSeconds);
    m_helix->setRotateGames(m_options.rotateGames);
    m_boxArt.setFixedSize(m_options.boxArtSize);
    m_helixServer = new HttpsServer(
        "Helix:", certificate, key,
        [this](const HttpsServer::Request &request) { return m_helix->handle(request); }, this);
    m_siteServer = new HttpsServer(
        "Site:", certificate, key,
        [this](const HttpsServer::Request &request) { return m_site->handle(request); }, this);
    m_helixServer->setPublicAddress(m_options.publicHelix);
    m_siteServer->setPublicAddress(m_options.publicSite);
    // The `||` stops early, so the site server is not started when the Helix server fails.
    if (!m_helixServer->start(m_options.helixPort) || !m_siteServer->start(m_options.sitePort))
        return false;
    // Applied to all three HTTPS servers, after they have started.
    for (HttpsServer *server : httpsServers()) {
        server->setKeepAlive(m_options.keepAlive);
        server->setAnswerDelay(m_options.answerDelayMs);
    }

    const QVector<SimChannel> &channels = ChannelCatalog::channels();
    // Index i picks both the channel and its CHECK answer; `parseSimOptions` sizes `checkAnswers`
    // to the catalogue. With a port base of 7000, channel 2 listens on 7002. A base of 0 lets each
    // server take a port the system chooses.
    for (int i = 0; i < channels.size(); ++i) {
        auto *server =
            new ControlServer(channels.at(i).twitchName, m_options.checkAnswers.at(i),
                              m_options.keepAliveSeconds, m_options.dropAfterSeconds, this);
        m_controlServers.append(server);
        const quint16 port = m_options.controlPortBase ? m_options.controlPortBase + i : 0;
        if (!server->start(port))
            return false;
    }
    // Runs only after every control server listens, because the configuration reads their ports.
    m_site->setClientConfiguration(clientConfiguration());
    qDebug() << "Serving" << m_options.members.size() << "members";
    return true;
}

QJsonObject ServiceSimulator::clientConfiguration() const
{
    QJsonArray channels;
    for (int i = 0; i < m_controlServers.size(); ++i) {
        const ControlServer *server = m_controlServers.at(i);
        const PublicAddress &address = m_options.publicControl;
        const QString controlServer =
            address.isSet() ? QStringLiteral("%1:%2").arg(address.host).arg(address.port + i)
                            : QStringLiteral("127.0.0.1:%1").arg(server->port());
        channels.append(QJsonObject{
            {"twitchName", server->channel()},
            {"controlServer", controlServer},
            {"moonlightArguments", QJsonArray{"stream", "127.0.0.1", server->channel()}},
        });
    }
    QJsonObject configuration{
        {"twitch", QJsonObject{{"clientId", m_clientId}, {"secretKey", m_accessToken}}},
        {"channels", channels},
    };
    if (!m_options.upgradeVersion.isEmpty()) {
        const QString downloadUrl = m_options.upgradeUrl.isEmpty()
                                        ? m_siteServer->baseUrl() + QStringLiteral("/download")
                                        : m_options.upgradeUrl;
        configuration.insert(
            "upgradeVersion",
            QJsonObject{{"latestVersion", m_options.upgradeVersion}, {"downloadUrl", downloadUrl}});
    }
    return configuration;
}

// Each value is shell-quoted, so paths with spaces survive sourcing. The Twitch web URL is a path
// under the site, which answers it with the placeholder page.
QStringList ServiceSimulator::environmentLines() const
{
    const QList<QPair<QString, QString>> variables = {
        {"VANDREL_SITE_URL", m_siteServer->baseUrl()},
        {"VANDREL_TWITCH_API_URL", m_helixServer->baseUrl()},
        {"VANDREL_TWITCH_WEB_URL", m_siteServer->baseUrl() + QStringLiteral("/twitch")},
        {"VANDREL_CA_CERTIFICATES", m_identity.caFilePath()},
    };
    QStringList lines;
    for (const auto &variable : variables)
        lines << QStringLiteral("export %1=%2").arg(variable.first, shellQuoted(variable.second));
    return lines << readyMarker;
}

// An empty file name means no file was asked for, which counts as success.
bool ServiceSimulator::writeEnvironmentFile()
{
    if (m_options.envFile.isEmpty())
        return true;
    // Written whole or not at all, so a script that sees the file can source it.
    QSaveFile file(m_options.envFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCritical() << "Cannot write the environment file" << m_options.envFile;
        return false;
    }
    // Joined by newlines with one more at the end, so the ready marker is a complete last line.
    file.write((environmentLines().join('\n') + '\n').toUtf8());
    m_environmentFileWritten = file.commit();
    return m_environmentFileWritten;
}

// Site, Helix, box art. The pointers are null until `start` has made them.
QList<HttpsServer *> ServiceSimulator::httpsServers() const
{
    return {m_siteServer, m_helixServer, m_boxArtServer};
}

void ServiceSimulator::logCounts() const
{
    // A `QDebug` flushes when it is destroyed, so everything streamed below comes out as one line
    // at the end of the function.
    QDebug line = qDebug().nospace().noquote();
    line << "Counts:";
    for (const HttpsServer *server : httpsServers()) {
        const HttpsServer::Counts &counts = server->counts();
        line << " " << server->name() << " requests " << counts.requests << " connections "
             << counts.connections << " handshakes " << counts.handshakes;
    }
}

void ServiceSimulator::runCommand(const QString &command)
{
    // `SkipEmptyParts` makes repeated spaces harmless. An empty command gives an empty verb and
    // ends in the usage warning.
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    if (verb == QLatin1String("counts") && words.size() == 1) {
        logCounts();
        return;
    }
    // A hold or release that names no server falls through to the checks below and ends in the
    // usage warning.
    if ((verb == QLatin1String("hold") || verb == QLatin1String("release")) && words.size() == 2) {
        // The servers' names end in a colon for their log lines.
        const QByteArray name = words.at(1).toLower().toLatin1() + ':';
        for (HttpsServer *server : httpsServers()) {
            // Compared in lower case, so "Helix", "helix" and "HELIX" all match the server named
            // "Helix:".
            if (server->name().toLower() != name)
                continue;
            verb == QLatin1String("hold") ? server->hold() : server->release();
            qDebug() << server->name().constData()
                     << (verb == QLatin1String("hold") ? "holds its answers" : "answers again");
            return;
        }
    }
    // -1 when there is no second word or the catalogue does not know it.
    const int channel = words.size() > 1 ? ChannelCatalog::indexOf(words.at(1)) : -1;
    if (verb == QLatin1String("switch") && words.size() == 2 && channel >= 0) {
        m_helix->switchGame(channel);
        qDebug() << "Helix: channel" << ChannelCatalog::channels().at(channel).twitchName
                 << "switched its game";
        return;
    }
    if ((verb == QLatin1String("live") || verb == QLatin1String("offline")) && words.size() == 2 &&
        channel >= 0) {
        const bool live = verb == QLatin1String("live");
        m_helix->setLive(channel, live);
        qDebug() << "Helix: channel" << ChannelCatalog::channels().at(channel).twitchName
                 << (live ? "is live" : "is offline");
        return;
    }
    // Anything that is not drop or cut, has more than one argument, or names an unknown channel is
    // refused here. A drop or cut with no channel reaches `endSessions` with -1, meaning every
    // channel.
    if ((verb != QLatin1String("drop") && verb != QLatin1String("cut")) || words.size() > 2 ||
        (words.size() == 2 && channel < 0)) {
        qWarning() << "Unknown command" << command
                   << "- use drop [CHANNEL], cut [CHANNEL], switch CHANNEL, live CHANNEL,"
                   << "offline CHANNEL, hold SERVER,"
                   << "release SERVER or counts";
        return;
    }
    // drop is the graceful end; cut closes the sessions without a word.
    endSessions(channel, verb == QLatin1String("drop"));
}

// A negative channel selects every control server. An index past the last one selects none.
void ServiceSimulator::endSessions(int channel, bool graceful)
{
    for (int i = 0; i < m_controlServers.size(); ++i) {
        if (channel < 0 || channel == i)
            m_controlServers.at(i)->endSessions(graceful);
    }
}
