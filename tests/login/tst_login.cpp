/*
 * Tests for the launcher's login: each test builds a launcher (Vandrel) against a loopback HTTPS
 * test server, an in-memory credential store and a temporary home, then checks its signals, the
 * request the server received, the saved settings file, the store's entries and the captured log.
 * init points the VANDREL_SITE_URL environment variable at the test server before any launcher
 * exists, and tests that need another address set it again before constructing theirs. A launcher
 * built while the settings name a saved user and the store holds that user's password starts
 * logging in by itself, so some tests never call tryLogin. cleanup fails the test if any password
 * from passwordsUsed appears in any captured log line.
 */
#include "heldcredentialstore.h"
#include "launcher/credentialstore.h"
#include "launcher/keychaincredentialstore.h"
#include "launcher/sitelogin.h"
#include "launcher/vandrel.h"
#include "logcapture.h"
#include "testclock.h"
#include "testenvironment.h"
#include "testhttpsserver.h"
#include "testservicesite.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace
{

// Request target the launcher must GET; autoLoginOutcome's handler answers any other target with a
// valid configuration page, so a followed redirect would succeed.
const QByteArray loginPath = "/wp-json/wp/v2/pages/9240";
// Download address placed in generated configurations; configurationEnvelope expects it back
// unchanged in the updateRequired arguments.
const QString updateUrl = QStringLiteral("https://dl.example/get?v=0.8&os=win");
// Upper bound in milliseconds for every wait on a login outcome or on the event loop ending; a
// passing run returns as soon as the awaited signal arrives.
const int outcomeTimeout = 30000;
// Value of the problem column meaning that no loginProblem signal is expected; a real problem code
// is compared as a one-element list.
const int noProblem = -1;

// Every password a test sends; none may ever show up in a log line.
const QStringList passwordsUsed = {QStringLiteral("Tr0ub4dor&3"), QStringLiteral("pa:ss:word"),
                                   QStringLiteral("50%2off%1"), QStringLiteral("pässwörd")};
// Taken from passwordsUsed so that cleanup's log scan also covers the password most tests send.
const QString password = passwordsUsed.first();

// Expected Authorization header: "user:password" encoded as UTF-8 and then base64. Colons inside
// the password are kept as they are, because Basic authentication splits only at the first colon.
QByteArray basicAuthorization(const QString &username, const QString &password)
{
    return "Basic " + (username + QLatin1Char(':') + password).toUtf8().toBase64();
}

// Builds the compact JSON {"upgradeVersion":{"latestVersion":…,"downloadUrl":…}} and
// base64-encodes it. The result can contain '/' and '+', which the escaped-slash case in
// configurationEnvelope depends on.
QByteArray encodedConfig(const QString &latestVersion, const QString &downloadUrl)
{
    const QJsonObject upgrade{{"latestVersion", latestVersion}, {"downloadUrl", downloadUrl}};
    return QJsonDocument(QJsonObject{{"upgradeVersion", upgrade}})
        .toJson(QJsonDocument::Compact)
        .toBase64();
}

// The page as WordPress renders it: HTML inside a JSON string, slashes escaped.
QByteArray page(const QByteArray &payload)
{
    // The payload is inserted raw between the marker and an escaped closing tag. This is safe for
    // base64 input, which never holds a quote or backslash that would break the JSON string.
    return "{\"content\":{\"rendered\":\"<p>Client-config:" + payload + "<\\/p>\\n\"}}";
}

// QSignalSpy is itself a list of argument lists; returning it as that type lets QCOMPARE match it
// against a literal list.
QList<QList<QVariant>> emissions(const QSignalSpy &spy)
{
    return spy;
}

// Keeps only the first argument (the problem code) of each loginProblem emission and drops the
// second.
QList<int> problemsOf(const QSignalSpy &spy)
{
    QList<int> problems;
    for (const QList<QVariant> &emission : spy)
        problems.append(emission.first().toInt());
    return problems;
}

// A missing or unreadable file and unparsable contents all yield an empty object, so in those
// cases value("savedUsername") reads as an empty string.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Watches one launcher's login outcome and the order of its signals.
class LoginWatcher
{
public:
    // The spies and the connected lambdas see only signals emitted after construction, so tests
    // build the watcher right after the launcher and before the event loop runs. The launcher is
    // the lambdas' context object, so they disconnect when it is destroyed.
    explicit LoginWatcher(Vandrel &vandrel)
        : succeeded(&vandrel, &Vandrel::loginSuccessful), failed(&vandrel, &Vandrel::loginFailed),
          updates(&vandrel, &Vandrel::updateRequired)
    {
        QObject::connect(&vandrel, &Vandrel::updateRequired, &vandrel,
                         [this] { order << QStringLiteral("updateRequired"); });
        QObject::connect(&vandrel, &Vandrel::loginSuccessful, &vandrel,
                         [this] { order << QStringLiteral("loginSuccessful"); });
        QObject::connect(&vandrel, &Vandrel::loginFailed, &vandrel,
                         [this] { order << QStringLiteral("loginFailed"); });
    }

    // Spins the event loop until either a success or a failure has been recorded, and returns
    // false after outcomeTimeout. It does not wait for updateRequired, which in the tested orders
    // arrives before success.
    bool waitForOutcome()
    {
        return QTest::qWaitFor([this] { return !succeeded.isEmpty() || !failed.isEmpty(); },
                               outcomeTimeout);
    }

    QSignalSpy succeeded;
    QSignalSpy failed;
    QSignalSpy updates;
    // Signal names in arrival order, used to check that updateRequired precedes loginSuccessful
    // and that no extra signal fires.
    QStringList order;
};

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // URLs handed to the desktop service during quitUpdate, in order.
    QList<QUrl> opened;

public slots:
    // Registered through QDesktopServices::setUrlHandler under the slot name "open", so it must
    // stay a slot taking a const QUrl &.
    void open(const QUrl &url) { opened.append(url); }
};

