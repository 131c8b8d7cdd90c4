/*
 * Drives the QML main window through a real launcher object and checks its fixed sizes, its
 * popups, the wording of each login problem, the busy login form and the notes shown when a
 * password or the settings cannot be kept. init gives every test a fresh temporary home, points
 * channel requests at a local address, trusts the test certificate authority and starts a launcher
 * with an in-memory credential store. Tests that need another store or a clock they can move call
 * startLauncher again, which replaces both the harness and the launcher. Logins go to local HTTPS
 * servers, closed ports or a local fake proxy named through environment variables. cleanup fails
 * the test on any QML warning left over and unsets those variables.
 */
#include "launcher/credentialstore.h"
#include "launcher/sitelogin.h"
#include "launcher/vandrel.h"
#include "qmlharness.h"
#include "testclock.h"
#include "testenvironment.h"
#include "testhttpsserver.h"
#include "testservicesite.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Upper bound in milliseconds for network outcomes; the QTRY and wait calls return as soon as
// their condition holds, so a large value costs nothing on a fast run.
const int outcomeTimeout = 30000;
// Used for every login here and then searched for in the log, which must never contain it.
const QString password = QStringLiteral("Tr0ub4dor&3");

// The three ways the fake proxy in failingProxyNamedInLoginPopup lets nothing through; rows carry
// it as an int.
enum Proxy { ProxyRefusing, ProxyAskingForPassword, ProxySilent };

// A desktop without a keyring: the store fails every request.
class KeyringlessStore : public CredentialStore
{
    Q_OBJECT

protected:
    // Every job fails from inside startJob itself, so the launcher never gets a stored password
    // back from this store.
    void startJob(const Job &) override { finishJob(false); }
};

// Gives an empty object both when the file cannot be opened and when its content is not a JSON
// object, so a comparison with the expected settings then fails instead of crashing.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// The main window and its popups, driven by the real launcher object.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsFixedLoginWindow();
    void growsToFixedChannelScreenOnLogin();
    // Each _data function feeds its rows, by name, to the test of the same name, which reads them
    // with QFETCH.
    void popupShowsItsTextsAndClosesAsItsPolicySays_data();
    void popupShowsItsTextsAndClosesAsItsPolicySays();
    void loginProblemToldInPlainWords_data();
    void loginProblemToldInPlainWords();
    void failingProxyNamedInLoginPopup_data();
    void failingProxyNamedInLoginPopup();
    void loginFormBusyUntilTheAnswer();
    void keyringAbsenceToldAtNextStart();
    void settingsFileFailureTold_data();
    void settingsFileFailureTold();

private:
    // Defaults to the system clock; tests that must hit a deadline without waiting pass m_clock.
    void startLauncher(std::shared_ptr<CredentialStore> store, Clock &clock = Clock::system());
    void submitLogin(const QString &username, const QString &password);
    void verifyFixedSize(const QSize &size);

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<QmlHarness> m_ui;
    // Points at the launcher of the latest start; after a restart the earlier launcher is no
    // longer reached through it.
    Vandrel *m_vandrel = nullptr;
    // Moves only when a test calls advance, and only launchers started with it see that time.
    TestClock m_clock;
};

void TestMainWindow::init()
{
    // Made before the launcher starts, so the settings file path the tests read lies inside this
    // home.
    m_home = std::make_unique<TemporaryHome>();
    // The channel screen asks Twitch at once; keep those requests on this machine.
    qputenv("VANDREL_TWITCH_API_URL", "https://127.0.0.1:9");
    // Lets the launcher accept servers built with Certificate::TrustedByTestCa; the
    // untrusted-certificate row relies on this trust not covering its server.
    TestEnvironment::trustTestCa();
    // Every test begins at the login screen with a store that keeps passwords; tests needing more
    // start again.
    startLauncher(std::make_shared<MemoryCredentialStore>());
}

// A start of the program: a fresh window over a fresh launcher object.
void TestMainWindow::startLauncher(std::shared_ptr<CredentialStore> store, Clock &clock)
{
    // The previous harness is destroyed before the next is built, so the two never exist together.
    m_ui.reset();
    m_ui = std::make_unique<QmlHarness>();
    // The store is shared, so one store, such as the keyringless one, can serve several starts in
    // a row.
    m_vandrel = new Vandrel(std::move(store), clock);
    // A failed QVERIFY here only leaves this helper; the calling test keeps running.
    QVERIFY(m_ui->load(m_vandrel));
}

