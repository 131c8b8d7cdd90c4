/*
 * Tests the service simulator end to end through QNetworkAccessManager, raw TLS sockets and plain
 * TCP control connections, comparing its answers, logs and request counts with what the launcher
 * expects. initTestCase has to run first. It starts three simulators with different options, adds
 * each one's CA file to the shared m_tls, and reads each one's client configuration from its login
 * page. Later tests take control ports and Twitch credentials from those configurations. Counts
 * come from writing "counts" to a simulator's standard input and parsing the newest "Counts:" line
 * of its log. A few tests start short-lived simulators of their own.
 */
#include "simprocess.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace
{

// Every simulator serves this login page, and its body carries the client configuration that
// clientConfiguration extracts.
const QString loginPath = QStringLiteral("/wp-json/wp/v2/pages/9240");

struct HttpAnswer {
    // Stays 0 when no HTTP status came back at all, for instance when the connection failed; get
    // logs only that case.
    int status = 0;
    QByteArray body;
    // get stores names in lower case, so lookups such as "ratelimit-limit" do not depend on how
    // the server spelled them.
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

struct ServerCounts {
    // -1 marks a count that was never read; counts returns these defaults when the server's entry
    // is missing from the line.
    int requests = -1;
    int connections = -1;
    int handshakes = -1;
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

QByteArray basicAuthorization(const QString &username, const QString &password)
{
    // Username and password are joined with a single ':' and Base64-encoded; a password that
    // itself contains ':' is sent unchanged, and the login rows expect such a member to be
    // accepted.
    return "Basic " + (username + ':' + password).toUtf8().toBase64();
}

// Reads the configuration out of the login page the way the launcher does.
QJsonObject clientConfiguration(const QByteArray &page)
{
    // The captured text runs up to the next '<', is Base64-decoded and parsed as JSON; with no
    // match the captured text is empty and the result is an empty object.
    static const QRegularExpression envelope(QStringLiteral("<p>Client-config:([^<]+)<"));
    const QRegularExpressionMatch match = envelope.match(QString::fromUtf8(page));
    return QJsonDocument::fromJson(QByteArray::fromBase64(match.captured(1).toUtf8())).object();
}

// The first line a control server sends, "refused" when it refuses the connection,
// or "" when it stays silent.
QString firstControlLine(quint16 port, const QByteArray &line, int waitMs = 30000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(30000))
        return socket.error() == QAbstractSocket::ConnectionRefusedError ? "refused" : "failed";
    socket.write(line);
    QDeadlineTimer deadline(waitMs);
    // Waits for a complete line, not just any bytes; qMax keeps each wait at least 1 ms as the
    // deadline runs out.
    while (!socket.canReadLine() && !deadline.hasExpired())
        socket.waitForReadyRead(qMax<qint64>(1, deadline.remainingTime()));
    // After a silent server's deadline nothing has been read, so the trimmed result is the empty
    // string that stands for silence.
    return QString::fromUtf8(socket.readLine()).trimmed();
}

// Answers read off one connection: each is its head and its body.
QList<QPair<QByteArray, QByteArray>> readAnswers(QSslSocket &socket, int wanted)
{
    QList<QPair<QByteArray, QByteArray>> answers;
    QByteArray buffer;
    QDeadlineTimer deadline(30000);
    // Stops at the wanted count or after 30 s overall, whichever comes first.
    while (answers.size() < wanted && !deadline.hasExpired()) {
        // An answer is complete once the blank line ending its head is buffered together with
        // Content-Length body bytes; an answer without that header counts as having an empty body.
        const int headEnd = buffer.indexOf("\r\n\r\n");
        static const QRegularExpression lengthHeader(QStringLiteral("Content-Length: (\\d+)"));
        const int length =
            lengthHeader.match(QString::fromLatin1(buffer.left(headEnd))).captured(1).toInt();
        // Example: a head ending at index 100 with Content-Length 20 needs 124 buffered bytes;
        // those 124 are then cut off before the next answer is parsed.
        if (headEnd >= 0 && buffer.size() >= headEnd + 4 + length) {
            answers.append({buffer.left(headEnd), buffer.mid(headEnd + 4, length)});
            buffer.remove(0, headEnd + 4 + length);
            continue;
        }
        // Ends early once the server has closed and nothing is left unread, so a server that
        // answers once and closes gives one answer without running out the deadline.
        if (socket.state() != QAbstractSocket::ConnectedState && !socket.bytesAvailable())
            break;
        socket.waitForReadyRead(1000);
        buffer += socket.readAll();
    }
    return answers;
}

Headers helixHeaders(const QJsonObject &configuration)
{
    // The client id and bearer token come from the configuration's twitch object;
    // helixRefusesWithoutCredentials shows that Helix answers 401 when either is missing or wrong.
    const QJsonObject twitch = configuration.value("twitch").toObject();
    return {{"client-id", twitch.value("clientId").toString().toUtf8()},
            {"Authorization", "Bearer " + twitch.value("secretKey").toString().toUtf8()}};
}

QString repeatedParameter(const QString &name, const QStringList &values)
{
    // For name "id" and values {"1","2"} the result is "id=1&id=2"; values are not
    // percent-encoded.
    QStringList parameters;
    for (const QString &value : values)
        parameters << name + '=' + value;
    return parameters.join('&');
}

} // namespace

// Slots run in declaration order after initTestCase. logsNamesButNoPasswords depends on that
// order: it looks for the login lines and the CONNECT line that earlier slots caused in the
// default simulator's log.
class TestServiceSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void login_data();
    void login();
    void configurationNamesOwnServers();
    void checkAnswers_data();
    void checkAnswers();
    void helixRefusesWithoutCredentials_data();
    void helixRefusesWithoutCredentials();
    void helixLeadsToBoxArtOfEachGame();
    void helixAnswersManyAtOnce_data();
    void helixAnswersManyAtOnce();
    void advertisesPublicAddresses();
    void rotatedGamesHaveBoxArtOfTheSizeSet();
    void sessionEnds_data();
    void sessionEnds();
    void keepAlive_data();
    void keepAlive();
    void delayHoldsAnswers();
    void helixRateLimit();
    void logsNamesButNoPasswords();
    void stopsCleanlyOnSignal_data();
    void stopsCleanlyOnSignal();
    void demoClientNamesChannelAndStopsOnSigterm();

private:
    HttpAnswer get(const QString &url, const Headers &headers = {});
    quint16 controlPort(const QJsonObject &configuration, int channel) const;
    SimProcess &sim(const QString &name)
    {
        // Any name other than "default" or "tuned" selects the configured simulator.
        return name == "default" ? m_sim : name == "tuned" ? m_tunedSim : m_configuredSim;
    }
    ServerCounts counts(SimProcess &sim, const QByteArray &server);

    // Holds the members file and the env files; QTemporaryDir removes them when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    SimProcess m_sim;
    SimProcess m_configuredSim;
    SimProcess m_tunedSim;
    QJsonObject m_configuration;
    QJsonObject m_configuredConfiguration;
    QJsonObject m_tunedConfiguration;
    QNetworkAccessManager m_network;
    // Starts from the defaults and gains each simulator's CA; get uses it for every request, so
    // any simulator started later must have its CA added before it is reached.
    QSslConfiguration m_tls = QSslConfiguration::defaultConfiguration();
};