// Every scheme redirected to the recorder while quitUpdate runs, including file and javascript, so
// an address the launcher should refuse would still be caught if it were opened.
const QStringList recordedSchemes = {"https", "http", "file", "javascript"};

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void autoLoginOutcome_data();
    void autoLoginOutcome();
    void loginWithoutAnswerKeepsSavedLogin();
    void credentialsSentAndSaved_data();
    void credentialsSentAndSaved();
    void loginRefusedWithoutSending_data();
    void loginRefusedWithoutSending();
    void configurationEnvelope_data();
    void configurationEnvelope();
    void versionCheck_data();
    void versionCheck();
    void quitUpdate_data();
    void quitUpdate();
    void savedLoginInRealCredentialStore();
    void loginByHandWhileSavedPasswordIsRead();
    void quitWhileLoginRuns();

private:
    void serve(int status, const QByteArray &body);
    void seedSavedLogin(const QString &username, const QString &password);
    std::unique_ptr<Vandrel> loggedInLauncher(const QByteArray &body);
    bool hasLine(QtMsgType type, const QString &text) const;

    // Recreated for every test function by init and released by cleanup; the store is shared
    // because each launcher takes it by shared pointer.
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<TestHttpsServer> m_site;
    std::shared_ptr<MemoryCredentialStore> m_store;
    std::unique_ptr<LogCapture> m_log;
};

// The server must be started before its baseUrl is read for the environment variable; trusting the
// test CA lets the launcher accept the server's certificate.
void TestLogin::init()
{
    m_home = std::make_unique<TemporaryHome>();
    m_store = std::make_shared<MemoryCredentialStore>();
    m_site = std::make_unique<TestHttpsServer>();
    QVERIFY(m_site->start());
    TestEnvironment::trustTestCa();
    qputenv("VANDREL_SITE_URL", m_site->baseUrl().toUtf8());
    m_log = std::make_unique<LogCapture>();
}

void TestLogin::cleanup()
{
    // QVERIFY2 here fails the test that just ran. Every password in the list is checked even when
    // the test never sent it.
    for (const QString &secret : passwordsUsed)
        QVERIFY2(!m_log->anyContains(secret), "a password was written to the log");
    m_log.reset();
    m_site.reset();
    m_store.reset();
    m_home.reset();
}

// Replaces any earlier handler; every request gets the same status and body whatever its path.
void TestLogin::serve(int status, const QByteArray &body)
{
    m_site->setHandler([status, body](const TestHttpsServer::Request &) {
        TestHttpsServer::Response response;
        response.status = status;
        response.body = body;
        return response;
    });
}