void TestMainWindow::submitLogin(const QString &username, const QString &password)
{
    // The fields' text is set directly rather than typed, so focus and key handling play no part
    // until the click.
    m_ui->object("loginForm.usernameField")->setProperty("text", username);
    m_ui->object("loginForm.passwordField")->setProperty("text", password);
    m_ui->click(QStringLiteral("loginForm.loginButton"));
}

void TestMainWindow::cleanup()
{
    // A channel whose box art cannot be had gets an empty picture, which QML reports as
    // a picture it failed to get; that is the launcher's answer, not a fault of the window.
    QStringList warnings = m_ui->qmlWarnings();
    // Only warnings naming the launcher's own image provider are dropped; every other QML warning
    // still fails the test.
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const QString &warning) {
                                      return warning.contains(QLatin1String(
                                          "Failed to get image from provider: image://vandrel/"));
                                  }),
                   warnings.end());
    // Warnings are taken before the harness goes, and the teardown and unsets come before the
    // check, because a failing QVERIFY returns at once and would skip them.
    m_ui.reset();
    m_home.reset();
    // Unset so the next test's init begins clean; it sets the channel address again itself.
    qunsetenv("VANDREL_TWITCH_API_URL");
    qunsetenv("VANDREL_SITE_URL");
    qunsetenv("https_proxy");
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestMainWindow::verifyFixedSize(const QSize &size)
{
    // The size may settle only after the window is laid out, hence QTRY; equal minimum and maximum
    // sizes mean the user cannot resize it.
    QQuickWindow *window = m_ui->window();
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
}

void TestMainWindow::startsAsFixedLoginWindow()
{
    // The title carries the launcher's version, the same one the settings file and the update
    // popup show.
    QCOMPARE(m_ui->window()->title(), QStringLiteral("Vandrel Launcher v0.7"));
    // The login screen is 800 by 600; the channel screen below is 1280 by 720.
    verifyFixedSize(QSize(800, 600));
    QVERIFY(m_ui->property("loginForm", "visible").toBool());
    QVERIFY(!m_ui->property("mainForm", "visible").toBool());
    // The user can type the user name at once, without clicking the field first.
    QVERIFY(m_ui->property("loginForm.usernameField", "activeFocus").toBool());
}

void TestMainWindow::growsToFixedChannelScreenOnLogin()
{
    // One login reply may announce an update and then the success.
    emit m_vandrel->updateRequired(QStringLiteral("0.8"),
                                   QStringLiteral("https://example.test/dl"));
    // The update popup was opened on the login screen, before the switch, and must survive it.
    QVERIFY(m_ui->showChannelScreen(m_vandrel));

    verifyFixedSize(QSize(1280, 720));
    QVERIFY(!m_ui->property("loginForm", "visible").toBool());
    QVERIFY(m_ui->property("mainForm", "visible").toBool());
    QVERIFY(m_ui->property("updateRequired", "opened").toBool());
    // The new screen takes the focus as it appears; the update's button gets it back.
    QTRY_VERIFY(m_ui->property("updateRequired.button", "activeFocus").toBool());
    // The popup is centred in the new window: (1280 - 600) / 2 = 340 and (720 - 300) / 2 = 210,
    // using the 600 by 300 size of the update popup.
    QTRY_COMPARE(m_ui->property("updateRequired", "x").toReal(), (1280 - 600) / 2.0);
    QTRY_COMPARE(m_ui->property("updateRequired", "y").toReal(), (720 - 300) / 2.0);

    // A success signal arriving after the switch leaves the window at its channel size.
    emit m_vandrel->loginSuccessful(QStringLiteral("alice"), QStringLiteral("secret"));
    verifyFixedSize(QSize(1280, 720));
}

using Trigger = std::function<void(Vandrel *)>;
// Needed so a std::function can be stored in a QTest data column and fetched back.
Q_DECLARE_METATYPE(Trigger)

