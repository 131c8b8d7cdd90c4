/*
 * Tests ClientConfig's built-in defaults, and how a second applyJson over an earlier configuration
 * keeps, replaces or clears each field. It also tests how channel entries of the wrong type are
 * read, and that reads at an index outside the channel table give empty values. Expected warnings
 * are captured with LogCapture and compared in full, so extra messages fail too.
 */
#include "launcher/clientconfig.h"
#include "logcapture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestClientConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void applyJson_data();
    void applyJson();
    void channelFields_data();
    void channelFields();
    void readsOutsideTable_data();
    void readsOutsideTable();
};

namespace
{

const QStringList defaultNames{"Vandrel_TV",  "Vandrel_live", "Vandrel_chat",
                               "Vandrel_ps3", "Vandrel_ps4",  "Vandrel_ns"};

QJsonObject parse(const QByteArray &json)
{
    // qFatal aborts the whole run, since bad JSON in a table is an error in the test rather than
    // in ClientConfig.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in test table: %s", qPrintable(error.errorString()));
    return document.object();
}

QByteArray channelsJson(const QStringList &names)
{
    // For the names "a" and "b", this builds {"channels": [{"twitchName": "a"}, {"twitchName":
    // "b"}]}.
    QByteArrayList channels;
    for (const QString &name : names)
        channels.append(R"({"twitchName": ")" + name.toUtf8() + R"("})");
    return R"({"channels": [)" + channels.join(", ") + "]}";
}

QStringList channelNames(const ClientConfig &config)
{
    QStringList names;
    // Reads only indices below channelCount, so the list has exactly as many names as the config
    // reports channels.
    for (int i = 0; i < config.channelCount(); ++i)
        names.append(config.channelName(i));
    return names;
}

} // namespace

void TestClientConfig::defaults()
{
    const ClientConfig config;
    QCOMPARE(channelNames(config), defaultNames);
    // Six is the size of the default channel table, so every default channel has neither server
    // nor arguments.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(config.channelControlServer(i), QString());
        QCOMPARE(config.channelArguments(i), QStringList());
    }
    // The default moonlight path is the bare program name.
    QCOMPARE(config.moonlightPath(), QStringLiteral("moonlight"));
    QCOMPARE(config.clientId(), QString());
    QCOMPARE(config.secretKey(), QString());
    QCOMPARE(config.latestVersion(), QString());
    QCOMPARE(config.downloadUrl(), QString());
}