void TestServiceSim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile members(m_dir.filePath("members"));
    QVERIFY(members.open(QIODevice::WriteOnly));
    // The comment line and the blank line test that the members file parser skips them; the single
    // member defined here is expected to log in.
    members.write("# members of the test\n\nbob:hunter2\n");
    members.close();

    // Members come both from the command line and from the file, which replaces the demo member.
    // The short keep-alive interval lets sessionEnds see a KEEPALIVE line. --env-file writes the
    // export lines to a file as well.
    QVERIFY(m_sim.start({"--member", "alice:se:cret", "--members-file", members.fileName(),
                         "--keepalive-interval", "1", "--env-file", m_dir.filePath("env")}));
    // Checks are overridden by channel index and by channel name. --drop-after ends control
    // sessions on its own, as sessionEnds expects. The upgrade version, game rotation and box-art
    // size are what the configuration and box-art tests read back.
    QVERIFY(m_configuredSim.start({"--check", "0=silent", "--check", "Vandrel_PS4=up", "--check",
                                   "5=line:MAINTENANCE", "--drop-after", "1", "--upgrade-version",
                                   "0.9", "--rotate-games", "--boxart-size", "40x30"}));
    // Keeps connections open, delays answers by 20 ms, and allows two Helix requests per window
    // with the reset time shifted back by 120; keepAlive and helixRateLimit rely on these.
    QVERIFY(m_tunedSim.start(
        {"--keep-alive", "--delay-ms", "20", "--helix-rate", "2", "--helix-reset-offset", "-120"}));
    QVERIFY(m_tls.addCaCertificates(m_sim.environment("VANDREL_CA_CERTIFICATES")));
    QVERIFY(m_tls.addCaCertificates(m_configuredSim.environment("VANDREL_CA_CERTIFICATES")));
    QVERIFY(m_tls.addCaCertificates(m_tunedSim.environment("VANDREL_CA_CERTIFICATES")));

    QFile envFile(m_dir.filePath("env"));
    QVERIFY(envFile.open(QIODevice::ReadOnly));
    // The env file has to contain the same export line as standard output, ending in a newline.
    QVERIFY(envFile.readAll().contains(
        "export VANDREL_SITE_URL=" + m_sim.environment("VANDREL_SITE_URL").toUtf8() + "\n"));

    // This login also writes the "login accepted" line that logsNamesButNoPasswords looks for
    // later.
    const HttpAnswer page = get(m_sim.environment("VANDREL_SITE_URL") + loginPath,
                                {{"Authorization", basicAuthorization("alice", "se:cret")}});
    QCOMPARE(page.status, 200);
    m_configuration = clientConfiguration(page.body);
    // The other two simulators have no members given, so they accept the demo credentials that the
    // default one refuses.
    const HttpAnswer demoPage = get(m_configuredSim.environment("VANDREL_SITE_URL") + loginPath,
                                    {{"Authorization", basicAuthorization("demo", "demo")}});
    QCOMPARE(demoPage.status, 200);
    m_configuredConfiguration = clientConfiguration(demoPage.body);
    const HttpAnswer tunedPage = get(m_tunedSim.environment("VANDREL_SITE_URL") + loginPath,
                                     {{"Authorization", basicAuthorization("demo", "demo")}});
    QCOMPARE(tunedPage.status, 200);
    m_tunedConfiguration = clientConfiguration(tunedPage.body);
}