void TestMainWindow::popupShowsItsTextsAndClosesAsItsPolicySays_data()
{
    // Each row names what opens the popup, the popup's object name, its size, its texts in order,
    // the button that takes focus, and whether Escape and a click outside close it.
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("okButton");
    QTest::addColumn<bool>("closesOnEscape");
    QTest::addColumn<bool>("closesOnClickOutside");

    // Empty strings still show the fixed texts; this popup closes on Escape but not on a click
    // outside.
    QTest::newRow("login failed") << Trigger([](Vandrel *v) {
        emit v->loginFailed(QString(), QString());
    }) << "loginFailed" << QSize(600, 240)
                                  << QStringList{"Invalid username or password",
                                                 "The site did not accept this user name and "
                                                 "password. Please check them and try again.",
                                                 "Ok"}
                                  << "loginFailed.button" << true << false;
    QTest::newRow("moonlight not found")
        << Trigger([](Vandrel *v) {
               emit v->moonlightClientFailed(QStringLiteral("moonlight"), {QStringLiteral("-x")});
           })
        << "startGameFailed" << QSize(600, 260)
        << QStringList{"The Moonlight streaming client at the path moonlight was not found or "
                       "could not start.",
                       "To fix this, install Moonlight, or set the path of its program: start "
                       "the launcher with the command-line option --moonlight-client followed "
                       "by that path.",
                       "Ok"}
        << "startGameFailed.button" << true << false;
    // The only row without an Ok button: Escape leaves it open and a click outside closes it, and
    // its texts show the version numbers and the download link.
    QTest::newRow("update required")
        << Trigger([](Vandrel *v) {
               emit v->updateRequired(QStringLiteral("0.9"),
                                      QStringLiteral("https://example.test/get"));
           })
        << "updateRequired" << QSize(600, 300)
        << QStringList{"Warning! You are using Vandrel launcher version 0.7 while version 0.9 "
                       "is available. You should upgrade to continue.",
                       "You can download the last version at\nhttps://example.test/get", "Upgrade"}
        << QString() << false << true;
    // The texts are compared exactly as the popup shows them, spelling included.
    QTest::newRow("control connection failed")
        << Trigger([](Vandrel *v) { emit v->controlConnectionFailed(); })
        << "controlConnectionFailed" << QSize(560, 240)
        << QStringList{"Control connection not eastablished or closed by peer", "Ok"}
        << "controlConnectionFailed.button" << true << false;
}

void TestMainWindow::popupShowsItsTextsAndClosesAsItsPolicySays()
{
    QFETCH(Trigger, trigger);
    QFETCH(QString, popup);
    QFETCH(QSize, size);
    QFETCH(QStringList, texts);
    QFETCH(QString, okButton);
    QFETCH(bool, closesOnEscape);
    QFETCH(bool, closesOnClickOutside);
    QQuickWindow *window = m_ui->window();
    // Reads the popup's opened property each time, since it changes as the test goes.
    auto isOpen = [&] { return m_ui->property(popup, "opened").toBool(); };
    // A QTRY failing inside this lambda only leaves the lambda, and rows without a button skip the
    // focus wait.
    auto open = [&] {
        trigger(m_vandrel);
        QTRY_VERIFY(isOpen());
        if (!okButton.isEmpty())
            QTRY_VERIFY(m_ui->property(okButton, "activeFocus").toBool());
    };

    // Size and texts are checked only on this first opening.
    open();
    QCOMPARE(QSize(m_ui->property(popup, "width").toInt(), m_ui->property(popup, "height").toInt()),
             size);
    QCOMPARE(m_ui->popupTexts(popup), texts);
    m_ui->saveShot(QStringLiteral("popup-") + QTest::currentDataTag());

    // processEvents lets the key press reach the popup before its state is read.
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(!isOpen(), closesOnEscape);
    // Reopened when Escape closed it, so the click-outside check always starts from an open popup.
    if (!isOpen())
        open();

    // Clicks near the window's top-left corner; the check relies on that point lying outside the
    // popup.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    QCOMPARE(!isOpen(), closesOnClickOutside);

    // Rows without a button end here; for the others, pressing Ok must close the popup.
    if (!okButton.isEmpty()) {
        m_ui->click(okButton);
        QTRY_VERIFY(!isOpen());
    }
}

