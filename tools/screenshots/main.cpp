#include "app/translations.h"
#include "launcher/channellistmodel.h"
#include "launcher/credentialstore.h"
#include "launcher/loginproblem.h"
#include "launcher/vandrel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

void settle(int milliseconds = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QQuickWindow *window, const QDir &target, const QString &name)
{
    settle();
    const QString path = target.filePath(name);
    // The offscreen platform's backing store cannot hand its picture to QQuickWindow::grabWindow,
    // but the screen reads it out of the backing store.
    const bool saved = window->screen()->grabWindow(window->winId()).save(path);
    QTextStream(saved ? stdout : stderr) << (saved ? "wrote " : "failed: ") << path << "\n";
    return saved;
}

QQuickWindow *newestKeysWindow(QQuickWindow *mainWindow)
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window != mainWindow && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

} // namespace

// Renders, in the desktop's language, the login screen, the failed-login popup, the channel screen
// with three channels online, the update popup, the key help window and the popups for a failed
// start and a lost control connection into the given directory.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Never read or write the real settings, and never log in by ourselves.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    // Keep the launcher's Twitch requests on this machine, where nothing answers them.
    qputenv("VANDREL_TWITCH_API_URL", "https://127.0.0.1:9");

    QApplication app(argc, argv);
    // In the desktop's language, as the launcher: LANGUAGE=de renders the German screens.
    installTranslations(app);
    const QStringList arguments = QCoreApplication::arguments();
    const QDir target(arguments.value(1, QStringLiteral(".")));
    QDir().mkpath(target.absolutePath());

    auto *vandrel = new Vandrel(std::make_shared<MemoryCredentialStore>());
    LoginProblem::registerQmlType();
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("vandrel"), vandrel);
    engine.addImageProvider(QStringLiteral("vandrel"), vandrel);
    engine.load(QUrl(QStringLiteral("qrc:/res/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());

    bool ok = save(window, target, QStringLiteral("login.png"));
    emit vandrel->loginProblem(LoginProblem::SiteUnreachable, QString());
    emit vandrel->loginFailed(QStringLiteral("alice"), QString());
    ok &= save(window, target, QStringLiteral("login-failed.png"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &escape);

    emit vandrel->loginSuccessful(QStringLiteral("alice"), QString());
    // Let the launcher's own first availability round finish before showing channels online.
    settle(2000);
    for (const int channel : {0, 2, 3})
        vandrel->channels()->setControlAnswer(channel, true);
    ok &= save(window, target, QStringLiteral("channels.png"));

    emit vandrel->updateRequired(QStringLiteral("0.8"),
                                 QStringLiteral("https://vandrel.example/download"));
    ok &= save(window, target, QStringLiteral("update-required.png"));
    QMouseEvent outside(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &outside);

    QKeyEvent altOne(QEvent::KeyPress, Qt::Key_1, Qt::AltModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(window, &altOne);
    settle();
    if (QQuickWindow *keys = newestKeysWindow(window)) {
        ok &= save(keys, target, QStringLiteral("keys.png"));
        keys->close();
    } else {
        ok = false;
    }

    // Last, as these popups take the focus that the key handler above needs; Escape reaches
    // them only while the main window is the active one again.
    window->requestActivate();
    settle();
    emit vandrel->moonlightClientFailed(QStringLiteral("moonlight"), {});
    ok &= save(window, target, QStringLiteral("start-failed.png"));
    QCoreApplication::sendEvent(window, &escape);
    emit vandrel->controlConnectionFailed();
    ok &= save(window, target, QStringLiteral("connection-lost.png"));
    return ok ? 0 : 1;
}
