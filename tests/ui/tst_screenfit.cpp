#include "app/desktopscale.h"
#include "qmlharness.h"
#include "recordinglauncher.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <memory>

// Both screens on the X screen this runs on (screenfit.sh gives it one per size and desktop
// scale, named in VANDREL_SCREEN and VANDREL_DESKTOP_SCALE): the window and its frame lie inside
// the free area of the screen, every control inside the window. With VANDREL_SHOTS set, the whole
// screen is saved there as a picture.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopScaleIsKept();
    void bothScreensFitTheScreen();

private:
    void verifyInside(const QStringList &controls);
    void saveScreen(const QString &name);

    std::unique_ptr<QmlHarness> m_ui;
    RecordingLauncher *m_launcher = nullptr;
};

void TestScreenFit::init()
{
    m_ui = std::make_unique<QmlHarness>();
    m_launcher = new RecordingLauncher;
    QVERIFY(m_ui->load(m_launcher));
}

void TestScreenFit::cleanup()
{
    m_ui.reset();
}

void TestScreenFit::desktopScaleIsKept()
{
    // 1.5 stays 1.5; rounded, it would be 2. Without a scale it is exactly 1, also on a
    // screen of 100 dpi.
    const double scale = qEnvironmentVariable("VANDREL_DESKTOP_SCALE").toDouble();
    QCOMPARE(m_ui->window()->devicePixelRatio(), scale);
    if (m_ui->window()->screen()->availableGeometry().height() >= 600)
        QCOMPARE(m_ui->window()->size() * m_ui->window()->devicePixelRatio(),
                 QSize(800, 600) * scale);
}

void TestScreenFit::verifyInside(const QStringList &controls)
{
    QQuickWindow *window = m_ui->window();
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    const QRectF inWindow(QPointF(0, 0), window->size());
    for (const QString &name : controls) {
        const QQuickItem *control = m_ui->item(name);
        QVERIFY2(control, qPrintable(name));
        const QRectF area =
            control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        QVERIFY2(inWindow.contains(area), qPrintable(name));
    }
}

void TestScreenFit::saveScreen(const QString &name)
{
    const QString directory = qEnvironmentVariable("VANDREL_SHOTS");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    // Long enough for the pictures to be decoded and the window drawn.
    QTest::qWait(500);
    const QString file = QStringLiteral("%1-%2-at-%3.png")
                             .arg(name, qEnvironmentVariable("VANDREL_SCREEN"),
                                  qEnvironmentVariable("VANDREL_DESKTOP_SCALE"));
    QVERIFY(m_ui->window()->screen()->grabWindow(0).save(QDir(directory).filePath(file)));
}

void TestScreenFit::bothScreensFitTheScreen()
{
    verifyInside({"loginForm.usernameField", "loginForm.passwordField", "loginForm.loginButton",
                  "loginForm.signupButton", "loginForm.donateButton", "loginForm.twitchButton",
                  "loginForm.discordButton", "loginForm.youtubeButton"});
    saveScreen(QStringLiteral("login"));

    QVERIFY(m_ui->showChannelScreen(m_launcher));
    m_launcher->setCheckedChannels({0, 1, 2, 3, 4, 5});
    for (const int channel : {0, 2, 3})
        emit m_launcher->controlConnectionAvailable(channel);
    QTRY_COMPARE(m_ui->window()->size(), m_ui->window()->minimumSize());
    // As large as fits, with room for a title bar and borders: at its own size when it can.
    const QSize free = m_ui->window()->screen()->availableSize() - QSize(16, 48);
    const qreal scale = std::min({1.0, free.width() / 1280.0, free.height() / 720.0});
    QCOMPARE(m_ui->window()->size(), QSize(qFloor(1280 * scale), qFloor(720 * scale)));
    verifyInside({"mainForm.orderButton", "mainForm.gameButtonOne", "mainForm.gameButtonTwo",
                  "mainForm.gameButtonThree", "mainForm.gameButtonFour", "mainForm.gameButtonFive",
                  "mainForm.gameButtonSix"});
    // The focus ring on the first start button shows in the picture.
    QTest::keyClick(m_ui->window(), Qt::Key_Tab);
    QTest::keyClick(m_ui->window(), Qt::Key_Tab);
    QTRY_COMPARE(m_ui->window()->activeFocusItem(), m_ui->item("mainForm.gameButtonOne"));
    saveScreen(QStringLiteral("channels"));

    emit m_launcher->updateRequired(QStringLiteral("0.8"), QStringLiteral("https://dl.test/"));
    QTRY_VERIFY(m_ui->property("updateRequired", "opened").toBool());
    verifyInside({"updateRequired.button"});
    saveScreen(QStringLiteral("update"));
}

int main(int argc, char *argv[])
{
    // As the program starts: the desktop's scale as it is, not rounded, and 1 without one.
    setUpDesktopScale();
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