// Writes a settings file holding only savedUsername, and stores the password under that name. This
// is the state in which a new launcher logs in by itself. The .vandrel directory is created first
// because QFile does not create parent directories.
void TestLogin::seedSavedLogin(const QString &username, const QString &password)
{
    QDir(m_home->path()).mkpath(".vandrel");
    QFile file(m_home->settingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"savedUsername", username}}).toJson());
    m_store->writePassword(username, password);
}

// Returns nullptr if no loginSuccessful arrives within outcomeTimeout, so callers must check it. A
// successful login also writes the settings file.
std::unique_ptr<Vandrel> TestLogin::loggedInLauncher(const QByteArray &body)
{
    serve(200, body);
    auto vandrel = std::make_unique<Vandrel>(m_store);
    QSignalSpy succeeded(vandrel.get(), &Vandrel::loginSuccessful);
    vandrel->tryLogin("alice", password);
    if (!succeeded.wait(outcomeTimeout))
        return nullptr;
    return vandrel;
}

// Matches the message type and the whole text exactly, unlike LogCapture::anyContains, which
// matches substrings.
bool TestLogin::hasLine(QtMsgType type, const QString &text) const
{
    const QList<LogCapture::Line> lines = m_log->lines();
    return std::any_of(lines.cbegin(), lines.cend(), [&](const LogCapture::Line &line) {
        return line.type == type && line.text == text;
    });
}

// Only 401 and 403 count as a refusal of the credentials and clear the saved login. Every other
// failure keeps both the settings file and the store entry. On a TLS failure the warning reports
// status 0.
void TestLogin::autoLoginOutcome_data()
{
    QTest::addColumn<bool>("untrustedCertificate");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("keepsSavedLogin");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("warning");

    // The offered version 0.7 does not trigger an update (see versionCheck), so success is the
    // only signal.
    QTest::newRow("200 with configuration") << false << 200 << page(encodedConfig("0.7", updateUrl))
                                            << true << true << noProblem << QString();
    // Success is still reported when the page lacks the marker, together with a NoConfiguration
    // problem and a warning.
    QTest::newRow("200 without configuration")
        << false << 200 << QByteArray("<p>Welcome back</p>") << true << true
        << int(LoginProblem::NoConfiguration) << "No valid configuration got from Wordpress";
    // Only a refusal of the credentials forgets them.
    QTest::newRow("401") << false << 401 << QByteArray() << false << false
                         << int(LoginProblem::WrongCredentials)
                         << "Login failed, Wordpress status code was 401";
    QTest::newRow("403") << false << 403 << QByteArray() << false << false
                         << int(LoginProblem::WrongCredentials)
                         << "Login failed, Wordpress status code was 403";
    // An outage, a captive portal or an intercepted connection keeps the saved login for
    // the next start.
    QTest::newRow("500") << false << 500 << QByteArray() << false << true
                         << int(LoginProblem::SiteError)
                         << "Login failed, Wordpress status code was 500";
    QTest::newRow("503") << false << 503 << QByteArray("<h1>Down for maintenance</h1>") << false
                         << true << int(LoginProblem::SiteError)
                         << "Login failed, Wordpress status code was 503";
    // The Location header points at a path the handler would answer with a valid page. The single
    // request checked below shows the redirect is not followed.
    QTest::newRow("302 to a page that would accept")
        << false << 302 << QByteArray() << false << true << int(LoginProblem::SiteError)
        << "Login failed, Wordpress status code was 302";
    QTest::newRow("TLS failure") << true << 200 << page(encodedConfig("0.7", updateUrl)) << false
                                 << true << int(LoginProblem::UntrustedSite)
                                 << "Login failed, Wordpress status code was 0";
}

