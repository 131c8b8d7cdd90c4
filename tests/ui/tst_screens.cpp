/*
 * Drives the login and channel screens through a QmlHarness loaded with a RecordingLauncher, and
 * judges them by three things: the calls the launcher records, QML properties read by object path,
 * and lines in the harness log. init builds a new harness and launcher before each test, and
 * cleanup fails the test if QML printed any warning. Tests emit the launcher's signals themselves
 * and watch how the screen reacts. Tests on the channel screen first call showChannelScreen, and
 * most then clear the recorded calls so that only the calls from their own steps are compared.
 */
#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

// The login and channel screens, the picture button and the key help windows, seen
// through the calls they make on the launcher.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    // Nothing carries over between tests, such as recorded calls, focus or open key help windows;
    // if loading fails, the test stops here.
    void init();
    void cleanup();

    void enterMovesToPasswordThenLogsInOnce();
    void everyLoginClickIsAnAttempt();
    void pictureButtonCallsItsSlot_data();
    void pictureButtonCallsItsSlot();
    void pictureButtonClicksOnlyOnReleaseOverIt();
    void linkToolTipAppearsAfterHalfASecond();
    void upgradeClosesThePopupBeforeQuitting();

    void channelScreenAsksNothing();
    void startButtonsFollowTheControlServer();
    void tilesShowCheckingUntilTheirFirstAnswer();
    void liveStateLeavesThePictureToTheLauncher_data();
    void liveStateLeavesThePictureToTheLauncher();
    void pictureArrivalReloadsItsTile();
    void altKeys();

private:
    void showChannelScreen();
    QString shownPicture(const QString &button) const;

    std::unique_ptr<QmlHarness> m_ui;
    // Passed to the harness in init; tests emit its signals and read its recorded calls, pixmap
    // requests and checked channels.
    RecordingLauncher *m_launcher = nullptr;
};

// Index i here, index i in gameWindows and channel number i name the same tile, so channel 2 is
// gameButtonThree.
static const QStringList gameButtons = {"gameButtonOne",  "gameButtonTwo",  "gameButtonThree",
                                        "gameButtonFour", "gameButtonFive", "gameButtonSix"};
static const QStringList gameWindows = {"gameWindowOne",  "gameWindowTwo",  "gameWindowThree",
                                        "gameWindowFour", "gameWindowFive", "gameWindowSix"};

void TestScreens::init()
{
    m_ui = std::make_unique<QmlHarness>();
    m_launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(m_launcher));
}