void TestServiceSim::login_data()
{
    // Rows cover both member sources, a wrong password, another member's valid password, the demo
    // member refused once members are given, an unknown user and no Authorization header.
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("sendCredentials");
    QTest::addColumn<int>("status");

    QTest::newRow("member from the command line") << "alice"
                                                  << "se:cret" << true << 200;
    QTest::newRow("member from the file") << "bob"
                                          << "hunter2" << true << 200;
    QTest::newRow("wrong password") << "alice"
                                    << "secret" << true << 401;
    QTest::newRow("another member's password") << "bob"
                                               << "se:cret" << true << 401;
    QTest::newRow("demo member not served when members are given") << "demo"
                                                                   << "demo" << true << 401;
    QTest::newRow("unknown user") << "carol"
                                  << "hunter2" << true << 401;
    QTest::newRow("no credentials") << ""
                                    << "" << false << 401;
}

void TestServiceSim::login()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, sendCredentials);
    QFETCH(int, status);

    Headers headers;
    if (sendCredentials)
        headers.append({"Authorization", basicAuthorization(username, password)});
    const HttpAnswer answer = get(m_sim.environment("VANDREL_SITE_URL") + loginPath, headers);
    QCOMPARE(answer.status, status);
    // The configuration envelope must appear exactly when the login succeeds, never in a refusal's
    // body.
    QCOMPARE(answer.body.contains("<p>Client-config:"), status == 200);
}

void TestServiceSim::configurationNamesOwnServers()
{
    const QStringList names = {"Vandrel_TV",  "Vandrel_live", "Vandrel_chat",
                               "Vandrel_ps3", "Vandrel_ps4",  "Vandrel_ns"};
    const QJsonArray channels = m_configuration.value("channels").toArray();
    // Six channels in this order, each with its own Twitch name and a control server on the
    // loopback address.
    QCOMPARE(channels.size(), names.size());
    QSet<quint16> ports;
    for (int i = 0; i < channels.size(); ++i) {
        const QJsonObject channel = channels.at(i).toObject();
        QCOMPARE(channel.value("twitchName").toString(), names.at(i));
        QVERIFY(channel.value("controlServer").toString().startsWith("127.0.0.1:"));
        ports.insert(controlPort(m_configuration, i));
        QCOMPARE(channel.value("moonlightArguments").toArray(),
                 QJsonArray({"stream", "127.0.0.1", names.at(i)}));
    }
    // Six distinct ports for six channels shows that no two channels share a control server.
    QCOMPARE(ports.size(), names.size());
    QVERIFY(!m_configuration.value("twitch").toObject().value("clientId").toString().isEmpty());
    QVERIFY(!m_configuration.value("twitch").toObject().value("secretKey").toString().isEmpty());
    // The configuration names an upgrade only when --upgrade-version is given; its download URL is
    // the site URL followed by "/download".
    QVERIFY(!m_configuration.contains("upgradeVersion"));

    const QJsonObject upgrade = m_configuredConfiguration.value("upgradeVersion").toObject();
    QCOMPARE(upgrade.value("latestVersion").toString(), QStringLiteral("0.9"));
    QCOMPARE(upgrade.value("downloadUrl").toString(),
             m_configuredSim.environment("VANDREL_SITE_URL") + "/download");
}

void TestServiceSim::checkAnswers_data()
{
    QTest::addColumn<QString>("simulator");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("answer");

    // With no --check options, channels 0 to 3 answer UP, index 4 answers DOWN and index 5 refuses
    // the connection.
    for (int channel = 0; channel < 4; ++channel)
        QTest::addRow("default channel %d", channel) << "default" << channel << "UP";
    QTest::newRow("default Vandrel_ps4") << "default" << 4 << "DOWN";
    QTest::newRow("default Vandrel_ns") << "default" << 5 << "refused";
    // The configured simulator overrides index 0 by number to stay silent, index 4 by name to
    // answer UP, and index 5 to send its own line.
    QTest::newRow("silent") << "configured" << 0 << "";
    QTest::newRow("up by name") << "configured" << 4 << "UP";
    QTest::newRow("own line") << "configured" << 5 << "MAINTENANCE";
}

void TestServiceSim::checkAnswers()
{
    QFETCH(QString, simulator);
    QFETCH(int, channel);
    QFETCH(QString, answer);

    const QJsonObject &configuration =
        simulator == "default" ? m_configuration : m_configuredConfiguration;
    // A silent server is given time enough to have answered on a loaded machine.
    QCOMPARE(firstControlLine(controlPort(configuration, channel), "CHECK\n",
                              answer.isEmpty() ? 3000 : 30000),
             answer);
}