void TestLogin::autoLoginOutcome()
{
    QFETCH(bool, untrustedCertificate);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeds);
    QFETCH(bool, keepsSavedLogin);
    QFETCH(int, problem);
    QFETCH(QString, warning);

    // Built for every row but started only for the TLS row, where its certificate is not signed by
    // the trusted test CA.
    TestHttpsServer untrusted(TestHttpsServer::Certificate::Untrusted);
    TestHttpsServer &site = untrustedCertificate ? untrusted : *m_site;
    if (untrustedCertificate)
        QVERIFY(untrusted.start());
    qputenv("VANDREL_SITE_URL", site.baseUrl().toUtf8());
    const QString elsewhere = site.baseUrl() + "/accepting-page";
    site.setHandler([&](const TestHttpsServer::Request &request) {
        TestHttpsServer::Response response;
        if (request.target != loginPath) {
            response.body = page(encodedConfig("0.7", updateUrl));
            return response;
        }
        response.status = status;
        response.body = body;
        if (status == 302)
            response.headers.insert("Location", elsewhere.toUtf8());
        return response;
    });
    seedSavedLogin("alice", password);
    // Snapshot taken before the launcher exists, so a failed login that keeps the saved login can
    // be shown to leave the file unchanged.
    const QJsonObject before = readJson(m_home->settingsFilePath());

    // No tryLogin call; the saved login seeded above makes the launcher start by itself.
    Vandrel vandrel(m_store);
    LoginWatcher watcher(vandrel);
    QSignalSpy problems(&vandrel, &Vandrel::loginProblem);
    QVERIFY(watcher.waitForOutcome());

    // Over an untrusted connection nothing is sent, the credentials least of all.
    QCOMPARE(site.requests().size(), untrustedCertificate ? 0 : 1);
    if (!untrustedCertificate) {
        const TestHttpsServer::Request request = site.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, loginPath);
        QCOMPARE(request.headers.value("authorization"), basicAuthorization("alice", password));
    }

    // Both success and failure carry the user name and password they were attempted with.
    const QList<QVariant> expectedArguments{"alice", password};
    QCOMPARE(emissions(succeeds ? watcher.succeeded : watcher.failed),
             QList<QList<QVariant>>{expectedArguments});
    // Exactly one of the three watched signals fired, so a failure also emits no updateRequired.
    QCOMPARE(watcher.order.size(), 1);
    QCOMPARE(problemsOf(problems), problem == noProblem ? QList<int>() : QList<int>{problem});
    QVERIFY(hasLine(QtDebugMsg, "Trying to login as \"alice\""));
    if (!warning.isEmpty())
        QVERIFY(hasLine(QtWarningMsg, warning));

    const QJsonObject saved = readJson(m_home->settingsFilePath());
    // After a success the file may be rewritten, so only the failing rows require it to match the
    // snapshot exactly.
    if (keepsSavedLogin && !succeeds)
        QCOMPARE(saved, before);
    QCOMPARE(saved.value("savedUsername").toString(), keepsSavedLogin ? "alice" : "");
    // A refusal must leave the store empty, not merely drop the settings entry.
    const QHash<QString, QString> expectedStore =
        keepsSavedLogin ? QHash<QString, QString>{{"alice", password}} : QHash<QString, QString>{};
    QCOMPARE(m_store->entries(), expectedStore);
}

// The listener accepts TCP connections but never answers or completes a TLS handshake, so only the
// launcher's transfer timeout can end the attempt. That timeout runs on TestClock rather than real
// time.
void TestLogin::loginWithoutAnswerKeepsSavedLogin()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    qputenv("VANDREL_SITE_URL",
            QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort()).toUtf8());
    seedSavedLogin("alice", password);
    const QJsonObject before = readJson(m_home->settingsFilePath());

    TestClock clock;
    Vandrel vandrel(m_store, clock);
    LoginWatcher watcher(vandrel);
    QSignalSpy problems(&vandrel, &Vandrel::loginProblem);
    // The site takes the connection and never says a word.
    QTRY_VERIFY(closed.hasPendingConnections());
    // Advances by exactly the default transfer timeout; the outcome is SiteUnreachable with status
    // 0, and the saved login is kept.
    clock.advance(SiteLogin::defaultTransferTimeoutMs);
    QVERIFY(watcher.waitForOutcome());

    QCOMPARE(emissions(watcher.failed), (QList<QList<QVariant>>{{"alice", password}}));
    QVERIFY(watcher.succeeded.isEmpty());
    QCOMPARE(problemsOf(problems), QList<int>{LoginProblem::SiteUnreachable});
    QVERIFY(hasLine(QtWarningMsg, "Login failed, Wordpress status code was 0"));
    QCOMPARE(readJson(m_home->settingsFilePath()), before);
    QCOMPARE(m_store->entries(), (QHash<QString, QString>{{"alice", password}}));
}