// Every row starts from a configuration received earlier, so that a missing key shows
// whether it keeps the earlier values.
void TestClientConfig::applyJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<QString>("secretKey");
    QTest::addColumn<QString>("latestVersion");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("warning");

    // These lists are one short of and one past the six channels expected, to bring out the count
    // warning.
    const QStringList five = defaultNames.mid(0, 5);
    const QStringList seven = defaultNames + QStringList{"Vandrel_extra"};

    // The columns after json are the values expected after the second applyJson. An empty warning
    // means no log message at all.
    QTest::newRow("no keys keeps everything") << QByteArray("{}") << "old-id"
                                              << "old-key"
                                              << "0.6"
                                              << "https://old.example" << defaultNames << "";
    QTest::newRow("full configuration")
        << QByteArray(R"({"twitch": {"clientId": "id", "secretKey": "key"},)"
                      R"( "upgradeVersion": {"latestVersion": "0.8",)"
                      R"( "downloadUrl": "https://dl.example/0.8"},)"
                      R"( "channels": [{"twitchName": "a"}, {"twitchName": "b"},)"
                      R"( {"twitchName": "c"}, {"twitchName": "d"}, {"twitchName": "e"},)"
                      R"( {"twitchName": "f"}], "motd": "ignored"})")
        << "id"
        << "key"
        << "0.8"
        << "https://dl.example/0.8" << QStringList{"a", "b", "c", "d", "e", "f"} << "";
    // A twitch object replaces both members, so the missing secretKey becomes empty rather than
    // keeping "old-key".
    QTest::newRow("twitch with only clientId")
        << QByteArray(R"({"twitch": {"clientId": "id"}})") << "id"
        << ""
        << "0.6"
        << "https://old.example" << defaultNames << "";
    // A twitch value that is not an object still clears both members.
    QTest::newRow("twitch not an object") << QByteArray(R"({"twitch": "id"})") << ""
                                          << ""
                                          << "0.6"
                                          << "https://old.example" << defaultNames << "";
    QTest::newRow("twitch members not strings")
        << QByteArray(R"({"twitch": {"clientId": 1, "secretKey": null}})") << ""
        << ""
        << "0.6"
        << "https://old.example" << defaultNames << "";
    // upgradeVersion behaves the same way: the missing downloadUrl is emptied while latestVersion
    // is replaced.
    QTest::newRow("upgradeVersion without downloadUrl")
        << QByteArray(R"({"upgradeVersion": {"latestVersion": "0.8"}})") << "old-id"
        << "old-key"
        << "0.8"
        << "" << defaultNames << "";
    QTest::newRow("version keys at top level are ignored")
        << QByteArray(R"({"latestVersion": "0.9", "downloadUrl": "https://x.example"})") << "old-id"
        << "old-key"
        << "0.6"
        << "https://old.example" << defaultNames << "";
    // A channel count other than six is kept as given, but logged as one warning.
    QTest::newRow("five channels")
        << channelsJson(five) << "old-id"
        << "old-key"
        << "0.6"
        << "https://old.example" << five << "Warning! Got 5 channels, expected 6";
    QTest::newRow("seven channels")
        << channelsJson(seven) << "old-id"
        << "old-key"
        << "0.6"
        << "https://old.example" << seven << "Warning! Got 7 channels, expected 6";
    QTest::newRow("empty channel array")
        << QByteArray(R"({"channels": []})") << "old-id"
        << "old-key"
        << "0.6"
        << "https://old.example" << QStringList() << "Warning! Got 0 channels, expected 6";
    // A channels value that is not an array counts as an empty table and draws the same warning as
    // zero channels.
    QTest::newRow("channels not an array")
        << QByteArray(R"({"channels": {"twitchName": "a"}})") << "old-id"
        << "old-key"
        << "0.6"
        << "https://old.example" << QStringList() << "Warning! Got 0 channels, expected 6";
    // Entries that are not objects, or that lack a string twitchName, keep their place with an
    // empty name. The six entries give no warning.
    QTest::newRow("channel that is not an object")
        << QByteArray(R"({"channels": [{"twitchName": "a"}, 2, {"twitchName": "c"}, {},)"
                      R"( {"twitchName": 5}, {"twitchName": "f"}]})")
        << "old-id"
        << "old-key"
        << "0.6"
        << "https://old.example" << QStringList{"a", "", "c", "", "", "f"} << "";
}