void TestServiceSim::helixRefusesWithoutCredentials_data()
{
    QTest::addColumn<bool>("sendClientId");
    QTest::addColumn<QString>("token");

    // Data functions run after initTestCase, so the configuration is already loaded here.
    const QString token = m_configuration.value("twitch").toObject().value("secretKey").toString();
    QTest::newRow("no headers") << false << "";
    QTest::newRow("no client id") << false << token;
    // A valid client id with the token changed by a leading "x" must still be refused.
    QTest::newRow("wrong token") << true << "x" + token;
}

void TestServiceSim::helixRefusesWithoutCredentials()
{
    QFETCH(bool, sendClientId);
    QFETCH(QString, token);

    Headers headers;
    if (sendClientId)
        headers.append(
            {"client-id",
             m_configuration.value("twitch").toObject().value("clientId").toString().toUtf8()});
    if (!token.isEmpty())
        headers.append({"Authorization", "Bearer " + token.toUtf8()});
    const HttpAnswer answer =
        get(m_sim.environment("VANDREL_TWITCH_API_URL") + "/helix/search/channels?query=Vandrel_TV",
            headers);
    QCOMPARE(answer.status, 401);
}

void TestServiceSim::helixLeadsToBoxArtOfEachGame()
{
    // Both channel names are queried with casing that differs from their configured spelling, so
    // the search has to match case-insensitively.
    const QJsonObject twitch = m_configuration.value("twitch").toObject();
    const Headers headers = {
        {"client-id", twitch.value("clientId").toString().toUtf8()},
        {"Authorization", "Bearer " + twitch.value("secretKey").toString().toUtf8()}};
    const QString api = m_sim.environment("VANDREL_TWITCH_API_URL");

    QSet<QRgb> colours;
    for (const QString &channel : QStringList{"vandrel_tv", "VANDREL_PS4"}) {
        const HttpAnswer search = get(api + "/helix/search/channels?query=" + channel, headers);
        QCOMPARE(search.status, 200);
        const QJsonArray found = QJsonDocument::fromJson(search.body).object()["data"].toArray();
        QCOMPARE(found.size(), 1);
        const QJsonObject result = found.at(0).toObject();
        QCOMPARE(result.value("display_name").toString().toLower(), channel.toLower());
        QCOMPARE(result.value("is_live").toBool(), true);

        const HttpAnswer games =
            get(api + "/helix/games?id=" + result.value("game_id").toString(), headers);
        QCOMPARE(games.status, 200);
        QString boxArt = QJsonDocument::fromJson(games.body)
                             .object()["data"]
                             .toArray()
                             .at(0)["box_art_url"]
                             .toString();
        QVERIFY2(boxArt.endsWith("-{width}x{height}.jpg"), qPrintable(boxArt));
        // The URL template's size placeholders are filled in, and the picture must come back at
        // exactly that size.
        boxArt.replace("{width}", "150").replace("{height}", "200");

        const HttpAnswer picture = get(boxArt);
        QCOMPARE(picture.status, 200);
        const QImage image = QImage::fromData(picture.body);
        QCOMPARE(image.size(), QSize(150, 200));
        // One pixel per picture; two distinct colours show that the two channels' games have
        // different pictures.
        colours.insert(image.pixel(2, 100));
    }
    QCOMPARE(colours.size(), 2);
}

void TestServiceSim::helixAnswersManyAtOnce_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("answered"); // user_login or id of each entry, in order

    const QStringList six = {"vandrel_tv",  "vandrel_live", "vandrel_chat",
                             "vandrel_ps3", "vandrel_ps4",  "vandrel_ns"};
    QStringList hundred = six;
    // The six channels plus 94 fillers give exactly 100 logins, the most a request may carry.
    for (int i = hundred.size(); i < 100; ++i)
        hundred << QStringLiteral("someone_%1").arg(i);
    QTest::newRow("streams: one channel")
        << "streams?user_login=vandrel_ps3" << 200 << QStringList{"vandrel_ps3"};
    // Asks 97 logins starting from the fourth channel, then the first three, 100 in all; the
    // answer lists the six in channel order, not in the order they were asked.
    QTest::newRow("streams: all six of a hundred, in channel order")
        << "streams?" +
               repeatedParameter("user_login", QStringList(hundred.mid(3)) << six.mid(0, 3))
        << 200 << six;
    QTest::newRow("streams: each channel once, whatever its case")
        << "streams?user_login=Vandrel_NS&user_login=vandrel_ns&user_login=VANDREL_TV" << 200
        << QStringList{"vandrel_tv", "vandrel_ns"};
    QTest::newRow("streams: nobody live")
        << "streams?user_login=someone_else&user_login=0" << 200 << QStringList();
    // operator<< appends to hundred itself, so from here on it holds 101 entries, which the users
    // row below needs to exceed the limit.
    QTest::newRow("streams: more than a hundred")
        << "streams?" + repeatedParameter("user_login", hundred << "vandrel_tv") << 400
        << QStringList();
    QTest::newRow("games: one") << "games?id=50004" << 200 << QStringList{"50004"};
    // The unknown id is left out, and the known ones are answered in the order asked.
    QTest::newRow("games: every known one asked") << "games?id=50006&id=99999&id=50001&id=50007"
                                                  << 200 << QStringList{"50006", "50001", "50007"};
    QStringList ids;
    // 101 consecutive ids, one more than the limit, used by both the games row and the channels
    // row.
    for (int i = 0; i < 101; ++i)
        ids << QString::number(50001 + i);
    QTest::newRow("games: more than a hundred")
        << "games?" + repeatedParameter("id", ids) << 400 << QStringList();
    QTest::newRow("users: each known login once, whatever its case")
        << "users?login=Vandrel_NS&login=vandrel_ns&login=someone_else&login=VANDREL_TV" << 200
        << QStringList{"vandrel_tv", "vandrel_ns"};
    QTest::newRow("users: more than a hundred")
        << "users?" + repeatedParameter("login", hundred) << 400 << QStringList();
    // An unknown broadcaster id is left out; entries are checked by their broadcaster_login.
    QTest::newRow("channels: every known one asked")
        << "channels?broadcaster_id=51006&broadcaster_id=99999&broadcaster_id=51001" << 200
        << QStringList{"vandrel_tv", "vandrel_ns"};
    QTest::newRow("channels: more than a hundred")
        << "channels?" + repeatedParameter("broadcaster_id", ids) << 400 << QStringList();
}