// Every password comes from passwordsUsed so that cleanup checks the log for it. The rows cover
// colons, percent placeholders in both fields, and non-ASCII text, which goes into the header as
// UTF-8 before base64.
void TestLogin::credentialsSentAndSaved_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");

    QTest::newRow("plain") << "alice" << password;
    QTest::newRow("colons in the password") << "alice" << passwordsUsed.at(1);
    QTest::newRow("placeholders in both") << "me%2" << passwordsUsed.at(2);
    QTest::newRow("non-ASCII") << "jörg" << passwordsUsed.at(3);
}

void TestLogin::credentialsSentAndSaved()
{
    QFETCH(QString, username);
    QFETCH(QString, password);

    // The payload is a base64 empty JSON object, so login succeeds without an update offer.
    serve(200, page(QJsonDocument(QJsonObject()).toJson().toBase64()));
    Vandrel vandrel(m_store);
    LoginWatcher watcher(vandrel);
    vandrel.tryLogin(username, password);
    QVERIFY(watcher.waitForOutcome());

    QCOMPARE(m_site->requests().size(), 1);
    QCOMPARE(m_site->requests().first().headers.value("authorization"),
             basicAuthorization(username, password));
    QCOMPARE(emissions(watcher.succeeded), (QList<QList<QVariant>>{{username, password}}));
    QCOMPARE(readJson(m_home->settingsFilePath()).value("savedUsername").toString(), username);
    QCOMPARE(m_store->entries(), (QHash<QString, QString>{{username, password}}));
}

// Empty credentials fail with MissingCredentials and no warning; a non-https site address fails
// with SiteUnreachable and logs a warning. In every row nothing is sent and nothing is saved.
void TestLogin::loginRefusedWithoutSending_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<int>("problem");

    QTest::newRow("empty password")
        << "https"
        << "alice" << QString() << false << int(LoginProblem::MissingCredentials);
    QTest::newRow("empty user name")
        << "https" << QString() << password << false << int(LoginProblem::MissingCredentials);
    QTest::newRow("http site") << "http"
                               << "alice" << password << true << int(LoginProblem::SiteUnreachable);
    QTest::newRow("ftp site") << "ftp"
                              << "alice" << password << true << int(LoginProblem::SiteUnreachable);
}

void TestLogin::loginRefusedWithoutSending()
{
    QFETCH(QString, scheme);
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, warns);
    QFETCH(int, problem);

    // Counts any connection attempt to the port the site address names; only the scheme varies
    // between rows.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
    QSignalSpy connections(&listener, &QTcpServer::newConnection);
    qputenv("VANDREL_SITE_URL",
            QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(listener.serverPort()).toUtf8());

    Vandrel vandrel(m_store);
    LoginWatcher watcher(vandrel);
    QSignalSpy problems(&vandrel, &Vandrel::loginProblem);
    // The outcome is checked without running the event loop, so these failures must be emitted
    // before tryLogin returns.
    vandrel.tryLogin(username, password);

    QCOMPARE(emissions(watcher.failed), (QList<QList<QVariant>>{{username, password}}));
    // loginProblem carries a second argument, which is empty for these problems.
    QCOMPARE(emissions(problems), (QList<QList<QVariant>>{{problem, QString()}}));
    QVERIFY(!vandrel.loginBusy());
    QVERIFY(hasLine(QtDebugMsg, QStringLiteral("Trying to login as \"%1\"").arg(username)));
    QCOMPARE(m_log->anyContains("Login not sent, the site address is not https"), warns);
    // Refused before anything could send: no network access manager was ever made.
    QVERIFY(vandrel.findChildren<QNetworkAccessManager *>().isEmpty());
    // Lets any queued work run before counting connections, and shows no second failure follows.
    QCoreApplication::processEvents();
    QCOMPARE(connections.count(), 0);
    QCOMPARE(watcher.failed.size(), 1);
    // No settings file is created at all, and the store gets no entry.
    QVERIFY(!QFile::exists(m_home->settingsFilePath()));
    QVERIFY(m_store->entries().isEmpty());
}

