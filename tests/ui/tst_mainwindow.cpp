#include "launcher/credentialstore.h"
#include "launcher/vandrel.h"
#include "qmlharness.h"
#include "testenvironment.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

// The main window and its popups, driven by the real launcher object.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsFixedLoginWindow();
    void growsToFixedChannelScreenOnLogin();
    void popupShowsItsTextsAndClosesAsItsPolicySays_data();
    void popupShowsItsTextsAndClosesAsItsPolicySays();

private:
    void verifyFixedSize(const QSize &size);

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<QmlHarness> m_ui;
    Vandrel *m_vandrel = nullptr;
};

void TestMainWindow::init()
{
    m_home = std::make_unique<TemporaryHome>();
    // The channel screen asks Twitch at once; keep those requests on this machine.
    qputenv("VANDREL_TWITCH_API_URL", "https://127.0.0.1:9");
    m_ui = std::make_unique<QmlHarness>();
    m_vandrel = new Vandrel(std::make_shared<MemoryCredentialStore>());
    QVERIFY(m_ui->load(m_vandrel));
}

void TestMainWindow::cleanup()
{
    // A channel whose box art cannot be had gets an empty picture, which QML reports as
    // a picture it failed to get; that is the launcher's answer, not a fault of the window.
    QStringList warnings = m_ui->qmlWarnings();
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const QString &warning) {
                                      return warning.contains(QLatin1String(
                                          "Failed to get image from provider: image://vandrel/"));
                                  }),
                   warnings.end());
    m_ui.reset();
    m_home.reset();
    qunsetenv("VANDREL_TWITCH_API_URL");
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestMainWindow::verifyFixedSize(const QSize &size)
{
    QQuickWindow *window = m_ui->window();
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
}

void TestMainWindow::startsAsFixedLoginWindow()
{
    QCOMPARE(m_ui->window()->title(), QStringLiteral("Vandrel Launcher v0.7"));
    verifyFixedSize(QSize(800, 600));
    QVERIFY(m_ui->property("loginForm", "visible").toBool());
    QVERIFY(!m_ui->property("mainForm", "visible").toBool());
    QVERIFY(m_ui->property("loginForm.usernameField", "activeFocus").toBool());
}

void TestMainWindow::growsToFixedChannelScreenOnLogin()
{
    // One login reply may announce an update and then the success.
    emit m_vandrel->updateRequired(QStringLiteral("0.8"),
                                   QStringLiteral("https://example.test/dl"));
    emit m_vandrel->loginSuccessful(QStringLiteral("alice"), QStringLiteral("secret"));

    // The offscreen screen (800 by 600) is smaller than the channel screen, which is shown
    // as large as fits, its aspect kept.
    const QSize available = m_ui->window()->screen()->availableSize();
    const qreal scale = std::min({1.0, available.width() / 1280.0, available.height() / 720.0});
    const QSize fitted(qFloor(1280 * scale), qFloor(720 * scale));
    verifyFixedSize(fitted);
    QCOMPARE(m_ui->property("mainForm", "scale").toReal(), scale);
    QVERIFY(!m_ui->property("loginForm", "visible").toBool());
    QVERIFY(m_ui->property("mainForm", "visible").toBool());
    QVERIFY(m_ui->property("updateRequired", "opened").toBool());
    // The new screen takes the focus as it appears; the update's button gets it back.
    QTRY_VERIFY(m_ui->property("updateRequired.button", "activeFocus").toBool());
    QTRY_COMPARE(m_ui->property("updateRequired", "x").toReal(), (fitted.width() - 600) / 2.0);
    QTRY_COMPARE(m_ui->property("updateRequired", "y").toReal(), (fitted.height() - 300) / 2.0);

    emit m_vandrel->loginSuccessful(QStringLiteral("alice"), QStringLiteral("secret"));
    verifyFixedSize(fitted);
}

using Trigger = std::function<void(Vandrel *)>;
Q_DECLARE_METATYPE(Trigger)

void TestMainWindow::popupShowsItsTextsAndClosesAsItsPolicySays_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("okButton");
    QTest::addColumn<bool>("closesOnEscape");
    QTest::addColumn<bool>("closesOnClickOutside");

    QTest::newRow("login failed") << Trigger([](Vandrel *v) {
        emit v->loginFailed(QString(), QString());
    }) << "loginFailed" << QSize(400, 240)
                                  << QStringList{"Invalid username or password", "Ok"}
                                  << "loginFailed.button" << true << false;
    QTest::newRow("moonlight failed, path appended without a space")
        << Trigger([](Vandrel *v) {
               emit v->moonlightClientFailed(QStringLiteral("moonlight"), {QStringLiteral("-x")});
           })
        << "startGameFailed" << QSize(600, 240)
        << QStringList{"Failed to start Moonlight client at pathmoonlight",
                       "Please check whether path to the moonlight command is added to your "
                       "PATH, or specify the full moonlight path manually using "
                       "--moonlight-client option from command line",
                       "Ok"}
        << "startGameFailed.button" << true << false;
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
    auto isOpen = [&] { return m_ui->property(popup, "opened").toBool(); };
    auto open = [&] {
        trigger(m_vandrel);
        QTRY_VERIFY(isOpen());
        if (!okButton.isEmpty())
            QTRY_VERIFY(m_ui->property(okButton, "activeFocus").toBool());
    };

    open();
    QCOMPARE(QSize(m_ui->property(popup, "width").toInt(), m_ui->property(popup, "height").toInt()),
             size);
    QCOMPARE(m_ui->popupTexts(popup), texts);

    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(!isOpen(), closesOnEscape);
    if (!isOpen())
        open();

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    QCOMPARE(!isOpen(), closesOnClickOutside);

    if (!okButton.isEmpty()) {
        m_ui->click(okButton);
        QTRY_VERIFY(!isOpen());
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