void TestMainWindow::loginProblemToldInPlainWords_data()
{
    // Local to this function, so the test compares the plain numbers: Answering is 0,
    // NothingListening 1 and UntrustedCertificate 2.
    enum Site { Answering, NothingListening, UntrustedCertificate };
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QStringList>("texts");

    const QStringList refused{
        "Invalid username or password",
        "The site did not accept this user name and password. Please check them and try again.",
        "Ok"};
    const QStringList unreachable{
        "The Vandrel site could not be reached",
        "The site did not answer in time or could not be reached, so your user name and "
        "password were not checked. Please check your internet connection and try again.",
        "Ok"};
    const QStringList siteError{"The Vandrel site reported an error",
                                "The site could not check your user name and password right "
                                "now. Please try again later.",
                                "Ok"};

    // 401 and 403 both count as wrong credentials and show the same refusal texts.
    QTest::newRow("401") << int(Answering) << 401 << QByteArray()
                         << int(LoginProblem::WrongCredentials)
                         << "Login failed, Wordpress status code was 401" << refused;
    QTest::newRow("403") << int(Answering) << 403 << QByteArray()
                         << int(LoginProblem::WrongCredentials)
                         << "Login failed, Wordpress status code was 403" << refused;
    // A server error gets its own problem and texts, not the refusal ones.
    QTest::newRow("500") << int(Answering) << 500 << QByteArray() << int(LoginProblem::SiteError)
                         << "Login failed, Wordpress status code was 500" << siteError;
    // The network's own words go to the log.
    QTest::newRow("nothing listening")
        << int(NothingListening) << 0 << QByteArray() << int(LoginProblem::SiteUnreachable)
        << "Login failed, no answer from Wordpress: \"Connection refused\"" << unreachable;
    // A certificate problem, not a cable to check; the log names the reason.
    QTest::newRow("untrusted certificate")
        << int(UntrustedCertificate) << 0 << QByteArray() << int(LoginProblem::UntrustedSite)
        << "Login connection not trusted: \"The certificate is self-signed, and untrusted\" "
           "certificate \"localhost\""
        << QStringList{"The connection to the Vandrel site was not trusted",
                       "The site's certificate could not be verified, so your user name and "
                       "password were not sent. A network that inspects secure connections, as "
                       "some company, school or hotel networks do, causes this certificate "
                       "problem. Please use another network or ask its administrator.",
                       "Ok"};
    // A 200 answer whose body holds no configuration still logs the user in, but raises
    // NoConfiguration.
    QTest::newRow("page without configuration")
        << int(Answering) << 200 << QByteArray("<p>Welcome back</p>")
        << int(LoginProblem::NoConfiguration) << "No valid configuration got from Wordpress"
        << QStringList{"No launcher configuration received",
                       "You are logged in, but the site sent no launcher configuration, so the "
                       "channels may not work. Please try again later.",
                       "Ok"};
    // The test submits an empty password for this row, so the status and body do not matter; only
    // the attempt line is expected in the log.
    QTest::newRow("empty password")
        << int(Answering) << 200 << QByteArray() << int(LoginProblem::MissingCredentials)
        << "Trying to login as \"alice\""
        << QStringList{"User name and password needed",
                       "Please enter your user name and your password.", "Ok"};
}