// configurationFound follows the debug line "Configuration got from Wordpress": a marker with a
// non-empty payload counts as found even when the payload does not decode, but then yields no
// update. An empty envelope is skipped in favour of a later one, and only the first full one
// counts. The marker match is case-sensitive.
void TestLogin::configurationEnvelope_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("configurationFound");
    QTest::addColumn<QStringList>("signalOrder");
    QTest::addColumn<QString>("offeredVersion");

    const QStringList updateThenSuccess{"updateRequired", "loginSuccessful"};
    const QStringList successOnly{"loginSuccessful"};
    const QByteArray payload = encodedConfig("0.8", updateUrl);
    QByteArray mangled;
    // Splits the payload into 20-byte chunks, each followed by CRLF; for example, a 50-byte
    // payload becomes chunks of 20, 20 and 10 bytes. Slashes are then escaped as in JSON.
    for (int i = 0; i < payload.size(); i += 20)
        mangled += payload.mid(i, 20) + "\r\n";
    mangled.replace("/", "\\/");

    QTest::newRow("one envelope") << page(payload) << true << updateThenSuccess << "0.8";
    QTest::newRow("two envelopes, the first counts")
        << page(payload) + page(encodedConfig("0.9", "https://other.example/")) << true
        << updateThenSuccess << "0.8";
    QTest::newRow("line breaks and escaped slashes")
        << page(mangled) << true << updateThenSuccess << "0.8";
    QTest::newRow("empty envelope, then a full one")
        << "<p>Client-config:</p>" + page(payload) << true << updateThenSuccess << "0.8";
    QTest::newRow("payload not base64 JSON")
        << page("not-JSON-at-all") << true << successOnly << QString();
    QTest::newRow("empty envelope only")
        << QByteArray("<p>Client-config:</p>") << false << successOnly << QString();
    QTest::newRow("lower-case marker")
        << QByteArray("<p>client-config:" + payload + "</p>") << false << successOnly << QString();
}

void TestLogin::configurationEnvelope()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, configurationFound);
    QFETCH(QStringList, signalOrder);
    QFETCH(QString, offeredVersion);

    // Only a payload that holds slashes shows that escaped ones decode.
    QVERIFY(encodedConfig("0.8", updateUrl).contains('/'));
    serve(200, body);
    Vandrel vandrel(m_store);
    LoginWatcher watcher(vandrel);
    vandrel.tryLogin("alice", password);
    QVERIFY(watcher.waitForOutcome());

    QCOMPARE(watcher.order, signalOrder);
    // updateRequired carries the offered version, then the download address.
    if (!offeredVersion.isEmpty())
        QCOMPARE(watcher.updates.first(), (QList<QVariant>{offeredVersion, updateUrl}));
    QVERIFY(hasLine(QtDebugMsg, "Login successful"));
    QCOMPARE(hasLine(QtDebugMsg, "Configuration got from Wordpress"), configurationFound);
    QCOMPARE(hasLine(QtWarningMsg, "No valid configuration got from Wordpress"),
             !configurationFound);
    QCOMPARE(m_store->entries(), (QHash<QString, QString>{{"alice", password}}));
}

// The rows place the running version at 0.7: 0.7 and 0.7.0 are not offered, 0.7.1 and 0.8 are.
// Parts compare as numbers, so 0.10 is above 0.7. Versions with one part or four parts, a leading
// letter, or a negative part are not offered. An empty or suffixed part counts as 0, so "0..8"
// reads as 0.0.8, which is below 0.7. A missing version or download address prevents the offer.
void TestLogin::versionCheck_data()
{
    QTest::addColumn<QString>("latestVersion");
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<bool>("prompted");

    QTest::newRow("0.8") << "0.8" << updateUrl << true;
    QTest::newRow("0.7") << "0.7" << updateUrl << false;
    QTest::newRow("0.7.0") << "0.7.0" << updateUrl << false;
    QTest::newRow("0.7.1") << "0.7.1" << updateUrl << true;
    QTest::newRow("0.6.9") << "0.6.9" << updateUrl << false;
    QTest::newRow("1.0") << "1.0" << updateUrl << true;
    QTest::newRow("0.10, numbers not text") << "0.10" << updateUrl << true;
    QTest::newRow("one part") << "1" << updateUrl << false;
    QTest::newRow("four parts") << "1.0.0.0" << updateUrl << false;
    QTest::newRow("v1.0") << "v1.0" << updateUrl << false;
    QTest::newRow("empty part counts 0") << "0..8" << updateUrl << false;
    QTest::newRow("suffix counts 0") << "0.8-beta" << updateUrl << false;
    QTest::newRow("negative major") << "-1.9" << updateUrl << false;
    QTest::newRow("no download address") << "0.7.1" << QString() << false;
    QTest::newRow("no version") << QString() << updateUrl << false;
}