void TestServiceSim::helixAnswersManyAtOnce()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    QFETCH(QStringList, answered);

    const HttpAnswer answer = get(m_sim.environment("VANDREL_TWITCH_API_URL") + "/helix/" + query,
                                  helixHeaders(m_configuration));
    QCOMPARE(answer.status, status);
    const QJsonObject document = QJsonDocument::fromJson(answer.body).object();
    // An error answer's body repeats its status in JSON; nothing else of it is checked.
    if (status != 200) {
        QCOMPARE(document.value("status").toInt(), status);
        return;
    }
    const bool streams = query.startsWith("streams");
    const bool channels = query.startsWith("channels");
    // Only the streams endpoint adds a pagination object.
    QCOMPARE(document.contains("pagination"), streams);
    // Each endpoint names its entries by a different field, and the expected lists use that field.
    const QString key = streams                     ? "user_login"
                        : channels                  ? "broadcaster_login"
                        : query.startsWith("users") ? "login"
                                                    : "id";
    QStringList found;
    for (const QJsonValue &value : document.value("data").toArray()) {
        const QJsonObject entry = value.toObject();
        found << entry.value(key).toString();
        // Games and users entries only add their key; streams and channels entries also have their
        // game checked against the games endpoint.
        if (!streams && !channels)
            continue;
        if (streams) {
            QCOMPARE(entry.value("user_name").toString().toLower(), found.last());
            QCOMPARE(entry.value("type").toString(), QStringLiteral("live"));
        }
        // The game a stream or channel names is the one the games endpoint knows by that id.
        const HttpAnswer game = get(m_sim.environment("VANDREL_TWITCH_API_URL") +
                                        "/helix/games?id=" + entry.value("game_id").toString(),
                                    helixHeaders(m_configuration));
        const QJsonObject gameDocument = QJsonDocument::fromJson(game.body).object();
        QCOMPARE(gameDocument["data"][0]["name"].toString(), entry.value("game_name").toString());
    }
    QCOMPARE(found, answered);
}

void TestServiceSim::advertisesPublicAddresses()
{
    SimProcess proxiedSim;
    // Public addresses are announced for each server and for the first control server, while the
    // servers themselves listen on ports of their own choosing.
    QVERIFY(proxiedSim.start({"--public-site", "127.0.0.1:1001", "--public-helix", "127.0.0.1:1002",
                              "--public-boxart", "127.0.0.1:1003", "--public-control",
                              "127.0.0.1:1010", "--upgrade-version", "0.9"}));
    QCOMPARE(proxiedSim.environment("VANDREL_SITE_URL"), QStringLiteral("https://127.0.0.1:1001"));
    QCOMPARE(proxiedSim.environment("VANDREL_TWITCH_API_URL"),
             QStringLiteral("https://127.0.0.1:1002"));
    QCOMPARE(proxiedSim.environment("VANDREL_TWITCH_WEB_URL"),
             QStringLiteral("https://127.0.0.1:1001/twitch"));

    // Where it really listens, as a proxy in front of it would be told.
    const auto listeningUrl = [&proxiedSim](const QString &server) {
        // The real port is taken from the log line "<server>: listening on port N".
        const QRegularExpression line(server + QStringLiteral(": listening on port (\\d+)"));
        return QStringLiteral("https://127.0.0.1:") + line.match(proxiedSim.log()).captured(1);
    };
    QVERIFY(m_tls.addCaCertificates(proxiedSim.environment("VANDREL_CA_CERTIFICATES")));
    const HttpAnswer page = get(listeningUrl("Site") + loginPath,
                                {{"Authorization", basicAuthorization("demo", "demo")}});
    QCOMPARE(page.status, 200);
    const QJsonObject configuration = clientConfiguration(page.body);
    const QJsonArray channels = configuration.value("channels").toArray();
    QCOMPARE(channels.size(), 6);
    // Control servers get consecutive public ports counting up from the one given, 1010 + i for
    // channel i.
    for (int i = 0; i < channels.size(); ++i)
        QCOMPARE(channels.at(i)["controlServer"].toString(),
                 QStringLiteral("127.0.0.1:%1").arg(1010 + i));
    QCOMPARE(configuration["upgradeVersion"]["downloadUrl"].toString(),
             QStringLiteral("https://127.0.0.1:1001/download"));

    const HttpAnswer games =
        get(listeningUrl("Helix") + "/helix/games?id=50001", helixHeaders(configuration));
    QCOMPARE(games.status, 200);
    const QJsonObject gamesDocument = QJsonDocument::fromJson(games.body).object();
    const QString boxArt = gamesDocument["data"][0]["box_art_url"].toString();
    QCOMPARE(boxArt, QStringLiteral("https://127.0.0.1:1003/boxart/50001-{width}x{height}.jpg"));
    // The box-art URL names the public address, so its host part is rewritten to where the server
    // really listens before fetching.
    const QString atServer = QString(boxArt)
                                 .replace("https://127.0.0.1:1003", listeningUrl("BoxArt"))
                                 .replace("{width}x{height}", "150x200");
    QCOMPARE(get(atServer).status, 200);
}