void TestScreens::cleanup()
{
    // The warnings are read while the harness still exists, and checked only after the reset, so a
    // failing check still leaves the UI torn down.
    const QStringList warnings = m_ui->qmlWarnings();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestScreens::showChannelScreen()
{
    // A QVERIFY inside this helper returns only from the helper: the test is marked failed but the
    // caller carries on.
    QVERIFY(m_ui->showChannelScreen(m_launcher));
    // Waiting for the keys input's focus means the screen is ready for the key presses that
    // altKeys sends.
    QTRY_VERIFY(m_ui->property("mainForm.keysInput", "activeFocus").toBool());
}

QString TestScreens::shownPicture(const QString &button) const
{
    // Reads the source of the button's child item named picture as a string, so it can be compared
    // with the qrc paths of the normal, pressed and disabled pictures.
    return m_ui->property(button + QStringLiteral(".picture"), "source").toUrl().toString();
}

// QTest offers typing whole texts only to widgets.
static void typeText(QWindow *window, const QString &text)
{
    // toLatin1 gives the single char that keyClick takes; a character with no Latin-1 form becomes
    // 0, so only such texts can be typed.
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

void TestScreens::enterMovesToPasswordThenLogsInOnce()
{
    QQuickWindow *window = m_ui->window();
    QTRY_VERIFY(m_ui->property("loginForm.usernameField", "activeFocus").toBool());
    typeText(window, QStringLiteral(" alice "));
    // Return on the username field only moves the focus on, so no call may be recorded yet.
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(m_ui->property("loginForm.passwordField", "activeFocus").toBool());
    QVERIFY(m_launcher->calls().isEmpty());

    typeText(window, QStringLiteral("s3cret"));
    // The keypad Enter key is used here, so both keys are covered; a single press must give
    // exactly one tryLogin.
    QTest::keyClick(window, Qt::Key_Enter);
    // The texts go out as typed, spaces included.
    QCOMPARE(m_launcher->calls(), QStringList{"tryLogin( alice , s3cret)"});
}

void TestScreens::everyLoginClickIsAnAttempt()
{
    m_ui->click(QStringLiteral("loginForm.loginButton"));
    m_ui->click(QStringLiteral("loginForm.loginButton"));
    // Empty fields give the call text "tryLogin(, )". Neither empty fields nor a repeated click is
    // filtered out.
    QCOMPARE(m_launcher->calls(), QStringList({"tryLogin(, )", "tryLogin(, )"}));
}

void TestScreens::pictureButtonCallsItsSlot_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("call");
    // Each row pairs a button's object path with the single call that one click on it must record.
    QTest::newRow("sign up") << "loginForm.signupButton"
                             << "trySignup()";
    QTest::newRow("donate") << "loginForm.donateButton"
                            << "tryDonate()";
    QTest::newRow("twitch") << "loginForm.twitchButton"
                            << "tryTwitch()";
    QTest::newRow("discord") << "loginForm.discordButton"
                             << "tryDiscord()";
    QTest::newRow("youtube") << "loginForm.youtubeButton"
                             << "tryYoutube()";
    QTest::newRow("order") << "mainForm.orderButton"
                           << "tryOrder()";
}

void TestScreens::pictureButtonCallsItsSlot()
{
    QFETCH(QString, button);
    QFETCH(QString, call);
    if (button.startsWith(QLatin1String("mainForm"))) {
        showChannelScreen();
        // Opening the channel screen may record calls of its own, so they are cleared before the
        // click.
        m_launcher->clearCalls();
    }
    m_ui->click(button);
    QCOMPARE(m_launcher->calls(), QStringList{call});
}

void TestScreens::pictureButtonClicksOnlyOnReleaseOverIt()
{
    QQuickWindow *window = m_ui->window();
    const QString button = QStringLiteral("loginForm.loginButton");
    const QPoint inside = m_ui->centreOf(button);
    // Inside the 127 by 66 picture but outside the 102 by 41 button.
    const QPoint overhang = inside + QPoint(0, 28);
    // From the centre, the button reaches 20.5 px down and the picture 33 px, so the offset of 28
    // lands between them, and 120 is past both.
    const QPoint outside = inside + QPoint(0, 120);
    QCOMPARE(shownPicture(button), QStringLiteral("qrc:/res/img/StartMenu/login_button.png"));

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(shownPicture(button),
             QStringLiteral("qrc:/res/img/StartMenu/login_button_pressed.png"));
    QVERIFY(m_ui->property(button, "hovered").toBool());
    QVERIFY(m_launcher->calls().isEmpty());
    // Leaving the button with the mouse held and releasing outside cancels the press: no call, and
    // the normal picture comes back.
    QTest::mouseMove(window, outside);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, outside);
    QVERIFY(m_launcher->calls().isEmpty());
    QCOMPARE(shownPicture(button), QStringLiteral("qrc:/res/img/StartMenu/login_button.png"));

    // A click on the overhang of the picture is not a click on the button.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, overhang);
    QVERIFY(m_launcher->calls().isEmpty());

    // Leaving and coming back before the release still counts as one click.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseMove(window, outside);
    QTest::mouseMove(window, inside);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(m_launcher->calls(), QStringList{"tryLogin(, )"});
}

