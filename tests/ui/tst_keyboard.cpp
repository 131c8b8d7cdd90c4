/*
 * Drives the launcher's QML window with key clicks alone. After each key sequence it checks which
 * item holds active focus, which focus rings show and which calls the recording launcher received.
 * init loads a fresh harness around a new RecordingLauncher and waits for the username field to
 * take focus, so every row counts its keys from there. cleanup removes translators and
 * right-to-left layout that a row installed, then fails the test if QML printed warnings. Data
 * rows hold a space-separated key string, which press splits and sends to the window, together
 * with the expected focus name and call list.
 */
#include "app/translations.h"
#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>
#include <memory>

// Walks both screens and the popups with the keyboard alone: which control has the focus,
// whether its ring shows, and which action the keys call.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loginScreen_data();
    void loginScreen();
    void clickLeavesTheFocusInTheField();
    void tabFollowsTheReadingDirection_data();
    void tabFollowsTheReadingDirection();
    void channelScreen_data();
    void channelScreen();
    void popup_data();
    void popup();

private:
    void press(const QString &keys);
    QString focusedName() const;

    // Recreated in init and destroyed in cleanup, so every row starts from a freshly loaded
    // window.
    std::unique_ptr<QmlHarness> m_ui;
    // Handed to the harness's load; rows read its recorded calls and emit its signals to drive the
    // screens.
    RecordingLauncher *m_launcher = nullptr;
};

void TestKeyboard::init()
{
    m_ui = std::make_unique<QmlHarness>();
    m_launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(m_launcher));
    // QTRY_VERIFY polls, so no row starts until the username field has active focus; every Tab
    // count in the data is measured from that field.
    QTRY_VERIFY(m_ui->property("loginForm.usernameField", "activeFocus").toBool());
}

void TestKeyboard::cleanup()
{
    // Every QTranslator among the application's children is uninstalled and deleted, so texts
    // translated in one row do not carry over to the next.
    for (QObject *child : QCoreApplication::instance()->children()) {
        if (auto *translator = qobject_cast<QTranslator *>(child)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // The language rows change the application-wide layout direction; restoring left to right
    // keeps later rows' Tab order in the unmirrored layout.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Warnings are copied before reset, because reset destroys the harness that collects them; the
    // check comes last so the harness is gone even when the check fails.
    const QStringList warnings = m_ui->qmlWarnings();
    m_ui.reset();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// Keys by name, separated by spaces: "Tab", "Backtab" (Shift+Tab), "Left", "Right",
// "Return", "Enter" (the keypad's), "Space", "Escape" and "Alt+C".
void TestKeyboard::press(const QString &keys)
{
    // Built once, on the first call; Backtab carries Shift and Enter carries the keypad modifier,
    // matching the events the real keys produce.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
        {"Alt+C", {Qt::Key_C, Qt::AltModifier}},
    };
    // SkipEmptyParts makes an empty string send no key at all, which the rows checking the
    // starting state rely on.
    const QStringList names = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        // An unknown name fails the test with that name as the message and stops sending the
        // remaining keys.
        QVERIFY2(named.contains(name), qPrintable(name));
        const auto key = named.value(name);
        // Each click goes to the window, which hands it to its active focus item, so the focused
        // control decides what the key does.
        QTest::keyClick(m_ui->window(), key.first, key.second);
    }
}

QString TestKeyboard::focusedName() const
{
    // Empty when nothing has active focus, so a row expecting a name fails instead of
    // dereferencing null.
    const QQuickItem *focused = m_ui->window()->activeFocusItem();
    return focused ? focused->objectName() : QString();
}

void TestKeyboard::loginScreen_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("calls");

    // Tab order from the username field: password, log in, sign up, three badge buttons, donate;
    // the eighth Tab wraps back to the start.
    QTest::newRow("start") << ""
                           << "usernameField" << QStringList();
    QTest::newRow("password") << "Tab"
                              << "passwordField" << QStringList();
    // No text was typed, so the recorded login call carries two empty arguments.
    QTest::newRow("log in by Return") << "Tab Tab Return"
                                      << "loginButton" << QStringList{"tryLogin(, )"};
    QTest::newRow("sign up by Space") << "Tab Tab Tab Space"
                                      << "signupButton" << QStringList{"trySignup()"};
    QTest::newRow("twitch") << "Tab Tab Tab Tab Return"
                            << "twitchButton" << QStringList{"tryTwitch()"};
    QTest::newRow("discord") << "Tab Tab Tab Tab Tab Space"
                             << "discordButton" << QStringList{"tryDiscord()"};
    QTest::newRow("youtube") << "Tab Tab Tab Tab Tab Tab Enter"
                             << "youtubeButton" << QStringList{"tryYoutube()"};
    QTest::newRow("donate after the badges, by keypad Enter")
        << "Tab Tab Tab Tab Tab Tab Tab Enter"
        << "donateButton" << QStringList{"tryDonate()"};
    QTest::newRow("round to the start") << "Tab Tab Tab Tab Tab Tab Tab Tab"
                                        << "usernameField" << QStringList();
    // Backtab from the username field wraps backwards to the last control in the chain.
    QTest::newRow("back to the donate button") << "Backtab Space"
                                               << "donateButton" << QStringList{"tryDonate()"};
    // Three Tabs reach sign up and one Backtab returns to log in; no key activated anything, so no
    // call is expected.
    QTest::newRow("back and forth") << "Tab Tab Tab Backtab"
                                    << "loginButton" << QStringList();
}

