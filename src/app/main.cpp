#include "app/controlwidget.h"
#include "app/singleinstanceguard.h"
#include "launcher/vandrel.h"
#include "launcher/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QCommandLineParser parser;

    SingleInstanceGuard guard(QStringLiteral("shm-vandrel-launcher"), &app);
    if (!guard.claim()) {
        showAnotherInstanceRunningMessage();
        return 1;
    }

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/img/vandrel.ico")));

    ControlWidget console;
    console.show();

    qDebug()
        << QCoreApplication::translate("main", "Vandrel launcher v%1").arg(launcherVersionText());
    qDebug() << "Running with Qt version" << QT_VERSION_STR;

    const QCommandLineOption moonlightOption(
        QStringLiteral("moonlight-client"),
        QCoreApplication::translate("main", "Path to Moonlight-qt client program"),
        QStringLiteral("PATH"));
    parser.addOption(moonlightOption);
    parser.addHelpOption();
    parser.process(app);

    auto *vandrel = new Vandrel;
    if (parser.isSet(moonlightOption))
        vandrel->setMoonligthClient(parser.value(moonlightOption));

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("vandrel"), vandrel);
    engine.addImageProvider(QStringLiteral("vandrel"), vandrel);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &console,
                     &ControlWidget::reportObjectCreation, Qt::QueuedConnection);

    const QUrl url(QStringLiteral("qrc:/res/qml/main.qml"));
    engine.load(url);

    const int exitCode = app.exec();
    guard.release();
    return exitCode;
}