void TestMainWindow::loginProblemToldInPlainWords()
{
    QFETCH(int, site);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, problem);
    QFETCH(QString, logged);
    QFETCH(QStringList, texts);

    // Only row value 2 gets a certificate the test authority did not sign.
    TestHttpsServer server(site == 2 ? TestHttpsServer::Certificate::Untrusted
                                     : TestHttpsServer::Certificate::TrustedByTestCa);
    QVERIFY(server.start());
    server.setHandler([&](const TestHttpsServer::Request &) {
        TestHttpsServer::Response response;
        response.status = status;
        response.body = body;
        return response;
    });
    QString siteUrl = server.baseUrl();
    // The QTcpServer asks the system for a free port and is destroyed at the end of this block, so
    // nothing listens on that port when the login connects, which gives "Connection refused".
    if (site == 1) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        siteUrl = QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort());
    }
    // Set after init started the launcher, so these rows rely on the address being read when the
    // login runs.
    qputenv("VANDREL_SITE_URL", siteUrl.toUtf8());

    QSignalSpy problems(m_vandrel, &Vandrel::loginProblem);
    submitLogin(QStringLiteral("alice"),
                problem == LoginProblem::MissingCredentials ? QString() : password);
    QTRY_VERIFY_WITH_TIMEOUT(m_ui->property("loginFailed", "opened").toBool(), outcomeTimeout);

    // Exactly one problem per attempt, its first argument being the LoginProblem code.
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.first().first().toInt(), problem);
    QCOMPARE(m_ui->popupTexts("loginFailed"), texts);
    QVERIFY2(m_ui->log().anyContains(logged), qPrintable(m_ui->log().texts().join('\n')));
    // Checked in every row, including the ones that never reach the site.
    QVERIFY(!m_ui->log().anyContains(password));
    // Logged in without a configuration, the member is on the channel screen behind the popup.
    QTRY_COMPARE(m_ui->property("mainForm", "visible").toBool(),
                 problem == LoginProblem::NoConfiguration);
    m_ui->saveShot(QStringLiteral("login-") + QTest::currentDataTag());
}

void TestMainWindow::failingProxyNamedInLoginPopup_data()
{
    QTest::addColumn<int>("proxy");
    QTest::newRow("proxy refuses the connection") << int(ProxyRefusing);
    QTest::newRow("proxy asks for a password") << int(ProxyAskingForPassword);
    QTest::newRow("proxy never answers") << int(ProxySilent);
}

// The system's proxy, with a user name and password of its own, stands between the
// launcher and the site and lets nothing through: the popup blames it by host and port.
void TestMainWindow::failingProxyNamedInLoginPopup()
{
    QFETCH(int, proxy);

    // The listening socket plays the proxy on a free local port; address keeps that port even
    // after the refusing case closes it.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
    // Closed before the login, so a connection to that address is refused.
    if (proxy == ProxyRefusing)
        server.close();
    // In the silent case the connection is taken and never answered; only the password case
    // replies.
    connect(&server, &QTcpServer::newConnection, &server, [&server, proxy] {
        QTcpSocket *socket = server.nextPendingConnection();
        if (proxy != ProxyAskingForPassword)
            return;
        // Every read gets a 407 answer asking for proxy credentials, however many times the
        // launcher retries.
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                          "Proxy-Authenticate: Basic realm=\"office\"\r\n"
                          "Content-Length: 0\r\n\r\n");
        });
    });
    // The proxy URL carries a user name and password, which must show up in neither the log nor
    // the popup.
    qputenv("https_proxy", "http://carol:pr0xy-s3cret@" + address.toUtf8());
    // Loopback addresses never go through a proxy.
    qputenv("VANDREL_SITE_URL", "https://vandrel-site.test");
    // Restarted with m_clock, so the silent case can reach the transfer deadline without waiting
    // for it.
    startLauncher(std::make_shared<MemoryCredentialStore>(), m_clock);

    QSignalSpy problems(m_vandrel, &Vandrel::loginProblem);
    QSignalSpy connections(&server, &QTcpServer::newConnection);
    submitLogin(QStringLiteral("alice"), password);
    // Waiting for the connection first ensures the request is in flight before the clock reaches
    // the login's default transfer timeout.
    if (proxy == ProxySilent) {
        QVERIFY(connections.wait(outcomeTimeout));
        m_clock.advance(SiteLogin::defaultTransferTimeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_ui->property("loginFailed", "opened").toBool(), outcomeTimeout);

    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.first().at(0).toInt(), int(LoginProblem::ProxyFailed));
    // The second argument names the proxy as host:port, the same text the popup and log show.
    QCOMPARE(problems.first().at(1).toString(), address);
    QCOMPARE(
        m_ui->popupTexts("loginFailed"),
        (QStringList{"The proxy server did not let the launcher through",
                     "The connection to the Vandrel site goes through the proxy server " + address +
                         ", which refused it, asked for a password or did not answer, so "
                         "your user name and password were not checked. Please check the "
                         "proxy settings of this computer or ask the network's "
                         "administrator.",
                     "Ok"}));
    QVERIFY(m_ui->log().contains("Login did not get through the proxy \"" + address + '"'));
    // Neither the proxy's password nor the member's appears in the log.
    for (const QString &secret : {QStringLiteral("pr0xy-s3cret"), password})
        QVERIFY(!m_ui->log().anyContains(secret));
    m_ui->saveShot(QStringLiteral("login-") + QTest::currentDataTag());
}

