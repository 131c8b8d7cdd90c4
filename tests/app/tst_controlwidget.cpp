/*
 * Tests the debug console widget: its window and table header, the rows it adds for
 * object-creation and QML error reports, and its quit and log folder buttons. Rows are read
 * through the one QTreeWidget among the console's children, and each row's time is checked to fall
 * between clock readings taken around the report. Creation reports come from a real QML engine
 * whose objectCreated signal is queued to the console; error reports are made by calling the
 * console directly. The log folder button is checked with a handler for file URLs that records
 * what it is asked to open.
 */
#include "app/controlwidget.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// Lets QTest carry a list of QML errors as a data column.
Q_DECLARE_METATYPE(QList<QQmlError>)

class TestControlWidget : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void reportObjectCreation_data();
    void reportObjectCreation();
    void reportErrors_data();
    void reportErrors();
    void quitButtonEndsEventLoop();
    void logFolderButtonOpensTheLogFolder();
};

namespace
{

// The category, time and message of the row, or an empty list when there is no such row, so that a
// missing row fails a comparison instead of dereferencing null.
QStringList rowTexts(const ControlWidget &console, int row)
{
    const QTreeWidgetItem *item = console.findChild<QTreeWidget *>()->topLevelItem(row);
    return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
}

int rowCount(const ControlWidget &console)
{
    return console.findChild<QTreeWidget *>()->topLevelItemCount();
}

// The time column holds the local time of the report, to the second.
bool isTimeBetween(const QString &text, const QDateTime &before, const QDateTime &after)
{
    // Compared in whole seconds because the text holds no milliseconds: a report at 12:00:00.700
    // shows 12:00:00, which would fall before a reading of 12:00:00.300 if the milliseconds
    // counted.
    const QDateTime time = QDateTime::fromString(text, Qt::TextDate);
    return time.isValid() && time.toSecsSinceEpoch() >= before.toSecsSinceEpoch() &&
           time.toSecsSinceEpoch() <= after.toSecsSinceEpoch();
}

QQmlError qmlError(const QString &url, int line, int column, const QString &description)
{
    QQmlError error;
    error.setUrl(QUrl(url));
    error.setLine(line);
    error.setColumn(column);
    error.setDescription(description);
    return error;
}

// Takes the place of the file manager.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    // While registered for the file scheme, QDesktopServices::openUrl calls open on this object
    // instead of starting another program; the destructor unregisters it so that later tests are
    // not affected.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

void TestControlWidget::window()
{
    ControlWidget console;
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));

    QCOMPARE(console.windowTitle(), QStringLiteral("Vandrel launcher debug console"));
    QCOMPARE(console.parentWidget(), nullptr);
    console.resize(100, 100);
    // The test expects the console to end at 640 by 480 whatever size was asked; QTRY waits
    // because the window system applies sizes later.
    QTRY_COMPARE(console.size(), QSize(640, 480));

    const QTreeWidget *table = console.findChild<QTreeWidget *>();
    QVERIFY(table);
    const QTreeWidgetItem *header = table->headerItem();
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE((QStringList{header->text(0), header->text(1), header->text(2)}),
             (QStringList{"Category", "Time", "Message"}));
    QCOMPARE(rowCount(console), 0);
    QCOMPARE(console.findChild<QPushButton *>("quitButton")->text(), QStringLiteral("Quit"));
    QCOMPARE(console.findChild<QPushButton *>("logFolderButton")->text(),
             QStringLiteral("Open log folder"));
}

// The documents go through a real engine, wired to the console as start-up wires it.
void TestControlWidget::reportObjectCreation_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("hiddenBefore");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("visibleAfter");

    // A document that makes a window, and one whose property has no value and so fails to compile.
    const QByteArray window("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                            "Window { width: 100; height: 100 }\n");
    const QByteArray broken("import QtQuick 2.15\nItem { width: }\n");

    // A successful creation is expected to leave the console hidden even when it was shown, and a
    // failure to show it whether it was hidden or not.
    QTest::newRow("created") << window << false << "Info"
                             << "Successfuly created QML object: %1" << false;
    QTest::newRow("failed") << broken << false << "Critical"
                            << "Failed to create QML object: %1" << true;
    QTest::newRow("failed while hidden") << broken << true << "Critical"
                                         << "Failed to create QML object: %1" << true;
}