void TestKeyboard::loginScreen()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QStringList, calls);

    press(keys);
    QCOMPARE(focusedName(), focused);
    // Exactly one focus ring may show, on the focused control; on the start row that is the
    // username field.
    QCOMPARE(QmlHarness::shownFocusRings(m_ui->window()->contentItem()), QStringList{focused});
    // The recorder holds every call since load, so rows whose keys only move focus expect an empty
    // list.
    QCOMPARE(m_launcher->calls(), calls);
}

void TestKeyboard::clickLeavesTheFocusInTheField()
{
    // Tab first puts the focus in the password field; the two button clicks must then run their
    // actions without taking focus from it.
    press(QStringLiteral("Tab"));
    m_ui->click(QStringLiteral("loginForm.signupButton"));
    m_ui->click(QStringLiteral("loginForm.twitchButton"));
    QCOMPARE(focusedName(), QStringLiteral("passwordField"));
    QCOMPARE(m_launcher->calls(), QStringList({"trySignup()", "tryTwitch()"}));
}

void TestKeyboard::tabFollowsTheReadingDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << "en" << Qt::LeftToRight;
    // The direction as Qt's own translation for the language tells it, before the launcher's
    // own texts are translated into Arabic.
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
    // An empty language skips translation and sets the direction directly, testing mirroring
    // without any translator.
    QTest::newRow("right to left, set by hand") << "" << Qt::RightToLeft;
}

// Tab visits the login screen's controls a row at a time from the top, and each row in the
// reading direction: from the right where the language is written from right to left.
void TestKeyboard::tabFollowsTheReadingDirection()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    // With a language, the direction comes only from the installed translation; the comparison
    // below checks it took effect before any Tab is measured.
    if (language.isEmpty())
        QGuiApplication::setLayoutDirection(direction);
    else
        installTranslations(*QCoreApplication::instance(), QLocale(language));
    QCOMPARE(QGuiApplication::layoutDirection(), direction);

    QStringList visited;
    QList<QPointF> centres;
    // Tabs until focus returns to where it started, capped at 20 steps so a chain that never
    // closes cannot loop forever.
    do {
        const QQuickItem *focused = m_ui->window()->activeFocusItem();
        QVERIFY(focused);
        visited.append(focused->objectName());
        // Centres in scene coordinates let controls with different parents be compared by row and
        // column.
        centres.append(focused->mapToScene(QPointF(focused->width() / 2, focused->height() / 2)));
        press(QStringLiteral("Tab"));
    } while (visited.size() < 20 && focusedName() != visited.constFirst());
    QCOMPARE(visited.size(), 8);

    // In right-to-left the next control on a row must have a smaller x, so this sign flips the
    // comparison.
    const qreal forward = direction == Qt::LeftToRight ? 1 : -1;
    int wraps = 0;
    for (int i = 0; i < visited.size(); ++i) {
        const QPointF from = centres.at(i);
        // The modulo pairs the last control with the first, so the step back to the top is counted
        // as well.
        const QPointF to = centres.at((i + 1) % centres.size());
        const QString step =
            visited.at(i) + QStringLiteral(" to ") + visited.at((i + 1) % visited.size());
        // Centres less than a pixel apart in height share a row and must advance in the reading
        // direction; any upward step is a wrap. With eight controls ordered row by row downwards,
        // only the last-to-first step goes up, giving one wrap.
        if (qAbs(to.y() - from.y()) < 1)
            QVERIFY2((to.x() - from.x()) * forward > 0, qPrintable(step));
        else if (to.y() < from.y())
            ++wraps;
    }
    // Down the rows once, then back to the top.
    QCOMPARE(wraps, 1);
}