void TestServiceSim::rotatedGamesHaveBoxArtOfTheSizeSet()
{
    const QJsonObject twitch = m_configuredConfiguration.value("twitch").toObject();
    const Headers headers = {
        {"client-id", twitch.value("clientId").toString().toUtf8()},
        {"Authorization", "Bearer " + twitch.value("secretKey").toString().toUtf8()}};
    const QString api = m_configuredSim.environment("VANDREL_TWITCH_API_URL");

    QSet<QString> gameIds;
    // With --rotate-games, two searches for the same channel name two different games; each box
    // art comes back at the --boxart-size of 40x30, whatever size the URL asks for.
    for (int search = 0; search < 2; ++search) {
        const HttpAnswer found = get(api + "/helix/search/channels?query=Vandrel_TV", headers);
        QCOMPARE(found.status, 200);
        const QString gameId = QJsonDocument::fromJson(found.body)
                                   .object()["data"]
                                   .toArray()
                                   .at(0)["game_id"]
                                   .toString();
        gameIds.insert(gameId);
        const HttpAnswer games = get(api + "/helix/games?id=" + gameId, headers);
        QString boxArt = QJsonDocument::fromJson(games.body)
                             .object()["data"]
                             .toArray()
                             .at(0)["box_art_url"]
                             .toString();
        boxArt.replace("{width}", "150").replace("{height}", "200");
        const HttpAnswer picture = get(boxArt);
        QCOMPARE(picture.status, 200);
        QCOMPARE(QImage::fromData(picture.body).size(), QSize(40, 30));
    }
    // Each search names a game of its own.
    QCOMPARE(gameIds.size(), 2);
}

void TestServiceSim::sessionEnds_data()
{
    QTest::addColumn<QString>("simulator");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("disconnectLine");

    // Sessions on the default simulator are ended by a drop command, by SIGUSR1 or by a cut. A cut
    // closes the connection without sending a DISCONNECT line first.
    QTest::newRow("drop on standard input") << "default"
                                            << "drop Vandrel_live" << true;
    QTest::newRow("drop all on SIGUSR1") << "default"
                                         << "SIGUSR1" << true;
    QTest::newRow("cut on standard input") << "default"
                                           << "cut" << false;
    // The configured simulator ends the session on its own through --drop-after, so this row sends
    // no trigger.
    QTest::newRow("dropped after its time") << "configured"
                                            << "" << true;
}

void TestServiceSim::sessionEnds()
{
    QFETCH(QString, simulator);
    QFETCH(QString, trigger);
    QFETCH(bool, disconnectLine);

    const QJsonObject &configuration =
        simulator == "default" ? m_configuration : m_configuredConfiguration;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, controlPort(configuration, 1));
    QVERIFY(socket.waitForConnected(30000));
    // This CONNECT line is what logsNamesButNoPasswords later expects to find in the default
    // simulator's log.
    socket.write("CONNECT username=alice channel=Vandrel_live\n");
    QStringList lines;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    // Only complete lines are collected; a partial line stays buffered in the socket until its
    // newline arrives.
    connect(&socket, &QTcpSocket::readyRead, this, [&] {
        while (socket.canReadLine())
            lines << QString::fromUtf8(socket.readLine()).trimmed();
    });
    QTRY_COMPARE_WITH_TIMEOUT(lines.value(0), QStringLiteral("CONNECTED"), 30000);
    if (simulator == "default") {
        // The first KEEPALIVE is answered, and the connection must still be open, before the
        // trigger is sent.
        QTRY_VERIFY_WITH_TIMEOUT(lines.contains("KEEPALIVE"), 30000);
        socket.write("KEEPALIVE\n");
        QVERIFY(closed.isEmpty());
        if (trigger == "SIGUSR1")
            ::kill(static_cast<pid_t>(sim(simulator).process().processId()), SIGUSR1);
        else
            sim(simulator).process().write(trigger.toUtf8() + '\n');
    }
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 30000);
    // The last line tells whether the server said DISCONNECT before closing.
    QCOMPARE(lines.last() == "DISCONNECT", disconnectLine);
}