void TestControlWidget::reportObjectCreation()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, hiddenBefore);
    QFETCH(QString, category);
    QFETCH(QString, message);
    QFETCH(bool, visibleAfter);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("main.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(document);
    file.close();
    const QUrl url = QUrl::fromLocalFile(file.fileName());

    ControlWidget console;
    console.setVisible(!hiddenBefore);
    QQmlApplicationEngine engine;
    connect(&engine, &QQmlApplicationEngine::objectCreated, &console,
            &ControlWidget::reportObjectCreation, Qt::QueuedConnection);
    const QDateTime before = QDateTime::currentDateTime();
    engine.load(url);

    // Compiling the document can take long on a slow machine, hence the 30-second wait.
    QTRY_COMPARE_WITH_TIMEOUT(rowCount(console), 1, 30000);
    const QStringList row = rowTexts(console, 0);
    QCOMPARE(row.at(0), category);
    QVERIFY2(isTimeBetween(row.at(1), before, QDateTime::currentDateTime()), qPrintable(row.at(1)));
    QCOMPARE(row.at(2), message.arg(url.toString()));
    QCOMPARE(console.isVisible(), visibleAfter);

    // A null object marks a failed creation: a second row is expected below the first, the first
    // unchanged, and the console shown.
    console.reportObjectCreation(nullptr, QUrl(QStringLiteral("qrc:/res/qml/main.qml")));
    QCOMPARE(rowCount(console), 2);
    QCOMPARE(rowTexts(console, 0), row);
    QCOMPARE(rowTexts(console, 1).at(2),
             QStringLiteral("Failed to create QML object: qrc:/res/qml/main.qml"));
    QVERIFY(console.isVisible());
}

void TestControlWidget::reportErrors_data()
{
    QTest::addColumn<QList<QQmlError>>("errors");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("none") << QList<QQmlError>() << QStringList();
    QTest::newRow("three, in order")
        << QList<QQmlError>{qmlError("qrc:/res/qml/main.qml", 12, 5,
                                     "Cannot assign to non-existent property \"foo\""),
                            qmlError("qrc:/res/qml/LoginScreen.qml", 3, 1,
                                     "module \"QtQuick.Controls\" is not installed"),
                            qmlError("", -1, -1, "Unknown error")}
        << QStringList{"qrc:/res/qml/main.qml:12:5: Cannot assign to non-existent property "
                       "\"foo\"",
                       "qrc:/res/qml/LoginScreen.qml:3:1: module \"QtQuick.Controls\" is not "
                       "installed",
                       "<Unknown File>: Unknown error"};
}

void TestControlWidget::reportErrors()
{
    QFETCH(QList<QQmlError>, errors);
    QFETCH(QStringList, messages);

    for (const bool visible : {true, false}) {
        ControlWidget console;
        console.setVisible(visible);
        // One creation report first, so the error rows are expected from row 1 on; visibility is
        // set again because a creation report changes it.
        console.reportObjectCreation(&console, QUrl(QStringLiteral("qrc:/res/qml/main.qml")));
        console.setVisible(visible);

        const QDateTime before = QDateTime::currentDateTime();
        console.reportErrors(errors);
        const QDateTime after = QDateTime::currentDateTime();

        QCOMPARE(rowCount(console), 1 + messages.size());
        for (int i = 0; i < messages.size(); ++i) {
            const QStringList row = rowTexts(console, 1 + i);
            QCOMPARE(row.at(0), QStringLiteral("Warning"));
            // Every error of one call is expected to carry the same time as the first of them.
            QCOMPARE(row.at(1), rowTexts(console, 1).at(1));
            QVERIFY(isTimeBetween(row.at(1), before, after));
            QCOMPARE(row.at(2), messages.at(i));
        }
        // Reporting errors is expected to leave the console shown or hidden as it was.
        QCOMPARE(console.isVisible(), visible);
    }
}

void TestControlWidget::quitButtonEndsEventLoop()
{
    ControlWidget console;
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);

    // Clicked from the event loop once exec runs; the 30-second timer exits with 2, so a button
    // that does not quit fails the comparison with 0 instead of hanging the test.
    QTimer::singleShot(0, console.findChild<QPushButton *>("quitButton"), &QPushButton::click);
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(2); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(aboutToQuit.count(), 1);
}

void TestControlWidget::logFolderButtonOpensTheLogFolder()
{
    QTemporaryDir home;
    const QString logs = home.filePath("logs");
    // The log folder does not exist yet; the click is expected to create it as well as open it.
    ControlWidget console(logs);
    OpenedFiles opened;

    console.findChild<QPushButton *>("logFolderButton")->click();

    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(logs)});
    QVERIFY(QFileInfo(logs).isDir());
}

QTEST_MAIN(TestControlWidget)
#include "tst_controlwidget.moc"