void TestScreens::linkToolTipAppearsAfterHalfASecond()
{
    QObject *button = m_ui->object(QStringLiteral("loginForm.twitchButton"));
    // The attached ToolTip object can't be reached through the harness's property lookup, so it is
    // read by evaluating ToolTip.toolTip in the button's own QML context.
    QQmlExpression toolTipOf(qmlContext(button), button, QStringLiteral("ToolTip.toolTip"));
    QTest::mouseMove(m_ui->window(), m_ui->centreOf(QStringLiteral("loginForm.twitchButton")));
    QVERIFY(m_ui->property(QStringLiteral("loginForm.twitchButton"), "hovered").toBool());
    auto *toolTip = toolTipOf.evaluate().value<QObject *>();
    QVERIFY(toolTip);
    // Asked for, but held back by its delay rather than shown at once.
    QCOMPARE(toolTip->property("delay").toInt(), 500);
    QVERIFY(!toolTip->property("visible").toBool());

    QTRY_VERIFY(toolTip->property("visible").toBool());
    QCOMPARE(toolTip->property("text").toString(), QStringLiteral("Twitch"));

    // The test takes this point to be off the button, so the hover ends and the tip must hide
    // again.
    QTest::mouseMove(m_ui->window(), QPoint(400, 20));
    QTRY_VERIFY(!toolTip->property("visible").toBool());
}

void TestScreens::upgradeClosesThePopupBeforeQuitting()
{
    emit m_launcher->updateRequired(QStringLiteral("0.9"), QStringLiteral("https://example.test"));
    QTRY_VERIFY(m_ui->property("updateRequired", "opened").toBool());
    // Starts true, so the test also fails if the lambda never runs.
    bool openWhenQuitting = true;
    // Records whether the popup is still visible at the moment the launcher records a call, that
    // is, while quitUpdate is being made.
    connect(m_launcher, &RecordingLauncher::called, this,
            [&] { openWhenQuitting = m_ui->property("updateRequired", "visible").toBool(); });
    m_ui->click(QStringLiteral("updateRequired.button"));
    QCOMPARE(m_launcher->calls(), QStringList{"quitUpdate()"});
    QVERIFY(!openWhenQuitting);
}

// The launcher checks the channels from the login on and refreshes them itself; the
// screen only shows what has arrived, whenever it is made, hidden or shown.
void TestScreens::channelScreenAsksNothing()
{
    showChannelScreen();
    QObject *screen = m_ui->object(QStringLiteral("mainForm"));
    screen->setProperty("visible", false);
    screen->setProperty("visible", true);
    // The calls were never cleared, so even opening the screen must record nothing.
    QCOMPARE(m_launcher->calls(), QStringList());
}

void TestScreens::startButtonsFollowTheControlServer()
{
    showChannelScreen();
    m_launcher->clearCalls();
    // Returns the indices of the tiles that are available. A tile whose available disagrees with
    // its button's enabled gives {-100} instead, so any such mismatch fails the comparison.
    auto onlineTiles = [&] {
        QList<int> online;
        for (int i = 0; i < 6; ++i) {
            const bool tileOnline =
                m_ui->property("mainForm." + gameWindows[i], "available").toBool();
            const bool buttonEnabled =
                m_ui->property("mainForm." + gameButtons[i], "enabled").toBool();
            if (tileOnline != buttonEnabled)
                return QList<int>{-100};
            if (tileOnline)
                online.append(i);
        }
        return online;
    };
    QCOMPARE(onlineTiles(), QList<int>());
    QCOMPARE(shownPicture("mainForm.gameButtonThree"),
             QStringLiteral("qrc:/res/img/MainMenu/cloud_button_disabled.png"));
    // A disabled start button must not start anything.
    m_ui->click(QStringLiteral("mainForm.gameButtonThree"));
    QVERIFY(m_launcher->calls().isEmpty());

    emit m_launcher->controlConnectionAvailable(2);
    QCOMPARE(onlineTiles(), QList<int>{2});
    QVERIFY(m_ui->log().contains(QStringLiteral("MainWindow: enabling channel 2")));
    // 6 and -1 lie outside 0 to 5, and neither signal may add a tile or drop channel 2.
    for (const int outOfRange : {6, -1}) {
        emit m_launcher->controlConnectionAvailable(outOfRange);
        emit m_launcher->controlConnectionUnavailable(outOfRange);
    }
    QCOMPARE(onlineTiles(), QList<int>{2});
    QCOMPARE(shownPicture("mainForm.gameButtonThree"),
             QStringLiteral("qrc:/res/img/MainMenu/cloud_button.png"));

    const QPoint button = m_ui->centreOf(QStringLiteral("mainForm.gameButtonThree"));
    QTest::mousePress(m_ui->window(), Qt::LeftButton, Qt::NoModifier, button);
    // The game starts only on release, with the channel index, so the third button gives
    // startGame(2).
    QVERIFY(m_launcher->calls().isEmpty());
    QTest::mouseRelease(m_ui->window(), Qt::LeftButton, Qt::NoModifier, button);
    QCOMPARE(m_launcher->calls(), QStringList{"startGame(2)"});

    emit m_launcher->controlConnectionUnavailable(2);
    QCOMPARE(onlineTiles(), QList<int>());
    QVERIFY(m_ui->log().contains(QStringLiteral("MainWindow: disabling channel 2")));
}