void TestMainWindow::loginFormBusyUntilTheAnswer()
{
    // A site that takes the request and never answers, until the login's own deadline.
    TestHttpsServer server;
    QVERIFY(server.start());
    // The server takes the request and never replies, so only the launcher's own deadline ends the
    // attempt.
    server.answerHostile("", HostileAnswer::Kind::Silence);
    qputenv("VANDREL_SITE_URL", server.baseUrl().toUtf8());
    startLauncher(std::make_shared<MemoryCredentialStore>(), m_clock);
    // Set after the start, on the SiteLogin child of that launcher, so the 2000 ms below count on
    // m_clock.
    m_vandrel->findChild<SiteLogin *>()->setTransferTimeoutMs(2000);
    QSignalSpy busy(m_vandrel, &Vandrel::loginBusyChanged);
    // The launcher's flag, the running indicator and both fields' read-only state must always
    // agree.
    auto formState = [&] {
        return QVariantList{m_vandrel->loginBusy(),
                            m_ui->property("loginForm.loginBusyIndicator", "running"),
                            m_ui->property("loginForm.usernameField", "readOnly"),
                            m_ui->property("loginForm.passwordField", "readOnly")};
    };
    QCOMPARE(formState(), (QVariantList{false, false, false, false}));

    submitLogin(QStringLiteral("alice"), password);
    // The form turns busy as soon as the button is clicked, before any network reply.
    QCOMPARE(formState(), (QVariantList{true, true, true, true}));
    // Waiting for the request to arrive puts the attempt in flight before the repeated clicks
    // below.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, outcomeTimeout);
    m_ui->saveShot(QStringLiteral("login-busy"));

    // Neither a second click nor Enter in the password field sends another attempt.
    m_ui->click(QStringLiteral("loginForm.loginButton"));
    m_ui->item("loginForm.passwordField")->forceActiveFocus();
    QTest::keyClick(m_ui->window(), Qt::Key_Return);
    // 1999 ms is one short of the 2000 ms deadline, so the attempt must still be running.
    m_clock.advance(1999);
    QCOMPARE(formState(), (QVariantList{true, true, true, true}));

    // The last millisecond reaches the deadline, which ends the attempt with the failure popup.
    m_clock.advance(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_ui->property("loginFailed", "opened").toBool(), outcomeTimeout);
    QCOMPARE(formState(), (QVariantList{false, false, false, false}));
    // The busy signal fired exactly twice, once on and once off, so the repeated clicks did not
    // restart it.
    QCOMPARE(busy, (QList<QList<QVariant>>{{true}, {false}}));
    QCOMPARE(m_ui->log().count(QStringLiteral("Trying to login as \"alice\"")), 1);
    QCOMPARE(server.requests().size(), 1);
}