void TestKeyboard::channelScreen_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("calls");

    // Channels 1, 3 and 6 are online; the other start buttons are disabled and skipped.
    QTest::newRow("shown") << ""
                           << "keysInput" << QStringList();
    // From the key field, Tab reaches the order button first and then the first enabled start
    // button.
    QTest::newRow("order") << "Tab Return"
                           << "orderButton" << QStringList{"tryOrder()"};
    QTest::newRow("first start button") << "Tab Tab Space"
                                        << "gameButtonOne" << QStringList{"startGame(0)"};
    QTest::newRow("Tab skips offline") << "Tab Tab Tab Enter"
                                       << "gameButtonThree" << QStringList{"startGame(2)"};
    // Right moves between start buttons as Tab does, also passing over the disabled ones.
    QTest::newRow("arrow skips offline") << "Tab Tab Right Return"
                                         << "gameButtonThree" << QStringList{"startGame(2)"};
    QTest::newRow("arrow to the last") << "Tab Tab Right Right Right Space"
                                       << "gameButtonSix" << QStringList{"startGame(5)"};
    // Right twice goes from One to Three to Six; Left returns to Three, skipping the offline Four
    // and Five.
    QTest::newRow("arrow back") << "Tab Tab Right Right Left"
                                << "gameButtonThree" << QStringList();
    // Tab one reaches order, Tabs two to four the three enabled start buttons, and Tab five wraps
    // back to order.
    QTest::newRow("round to the order button") << "Tab Tab Tab Tab Tab"
                                               << "orderButton" << QStringList();
    // Backtab from the key field wraps backwards to the last enabled start button.
    QTest::newRow("back to the last start button") << "Backtab"
                                                   << "gameButtonSix" << QStringList();
    // Alt+C toggles chat without moving focus, wherever the focus is.
    QTest::newRow("Alt key on a start button") << "Tab Tab Alt+C"
                                               << "gameButtonOne" << QStringList{"toggleChat()"};
    QTest::newRow("Alt key on the screen") << "Alt+C"
                                           << "keysInput" << QStringList{"toggleChat()"};
}

void TestKeyboard::channelScreen()
{
    QFETCH(QString, keys);
    QFETCH(QString, focused);
    QFETCH(QStringList, calls);

    QVERIFY(m_ui->showChannelScreen(m_launcher));
    // Channel indexes count from zero: 0, 2 and 5 are the buttons named One, Three and Six, and
    // startGame receives the same index.
    for (const int channel : {0, 2, 5})
        emit m_launcher->controlConnectionAvailable(channel);
    // Waits for the key field to take focus, then clears the calls made while reaching this
    // screen, so each row sees only the calls from its own keys.
    QTRY_COMPARE(focusedName(), QStringLiteral("keysInput"));
    m_launcher->clearCalls();

    press(keys);
    QCOMPARE(focusedName(), focused);
    const QStringList rings = QmlHarness::shownFocusRings(m_ui->window()->contentItem());
    // The key field shows no ring while it holds focus; any other focused control must show the
    // only ring.
    QCOMPARE(rings, focused == QLatin1String("keysInput") ? QStringList() : QStringList{focused});
    QCOMPARE(m_launcher->calls(), calls);
}

void TestKeyboard::popup_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("calls");

    // Each popup opens with focus on its button; Return, keypad Enter or Space press that button,
    // the popup closes and focus goes back to the username field.
    QTest::newRow("opened") << "loginFailed"
                            << "" << true << "button" << QStringList();
    QTest::newRow("Return") << "loginFailed"
                            << "Return" << false << "usernameField" << QStringList();
    QTest::newRow("keypad Enter") << "loginFailed"
                                  << "Enter" << false << "usernameField" << QStringList();
    QTest::newRow("Space") << "loginFailed"
                           << "Space" << false << "usernameField" << QStringList();
    QTest::newRow("Escape") << "controlConnectionFailed"
                            << "Escape" << false << "usernameField" << QStringList();
    // Tab does not leave the popup: after two Tabs the focus is still on its button.
    QTest::newRow("Tab stays inside") << "startGameFailed"
                                      << "Tab Tab" << true << "button" << QStringList();
    // The update popup ignores Escape and closes only through its button, which also calls
    // quitUpdate.
    QTest::newRow("no Escape for the update") << "updateRequired"
                                              << "Escape" << true << "button" << QStringList();
    QTest::newRow("update by Return")
        << "updateRequired"
        << "Return" << false << "usernameField" << QStringList{"quitUpdate()"};
}

void TestKeyboard::popup()
{
    QFETCH(QString, popup);
    QFETCH(QString, keys);
    QFETCH(bool, open);
    QFETCH(QString, focused);
    QFETCH(QStringList, calls);

    // Opening by QML method name lets one test serve every popup; the check fails if the
    // invocation fails.
    QVERIFY(QMetaObject::invokeMethod(m_ui->object(popup), "open"));
    // Keys are sent only once opened is true, so they reach a popup that has finished opening.
    QTRY_VERIFY(m_ui->property(popup, "opened").toBool());
    press(keys);
    // Polls, because visible may turn false only after the popup has finished closing.
    QTRY_COMPARE(m_ui->property(popup, "visible").toBool(), open);
    QCOMPARE(focusedName(), focused);
    // The rings are compared only while the popup's button holds focus; after closing, only the
    // focus name is checked.
    if (focused == QLatin1String("button"))
        QCOMPARE(QmlHarness::shownFocusRings(m_ui->window()->contentItem()), QStringList{"button"});
    QCOMPARE(m_launcher->calls(), calls);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