void TestScreens::tilesShowCheckingUntilTheirFirstAnswer()
{
    showChannelScreen();
    auto checkingTiles = [&] {
        QList<int> checking;
        for (int i = 0; i < 6; ++i) {
            // A tile's checking label shows until the launcher lists its channel as checked.
            if (m_ui->property("mainForm." + gameWindows[i] + ".checkingLabel", "visible").toBool())
                checking.append(i);
        }
        return checking;
    };
    QCOMPARE(checkingTiles(), QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(m_ui->property("mainForm.gameWindowOne.checkingLabel", "text").toString(),
             QStringLiteral("Checking…"));

    m_launcher->setCheckedChannels({4, 1});
    // The order of the list doesn't matter: with 1 and 4 checked, tiles 0, 2, 3 and 5 still show
    // the label.
    QCOMPARE(checkingTiles(), QList<int>({0, 2, 3, 5}));
    m_launcher->setCheckedChannels({0, 1, 2, 3, 4, 5});
    QCOMPARE(checkingTiles(), QList<int>());
}

void TestScreens::liveStateLeavesThePictureToTheLauncher_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("channel");
    QTest::newRow("online") << true << 3;
    QTest::newRow("offline") << false << 3;
    // Channel -1 checks that the screen still handles the signal and logs the channel when the
    // name matches no tile.
    QTest::newRow("name not in the table") << true << -1;
}

void TestScreens::liveStateLeavesThePictureToTheLauncher()
{
    QFETCH(bool, live);
    QFETCH(int, channel);
    showChannelScreen();
    m_launcher->clearCalls();
    if (live)
        emit m_launcher->channelOnline(channel, QStringLiteral("Vandrel_ps3"));
    else
        emit m_launcher->channelOffline(channel, QStringLiteral("Vandrel_ps3"));
    // The screen only logs the change; it asks the launcher for nothing, and no start button
    // becomes enabled.
    QCOMPARE(m_launcher->calls(), QStringList());
    QVERIFY(m_ui->log().contains(
        QStringLiteral("MainWindow: setting image for channel %1").arg(channel)));
    // Twitch's live state never changes whether a channel can be started.
    for (const QString &button : gameButtons)
        QVERIFY(!m_ui->property("mainForm." + button, "enabled").toBool());
}