void TestServiceSim::keepAlive_data()
{
    QTest::addColumn<QString>("simulator");
    QTest::addColumn<QStringList>("answeredPaths");
    QTest::addColumn<QByteArray>("connectionHeader");

    // The default simulator answers only the first of two pipelined requests, with Connection:
    // close, and then closes; the tuned one answers both in order and keeps the connection open.
    QTest::newRow("one answer, then closed")
        << "default" << QStringList{"/first"} << QByteArray("close");
    QTest::newRow("keep-alive, delayed, in order")
        << "tuned" << QStringList{"/first", "/second"} << QByteArray("keep-alive");
}

void TestServiceSim::keepAlive()
{
    QFETCH(QString, simulator);
    QFETCH(QStringList, answeredPaths);
    QFETCH(QByteArray, connectionHeader);

    const ServerCounts before = counts(sim(simulator), "Site:");
    QSslSocket socket;
    socket.setSslConfiguration(m_tls);
    const QUrl site(sim(simulator).environment("VANDREL_SITE_URL"));
    // The port is taken from the advertised site URL; the raw socket uses the shared m_tls so the
    // simulator's certificate is trusted.
    socket.connectToHostEncrypted(site.host(), static_cast<quint16>(site.port()));
    QVERIFY2(socket.waitForEncrypted(30000), qPrintable(socket.errorString()));
    // Both requests at once, as a pipelining client would send them.
    socket.write("GET /first HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
                 "GET /second HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

    const auto answers = readAnswers(socket, 2);
    QCOMPARE(answers.size(), answeredPaths.size());
    for (int i = 0; i < answers.size(); ++i) {
        QVERIFY(answers.at(i).first.startsWith("HTTP/1.1 200 OK\r\n"));
        // Appending CRLF lets the last header be matched with the same "\r\nName: value\r\n"
        // pattern as the others.
        const QByteArray head = answers.at(i).first + "\r\n";
        QVERIFY2(head.contains("\r\nConnection: " + connectionHeader + "\r\n"), head.constData());
        QVERIFY(answers.at(i).second.contains("<p>" + answeredPaths.at(i).toUtf8() + "</p>"));
    }
    QCOMPARE(socket.state() == QAbstractSocket::ConnectedState, connectionHeader == "keep-alive");

    const ServerCounts after = counts(sim(simulator), "Site:");
    // Exactly one connection and one TLS handshake per test, and one counted request per answer.
    QCOMPARE(after.requests - before.requests, answeredPaths.size());
    QCOMPARE(after.connections - before.connections, 1);
    QCOMPARE(after.handshakes - before.handshakes, 1);
}

void TestServiceSim::delayHoldsAnswers()
{
    SimProcess slowSim;
    // A delay of an hour means the request can be counted as received without ever being answered
    // during the test.
    QVERIFY(slowSim.start({"--delay-ms", "3600000"}));
    QSslConfiguration tls = m_tls;
    QVERIFY(tls.addCaCertificates(slowSim.environment("VANDREL_CA_CERTIFICATES")));
    QNetworkRequest request{QUrl(slowSim.environment("VANDREL_SITE_URL") + "/page")};
    request.setSslConfiguration(tls);
    QNetworkReply *reply = m_network.get(request);
    // Each poll writes "counts" to the simulator and reads its newest counts line.
    QTRY_COMPARE_WITH_TIMEOUT(counts(slowSim, "Site:").requests, 1, 30000);
    QVERIFY2(!reply->isFinished(), "a request the simulator has received is not answered yet");
    reply->abort();
    reply->deleteLater();
}

void TestServiceSim::helixRateLimit()
{
    // Requests to three different endpoints share one budget of two.
    const Headers headers = helixHeaders(m_tunedConfiguration);
    const QString api = m_tunedSim.environment("VANDREL_TWITCH_API_URL");
    // Every endpoint draws on the same budget.
    const QStringList requests = {"/helix/streams?user_login=vandrel_tv&user_login=vandrel_ns",
                                  "/helix/games?id=50001&id=50002",
                                  "/helix/search/channels?query=Vandrel_TV"};

    const int requestsBefore = counts(m_tunedSim, "Helix:").requests;
    const qint64 startSeconds = QDateTime::currentSecsSinceEpoch();
    QList<int> statuses;
    HttpAnswer answer;
    for (int i = 0; i < requests.size(); ++i) {
        answer = get(api + requests.at(i), headers);
        statuses << answer.status;
        QCOMPARE(answer.headers.value("ratelimit-limit"), QByteArray("2"));
        // The limit is 2, so the remaining count goes 1, 0, 0 for the three requests, since qMax
        // stops it below zero.
        QCOMPARE(answer.headers.value("ratelimit-remaining").toInt(), qMax(0, 1 - i));
    }
    QCOMPARE(statuses, QList<int>({200, 200, 429}));
    // Shifted by the offset: a reset already past, as a clock running ahead sees it.
    const qint64 reset = answer.headers.value("ratelimit-reset").toLongLong() + 120;
    // Adding back the 120 seconds the tuned simulator subtracts, the reset must fall after the
    // start and at most 61 seconds past now.
    QVERIFY2(reset > startSeconds && reset <= QDateTime::currentSecsSinceEpoch() + 61,
             answer.headers.value("ratelimit-reset").constData());
    QCOMPARE(QJsonDocument::fromJson(answer.body).object().value("status").toInt(), 429);
    // The refused request is counted as well, three in all.
    QCOMPARE(counts(m_tunedSim, "Helix:").requests - requestsBefore, requests.size());
}

void TestServiceSim::logsNamesButNoPasswords()
{
    // By now the default simulator has logged the logins from initTestCase and login, and the
    // CONNECT line from sessionEnds.
    const QString log = m_sim.log();
    QVERIFY2(log.contains("login accepted for \"alice\""), qPrintable(log));
    QVERIFY(log.contains("login refused for \"carol\""));
    QVERIFY(log.contains("received \"CONNECT username=alice channel=Vandrel_live\""));
    // None of the passwords used by any login row, nor the Twitch secret key, may appear anywhere
    // in the log.
    for (const QString &secret : QStringList{"se:cret", "hunter2", "secret"})
        QVERIFY2(!log.contains(secret), qPrintable(secret));
    QVERIFY(!log.contains(m_configuration.value("twitch").toObject()["secretKey"].toString()));
}

void TestServiceSim::stopsCleanlyOnSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestServiceSim::stopsCleanlyOnSignal()
{
    QFETCH(int, signalNumber);

    SimProcess sim;
    const QString envFile = m_dir.filePath("stopping.env");
    // The CA file lives in the simulator's temporary state; both it and the env file must be gone
    // after a SIGTERM or SIGINT, and the exit must be normal with code 0.
    QVERIFY(sim.start({"--env-file", envFile}));
    const QString caFile = sim.environment("VANDREL_CA_CERTIFICATES");
    QVERIFY(QFile::exists(caFile));
    QVERIFY(QFile::exists(envFile));
    ::kill(static_cast<pid_t>(sim.process().processId()), signalNumber);
    QVERIFY(sim.process().waitForFinished(30000));
    QCOMPARE(sim.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.process().exitCode(), 0);
    QVERIFY2(!QFile::exists(caFile), "the temporary state directory is removed");
    QVERIFY2(!QFile::exists(envFile), "no stale addresses are left for scripts");
}

void TestServiceSim::demoClientNamesChannelAndStopsOnSigterm()
{
    QProcess client;
    client.start(QStringLiteral(DEMO_CLIENT_PATH), {"stream", "127.0.0.1", "Vandrel_chat"});
    QVERIFY(client.waitForStarted(30000));
    QByteArray output;
    // Output is gathered across polls, since the expected text may arrive split over several
    // reads.
    QTRY_VERIFY_WITH_TIMEOUT(
        (output += client.readAllStandardOutput()).contains("streaming Vandrel_chat"), 30000);
    client.terminate();
    QVERIFY(client.waitForFinished(30000));
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
}

HttpAnswer TestServiceSim::get(const QString &url, const Headers &headers)
{
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(m_tls);
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    QNetworkReply *reply = m_network.get(request);
    // The reply may already have finished, in which case the spy would never see the signal; the
    // wait is skipped then.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(60000);
    HttpAnswer answer;
    // Has no HTTP status, and so gives 0, when the request failed before any answer came back.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const auto &header : reply->rawHeaderPairs())
        answer.headers.insert(header.first.toLower(), header.second);
    // Only failures without any status are warned about, since answers such as 401 or 429 also set
    // error().
    if (reply->error() != QNetworkReply::NoError && answer.status == 0)
        qWarning() << url << reply->errorString();
    reply->deleteLater();
    return answer;
}

ServerCounts TestServiceSim::counts(SimProcess &sim, const QByteArray &server)
{
    static const QRegularExpression countsLine(QStringLiteral("^Counts:.*$"),
                                               QRegularExpression::MultilineOption);
    // Remembers how many counts lines exist before asking, so an older line cannot be taken for
    // this answer.
    const int linesBefore = sim.log().count(countsLine);
    QSignalSpy logged(&sim.process(), &QProcess::readyReadStandardError);
    sim.process().write("counts\n");
    QDeadlineTimer deadline(30000);
    // Waits until a new counts line appears or 30 s pass, then uses the newest one in the log.
    while (sim.log().count(countsLine) == linesBefore && !deadline.hasExpired())
        logged.wait(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    QString last;
    QRegularExpressionMatchIterator lines = countsLine.globalMatch(sim.log());
    while (lines.hasNext())
        last = lines.next().captured(0);
    // The server label is escaped and matched in the form "<label> requests N connections N
    // handshakes N".
    const QRegularExpression serverCounts(QRegularExpression::escape(QString::fromUtf8(server)) +
                                          QStringLiteral(" requests (\\d+) connections (\\d+) "
                                                         "handshakes (\\d+)"));
    const QRegularExpressionMatch match = serverCounts.match(last);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
}

quint16 TestServiceSim::controlPort(const QJsonObject &configuration, int channel) const
{
    // Takes the part after the first ':' of "host:port"; a missing channel or port gives 0.
    return configuration.value("channels")[channel]
        .toObject()
        .value("controlServer")
        .toString()
        .section(':', 1)
        .toUShort();
}

QTEST_MAIN(TestServiceSim)
#include "tst_servicesim.moc"