void TestLogin::versionCheck()
{
    QFETCH(QString, latestVersion);
    QFETCH(QString, downloadUrl);
    QFETCH(bool, prompted);

    serve(200, page(encodedConfig(latestVersion, downloadUrl)));
    Vandrel launcher(m_store);
    LoginWatcher watcher(launcher);
    launcher.tryLogin("alice", password);
    QVERIFY(watcher.waitForOutcome());

    // The offered version is logged for every row, even when it is empty or unusable.
    QVERIFY(hasLine(QtDebugMsg, QStringLiteral("last version \"%1\"").arg(latestVersion)));
    QCOMPARE(watcher.updates.size(), prompted ? 1 : 0);
    // The version check never turns a successful login into a failure.
    QCOMPARE(watcher.succeeded.size(), 1);
}

// https and http addresses are opened; file and javascript addresses are refused with a warning.
// Without a login there is no address, so nothing is opened and nothing is logged.
void TestLogin::quitUpdate_data()
{
    QTest::addColumn<QString>("downloadUrl");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<bool>("warns");

    QTest::newRow("https") << updateUrl << QList<QUrl>{QUrl(updateUrl)} << false;
    QTest::newRow("http") << "http://dl.example/vandrel.exe"
                          << QList<QUrl>{QUrl("http://dl.example/vandrel.exe")} << false;
    QTest::newRow("local file") << "file:///usr/bin/xterm" << QList<QUrl>() << true;
    QTest::newRow("script") << "javascript:alert(1)" << QList<QUrl>() << true;
    QTest::newRow("before any login") << QString() << QList<QUrl>() << false;
}

void TestLogin::quitUpdate()
{
    QFETCH(QString, downloadUrl);
    QFETCH(QList<QUrl>, opened);
    QFETCH(bool, warns);

    std::unique_ptr<Vandrel> vandrel;
    if (downloadUrl.isEmpty()) {
        vandrel = std::make_unique<Vandrel>(m_store);
    } else {
        vandrel = loggedInLauncher(page(encodedConfig("0.8", downloadUrl)));
        QVERIFY(vandrel);
        // Removing the file after login lets the final check show that quitUpdate writes the
        // settings again.
        QVERIFY(QFile::remove(m_home->settingsFilePath()));
    }

    UrlRecorder browser;
    for (const QString &scheme : recordedSchemes)
        QDesktopServices::setUrlHandler(scheme, &browser, "open");
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    // Queued so that quitUpdate runs inside exec below, and its quitting ends that loop with code
    // 0.
    QTimer::singleShot(0, vandrel.get(), &Vandrel::quitUpdate);
    QTimer deadline;
    deadline.setSingleShot(true);
    // If quitting hangs, the loop exits with code 1 and the test fails instead of blocking.
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(outcomeTimeout);
    const int exitCode = QCoreApplication::exec();
    deadline.stop();
    // Removed so that later tests do not deliver URLs to the recorder, which is destroyed at the
    // end of this function.
    for (const QString &scheme : recordedSchemes)
        QDesktopServices::unsetUrlHandler(scheme);

    QCOMPARE(exitCode, 0);
    QCOMPARE(aboutToQuit.size(), 1);
    QCOMPARE(browser.opened, opened);
    QCOMPARE(m_log->anyContains("Not opening the download address"), warns);
    QVERIFY(QFile::exists(m_home->settingsFilePath()));
}

