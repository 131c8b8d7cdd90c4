#include "launcher/keychaincredentialstore.h"
#include "launcher/launchersettings.h"
#include "logcapture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

// Started with a session bus address that leads nowhere: the store answers like an
// empty one, without a word and without waiting out its timeout.
class TestUnreachableCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void behavesAsEmptyStore();
};

void TestUnreachableCredentialStore::behavesAsEmptyStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vandrel-launcher-config.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"savedUsername": "alice", "savedJoystickState": true})");
    }
    LogCapture log;
    QElapsedTimer timer;
    timer.start();

    LauncherSettings settings(std::make_shared<KeychainCredentialStore>());
    QVERIFY(settings.load(path));
    QCOMPARE(settings.savedUsername(), QStringLiteral("alice"));
    QCOMPARE(settings.savedPassword(), QString());

    settings.setSavedPassword(QStringLiteral("secret"));
    QVERIFY(settings.save(path));
    LauncherSettings nextStart(std::make_shared<KeychainCredentialStore>());
    QVERIFY(nextStart.load(path));
    QCOMPARE(nextStart.savedUsername(), QStringLiteral("alice"));
    QCOMPARE(nextStart.savedPassword(), QString());
    QVERIFY(nextStart.savedJoystickState());

    QVERIFY2(timer.elapsed() < 10000, "a call waited for the store's timeout");
    QCOMPARE(log.texts(), QStringList());
}

QTEST_GUILESS_MAIN(TestUnreachableCredentialStore)
#include "tst_unreachablecredentialstore.moc"