void TestClientConfig::applyJson()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, clientId);
    QFETCH(QString, secretKey);
    QFETCH(QString, latestVersion);
    QFETCH(QString, downloadUrl);
    QFETCH(QStringList, names);
    QFETCH(QString, warning);

    ClientConfig config;
    // Set before both applies and checked at the end, which shows that no row's JSON changes the
    // moonlight path.
    config.setMoonlightPath(QStringLiteral("/opt/moonlight/bin/moonlight"));
    config.applyJson(parse(R"({"twitch": {"clientId": "old-id", "secretKey": "old-key"},)"
                           R"( "upgradeVersion": {"latestVersion": "0.6",)"
                           R"( "downloadUrl": "https://old.example"}})"));

    // Created after the first applyJson, so only the second apply's messages are captured.
    LogCapture log;
    config.applyJson(parse(json));

    QCOMPARE(config.clientId(), clientId);
    QCOMPARE(config.secretKey(), secretKey);
    QCOMPARE(config.latestVersion(), latestVersion);
    QCOMPARE(config.downloadUrl(), downloadUrl);
    QCOMPARE(channelNames(config), names);
    QCOMPARE(config.moonlightPath(), QStringLiteral("/opt/moonlight/bin/moonlight"));
    // Comparing the whole list requires exactly one message when a warning is expected and none
    // otherwise.
    QCOMPARE(log.texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
    if (!warning.isEmpty())
        QCOMPARE(log.lines().constFirst().type, QtWarningMsg);
}

void TestClientConfig::channelFields_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("controlServer");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("all fields")
        << QByteArray(R"({"twitchName": "a", "controlServer": "10.0.0.1:5000",)"
                      R"( "moonlightArguments": ["stream", "10.0.0.1", "--fps", "60"]})")
        << "10.0.0.1:5000" << QStringList{"stream", "10.0.0.1", "--fps", "60"};
    QTest::newRow("no arguments key")
        << QByteArray(R"({"controlServer": "10.0.0.1:5000"})") << "10.0.0.1:5000" << QStringList();
    // Non-string elements become empty strings in place, so four elements give four arguments.
    QTest::newRow("argument that is not a string")
        << QByteArray(R"({"moonlightArguments": ["stream", 60, null, "app"]})") << ""
        << QStringList{"stream", "", "", "app"};
    QTest::newRow("arguments not an array")
        << QByteArray(R"({"moonlightArguments": "stream host"})") << "" << QStringList();
    QTest::newRow("server not a string")
        << QByteArray(R"({"controlServer": ["10.0.0.1", 5000]})") << "" << QStringList();
}

void TestClientConfig::channelFields()
{
    QFETCH(QByteArray, channel);
    QFETCH(QString, controlServer);
    QFETCH(QStringList, arguments);

    ClientConfig config;
    // The tested entry sits at index 1 after a plain one; the checks on index 0 show that its
    // fields do not leak into its neighbour.
    config.applyJson(parse(R"({"channels": [{"twitchName": "first"}, )" + channel + "]}"));

    QCOMPARE(config.channelControlServer(1), controlServer);
    QCOMPARE(config.channelArguments(1), arguments);
    QCOMPARE(config.channelControlServer(0), QString());
    QCOMPARE(config.channelArguments(0), QStringList());
}

void TestClientConfig::readsOutsideTable_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("gameNo");

    // The rows cover a negative index, the first index past a full table, indices past a short
    // table, an empty table and a very large index.
    QTest::newRow("-1 of six") << 6 << -1;
    QTest::newRow("6 of six") << 6 << 6;
    QTest::newRow("3 of three") << 3 << 3;
    QTest::newRow("5 of three") << 3 << 5;
    QTest::newRow("0 of none") << 0 << 0;
    QTest::newRow("far beyond") << 6 << 1000000;
}

void TestClientConfig::readsOutsideTable()
{
    QFETCH(int, channels);
    QFETCH(int, gameNo);

    const QByteArray channel =
        R"({"twitchName": "name", "controlServer": "10.0.0.1:5000", "moonlightArguments": ["x"]})";
    QByteArrayList table;
    for (int i = 0; i < channels; ++i)
        table.append(channel);
    ClientConfig config;
    config.applyJson(parse(R"({"channels": [)" + table.join(", ") + "]}"));

    // All three reads must give empty values at an index outside the table.
    QCOMPARE(config.channelName(gameNo), QString());
    QCOMPARE(config.channelControlServer(gameNo), QString());
    QCOMPARE(config.channelArguments(gameNo), QStringList());
    // The last valid index still reads its entry, so the empty results come from the bounds and
    // not from a table that failed to parse.
    if (channels > 0)
        QCOMPARE(config.channelName(channels - 1), QStringLiteral("name"));
}

// Runs the test slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestClientConfig)
#include "tst_clientconfig.moc"