void TestScreens::pictureArrivalReloadsItsTile()
{
    showChannelScreen();
    for (int i = 0; i < 3; ++i)
        emit m_launcher->channelImageGot(4, QStringLiteral("Vandrel_ps4"), QPixmap());

    for (int channel = 0; channel < 6; ++channel) {
        const QString prefix = QStringLiteral("%1/").arg(channel);
        // Each tile asks once at start with id "n/0"; every arrival for channel 4 asks again under
        // a new id, so three arrivals give "4/1" to "4/3", and the image shows the last id.
        QStringList expected{prefix + "0"};
        if (channel == 4)
            expected << prefix + "1" << prefix + "2" << prefix + "3";
        QStringList requests;
        for (const QString &id : m_launcher->pixmapRequests()) {
            if (id.startsWith(prefix))
                requests.append(id);
        }
        QTRY_COMPARE(requests, expected);
        const QString image = "mainForm." + gameWindows[channel] + ".channelImage";
        QCOMPARE(m_ui->property(image, "source").toUrl(),
                 QUrl("image://vandrel/" + expected.last()));
        // Every tile's image keeps 150 by 200, whatever picture arrived.
        QCOMPARE(m_ui->property(image, "width").toInt(), 150);
        QCOMPARE(m_ui->property(image, "height").toInt(), 200);
    }
}

void TestScreens::altKeys()
{
    showChannelScreen();
    m_launcher->clearCalls();
    QQuickWindow *window = m_ui->window();
    // Lists every visible top-level window other than the screen itself, which here means the key
    // help windows.
    auto keysWindows = [&] {
        QList<QQuickWindow *> found;
        for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
            if (candidate != window && candidate->isVisible())
                found.append(qobject_cast<QQuickWindow *>(candidate));
        }
        return found;
    };

    // Without Alt, digit and letter keys neither open a window nor make a call.
    QTest::keyClick(window, Qt::Key_1);
    QTest::keyClick(window, Qt::Key_C);
    QVERIFY(keysWindows().isEmpty());
    QVERIFY(m_launcher->calls().isEmpty());

    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(m_launcher->calls(), QStringList{"toggleChat()"});
    // Alt+3, and Alt+4 even with Shift, make no call and are only logged as ignored.
    QTest::keyClick(window, Qt::Key_3, Qt::AltModifier);
    QTest::keyClick(window, Qt::Key_4, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(m_launcher->calls(), QStringList{"toggleChat()"});
    QVERIFY(m_ui->log().anyContains(QStringLiteral("Alt+3 ignored")));
    QVERIFY(m_ui->log().anyContains(QStringLiteral("Alt+4 ignored")));

    for (int opened = 1; opened <= 2; ++opened) {
        // A new key help window takes the focus; the user comes back to the screen.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_1, Qt::AltModifier);
        // Each Alt+1 opens a further window rather than reusing the open one, so the count goes 1,
        // then 2.
        QTRY_COMPARE(keysWindows().size(), opened);
    }
    // Nothing but the screen refers to these windows; a collection must not take them.
    m_ui->engine().collectGarbage();
    // Sending the deferred deletes lets any deletion queued by the collection happen now, before
    // the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(keysWindows().size(), 2);

    // A QPointer turns null if its window is deleted, so the checks below never touch a destroyed
    // window.
    QPointer<QQuickWindow> first = keysWindows().at(0);
    QPointer<QQuickWindow> second = keysWindows().at(1);
    for (QQuickWindow *keys : {first.data(), second.data()}) {
        QCOMPARE(keys->title(), QStringLiteral("Controls"));
        // Below the picture of the stream's keys, the launcher's own with the controller's.
        QCOMPARE(keys->size(), QSize(880, 530));
        QVERIFY(keys->flags() & Qt::WindowStaysOnTopHint);
    }
    // The search covers only the first window, so the click can close only that one.
    auto *closeButton = qobject_cast<QQuickItem *>(QmlHarness::find(first, "closeButton"));
    QVERIFY(closeButton);
    QCOMPARE(closeButton->property("text").toString(), QStringLiteral("Close"));
    QCOMPARE(closeButton->x(), 750.0);
    QTest::mouseClick(
        first, Qt::LeftButton, Qt::NoModifier,
        closeButton->mapToScene({closeButton->width() / 2, closeButton->height() / 2}).toPoint());
    // Closing may hide or delete the first window; either passes, and the second must stay open.
    QTRY_VERIFY(!first || !first->isVisible());
    QVERIFY(second && second->isVisible());
}

// Builds the application and runs every test slot, with init before each and cleanup after it.
QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