// Uses the platform keyring through KeychainCredentialStore. The first launcher is destroyed at
// the end of the inner block only after the store has finished writing, so the restart reads a
// stored password.
void TestLogin::savedLoginInRealCredentialStore()
{
    if (qEnvironmentVariableIsEmpty("GNOME_KEYRING_CONTROL"))
        QSKIP("needs an unlocked session keyring (dbus-run-session tools/with-keyring.sh)");

    TestServiceSite site(QJsonObject{});
    QVERIFY(site.start());
    const auto keychain = std::make_shared<KeychainCredentialStore>();
    {
        Vandrel vandrel(keychain);
        QVERIFY(site.logIn(vandrel, "alice", password));
        QVERIFY(TestEnvironment::waitUntilIdle(*keychain));
    }
    QCOMPARE(TestEnvironment::storedPassword(*keychain, "alice"), password);

    // The next start reads the password back from the store and logs in with it; this
    // time the site refuses, which removes the entry.
    site.server().setHandler([](const TestHttpsServer::Request &) {
        TestHttpsServer::Response response;
        response.status = 401;
        return response;
    });
    Vandrel restarted(keychain);
    LoginWatcher watcher(restarted);
    QVERIFY(watcher.waitForOutcome());
    // One request from the explicit login, and one from the restarted launcher's automatic login.
    QCOMPARE(site.server().requests().size(), 2);
    QCOMPARE(site.server().requests().last().headers.value("authorization"),
             basicAuthorization("alice", password));
    QCOMPARE(watcher.failed.size(), 1);
    // The refusal at restart removes the keyring entry as well.
    QCOMPARE(TestEnvironment::storedPassword(*keychain, "alice"), QString());
}

// HeldCredentialStore holds back reads until answer() is called. The saved password for the first
// user is still pending when the second user logs in by hand. The late answer must neither start
// another request nor overwrite the saved user name or store.
void TestLogin::loginByHandWhileSavedPasswordIsRead()
{
    serve(200, page(QByteArray()));
    auto store = std::make_shared<HeldCredentialStore>();
    store->entries.insert("alice", password);
    // Creates the settings directory, which save() needs before it can write the file.
    LauncherSettings::createDirectory(m_home->settingsFilePath());
    {
        // Destroyed at the end of the block, before the launcher reads the saved user name.
        LauncherSettings earlier(store, m_home->settingsFilePath());
        earlier.setSavedUsername("alice");
        QVERIFY(earlier.save());
    }
    Vandrel vandrel(store);
    LoginWatcher watcher(vandrel);

    // The keyring has not answered yet when the member logs in by hand as bob.
    vandrel.tryLogin("bob", passwordsUsed.at(1));
    QVERIFY(watcher.waitForOutcome());
    // The pending read is answered only after the manual login has finished.
    store->answer();

    QCOMPARE(m_site->requests().size(), 1);
    QCOMPARE(m_site->requests().constFirst().headers.value("authorization"),
             basicAuthorization("bob", passwordsUsed.at(1)));
    QCOMPARE(readJson(m_home->settingsFilePath()).value("savedUsername").toString(), "bob");
    QCOMPARE(store->entries, (QHash<QString, QString>{{"bob", passwordsUsed.at(1)}}));
    // No store operation may still be outstanding after the late answer.
    QVERIFY(store->isIdle());
}

// The saved login starts an automatic attempt at construction, and tryLogin then adds a second,
// overlapping one. quit is requested while both are still in flight.
void TestLogin::quitWhileLoginRuns()
{
    serve(200, page(QByteArray()));
    seedSavedLogin("alice", password);
    Vandrel vandrel(m_store);
    LoginWatcher watcher(vandrel);
    // The form stays busy until the last of the overlapping attempts is answered.
    QVERIFY(vandrel.loginBusy());
    QList<bool> busyAtEachAnswer;
    QObject::connect(&vandrel, &Vandrel::loginSuccessful, &vandrel,
                     [&] { busyAtEachAnswer << vandrel.loginBusy(); });
    vandrel.tryLogin("bob", passwordsUsed.at(1));

    // Queued so that quit runs inside exec; exec returns when the launcher ends the loop.
    QTimer::singleShot(0, &vandrel, &Vandrel::quit);
    QCoreApplication::exec();

    // At every point the file is whole and names the one member whose password the store
    // holds; once both answers are in, the one handled last decides.
    const QString saved = readJson(m_home->settingsFilePath()).value("savedUsername").toString();
    // Checked at the moment exec returns, when one or both answers may still be outstanding.
    QCOMPARE(m_store->entries().keys(), QStringList{saved});
    // The remaining answers still arrive after exec has returned, because QTRY runs the event loop
    // while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(watcher.succeeded.count(), 2, outcomeTimeout);
    const QString last = watcher.succeeded.constLast().constFirst().toString();
    QCOMPARE(readJson(m_home->settingsFilePath()).value("savedUsername").toString(), last);
    QCOMPARE(m_store->entries().keys(), QStringList{last});
    // Busy stays true after the first answer and becomes false only after the second.
    QCOMPARE(busyAtEachAnswer, (QList<bool>{true, false}));
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