void TestMainWindow::keyringAbsenceToldAtNextStart()
{
    // A site accepting the login with an empty configuration object.
    TestServiceSite site{QJsonObject{}};
    QVERIFY(site.start());
    auto isNoted = [&] {
        return m_ui->property("loginForm.passwordNotRememberedNote", "visible").toBool();
    };
    // The same failing store serves two starts, as a desktop without a keyring would for each
    // launch.
    const auto keyringless = std::make_shared<KeyringlessStore>();
    startLauncher(keyringless);
    QVERIFY(!isNoted());

    QSignalSpy succeeded(m_vandrel, &Vandrel::loginSuccessful);
    submitLogin(QStringLiteral("alice"), password);
    QVERIFY(succeeded.wait(outcomeTimeout));
    // QTRY, since the store's failure may be handled after the success signal has been emitted.
    QTRY_VERIFY(m_vandrel->passwordNotRemembered());
    QVERIFY(m_ui->log().contains(
        QStringLiteral("The credential store could not store the password of \"alice\"")));
    // The failure is written to the settings file, so the next start can tell it before any login.
    QCOMPARE(readJson(m_home->settingsFilePath()), (QJsonObject{{"launcherVersion", "0.7"},
                                                                {"savedUsername", "alice"},
                                                                {"savedJoystickState", false},
                                                                {"passwordNotRemembered", true}}));

    // This start reads the flag from the file, so the note shows before the user logs in.
    startLauncher(keyringless);
    QVERIFY(isNoted());
    QCOMPARE(m_ui->property("loginForm.passwordNotRememberedNote", "text").toString(),
             QStringLiteral("Your password was not remembered: no keyring is available on this "
                            "desktop"));
    m_ui->saveShot(QStringLiteral("login-keyring-note"));

    // Once a store keeps the password, the note is gone, also from the file.
    startLauncher(std::make_shared<MemoryCredentialStore>());
    // The note still shows at first, since the flag comes from the file; only a login whose
    // password is kept clears it.
    QVERIFY(isNoted());
    QSignalSpy succeededAgain(m_vandrel, &Vandrel::loginSuccessful);
    submitLogin(QStringLiteral("alice"), password);
    QVERIFY(succeededAgain.wait(outcomeTimeout));
    QTRY_VERIFY(!m_vandrel->passwordNotRemembered());
    QVERIFY(!isNoted());
    // The key is removed from the file rather than written as false.
    QVERIFY(!readJson(m_home->settingsFilePath()).contains("passwordNotRemembered"));
}

void TestMainWindow::settingsFileFailureTold_data()
{
    QTest::addColumn<QString>("obstacle");

    QTest::newRow("folder is a file") << "folder is a file";
    QTest::newRow("file is a pipe") << "file is a pipe";
    QTest::newRow("read-only folder") << "read-only folder";
}

// Told on the login screen before the member logs in, and again when a save fails, the
// way the keyring note is; the login itself still works.
void TestMainWindow::settingsFileFailureTold()
{
    QFETCH(QString, obstacle);
    // The folder holding the settings file, each obstacle being built here before the launcher
    // starts.
    const QString folder = QFileInfo(m_home->settingsFilePath()).absolutePath();
    // A plain file where the folder should be; the launcher cannot create the settings file inside
    // it.
    if (obstacle == "folder is a file") {
        QDir(folder).removeRecursively();
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (obstacle == "file is a pipe") {
        QVERIFY(QDir().mkpath(folder));
        // A named pipe takes the settings file's place, with the folder itself left intact.
        QCOMPARE(::mkfifo(QFile::encodeName(m_home->settingsFilePath()).constData(), 0600), 0);
    } else {
        // The superuser writes to a read-only folder anyway, so this row cannot fail the way it
        // should.
        if (::geteuid() == 0)
            QSKIP("Permissions do not hold back the superuser");
        QVERIFY(QDir().mkpath(folder));
        // Read and enter permission only, so the folder can be listed but no file can be written
        // in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QString note = QStringLiteral("loginForm.passwordNotRememberedNote");

    startLauncher(std::make_shared<MemoryCredentialStore>());
    // The problem is known at start, before any login tries to save.
    QVERIFY(m_vandrel->loginNotRemembered());
    QVERIFY(m_ui->property(note, "visible").toBool());
    QCOMPARE(m_ui->property(note, "text").toString(),
             QStringLiteral("Your login will not be remembered: the launcher's settings file "
                            "cannot be written"));
    m_ui->saveShot(QStringLiteral("login-settings-note-") + QTest::currentDataTag());

    TestServiceSite site{QJsonObject{}};
    QVERIFY(site.start());
    QSignalSpy succeeded(m_vandrel, &Vandrel::loginSuccessful);
    submitLogin(QStringLiteral("alice"), password);
    QVERIFY(succeeded.wait(outcomeTimeout));
    // The login succeeds, yet the flag stays set and the failed save is logged.
    QVERIFY(m_vandrel->loginNotRemembered());
    QVERIFY(m_ui->log().anyContains(QStringLiteral("Could not save the settings to")));
    // Restores write permission so the temporary home can be removed; for the other obstacles the
    // call changes nothing that matters.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Runs with a GUI application object, which the QML window needs.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
