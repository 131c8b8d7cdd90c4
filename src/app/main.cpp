#include "app/applicationstart.h"
#include "app/commandline.h"
#include "app/controlwidget.h"
#include "app/desktopscale.h"
#include "app/picturebuttonaccessible.h"
#include "app/runend.h"
#include "app/singleinstanceguard.h"
#include "app/supportlines.h"
#include "app/terminationrequests.h"
#include "app/textfieldaccessible.h"
#include "app/translations.h"
#ifdef VANDREL_GAMEPAD
#include "gamepad/gamepadnavigator.h"
#endif
#include "launcher/keychaincredentialstore.h"
#include "launcher/loginproblem.h"
#include "launcher/vandrel.h"
#include "launcher/version.h"
#include "logging/logfile.h"
#include "network/serviceaddresses.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QPixmapCache>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QWindow>
#include <memory>

int main(int argc, char *argv[])
{
    LauncherCommandLine commandLine;
    commandLine.answerHelpOrVersion(argc, argv);

    LogFile logFile(LogFile::defaultDirectory());
    LogFile::install(&logFile);

    setUpDesktopScale();
    // A raster console window; a GL-capable one loads the whole OpenGL stack at start-up.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    // Qt polls the network interfaces every 10 s while a network manager exists; the
    // launcher has no use for it, and the polls wake it between refreshes. Once a day, as a
    // negative interval would make Qt warn of it in the log.
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", "86400000");
    const std::unique_ptr<QApplication> application = startApplication(argc, argv);
    QApplication &app = *application;
    installTranslations(app);
    // Ties the windows to the menu entry of the same name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VANDREL_APP_ID));

    SingleInstanceGuard guard(QStringLiteral("shm-vandrel-launcher"), &app);
    if (!guard.claim()) {
        showAnotherInstanceRunningMessage();
        return 1;
    }

    // From here on a termination request ends the run as Quit does; it is acted on once
    // the event loop runs.
    TerminationRequests terminationRequests;

    // Nothing here uses Qt's pixmap cache; without room in it, the window icon's pixmap
    // does not start the cache's clean-up timer, which would wake the launcher for minutes.
    QPixmapCache::setCacheLimit(0);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/img/vandrel.ico")));

    ControlWidget console;
    console.show();

    qDebug()
        << QCoreApplication::translate("main", "Vandrel launcher v%1").arg(launcherVersionText());
    qDebug() << "Running with Qt version" << QT_VERSION_STR;

    if (!commandLine.parse(QCoreApplication::arguments())) {
        guard.release();
        return 1;
    }
    logSupportLines(ServiceAddresses::siteUrl());

    const auto credentialStore = std::make_shared<KeychainCredentialStore>();
    auto *vandrel = new Vandrel(credentialStore);
    if (const std::optional<QString> client = commandLine.moonlightClient())
        vandrel->setMoonligthClient(*client);
    QObject::connect(&terminationRequests, &TerminationRequests::requested, vandrel,
                     &Vandrel::quit);
#ifdef VANDREL_GAMEPAD
    startGamepadNavigation(vandrel, &app);
#endif

    LoginProblem::registerQmlType();
    PictureButtonAccessible::install();
    TextFieldAccessible::install();
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("vandrel"), vandrel);
    engine.addImageProvider(QStringLiteral("vandrel"), vandrel);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &console,
                     &ControlWidget::reportObjectCreation, Qt::QueuedConnection);

    const QUrl url(QStringLiteral("qrc:/res/qml/main.qml"));
    engine.load(url);
    const QList<QObject *> roots = engine.rootObjects();
    for (QObject *root : roots) {
        if (auto *window = qobject_cast<QWindow *>(root))
            QObject::connect(window, &QWindow::visibilityChanged, vandrel,
                             [vandrel](QWindow::Visibility visibility) {
                                 vandrel->setWindowShown(visibility != QWindow::Hidden &&
                                                         visibility != QWindow::Minimized);
                             });
    }

    // The run got as far as its window: from here on its log is worth a file.
    logFile.open();
    const int exitCode = app.exec();
    RunEnd runEnd(*vandrel, *credentialStore);
    if (runEnd.start()) {
        QObject::connect(&runEnd, &RunEnd::finished, &app, &QCoreApplication::quit);
        app.exec();
    }
    guard.release();
    return exitCode;
}
