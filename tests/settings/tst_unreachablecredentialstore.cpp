/*
 * Checks that LauncherSettings, backed by a KeychainCredentialStore that cannot reach its service,
 * still loads and saves everything else in its file. A failed store makes it report the password
 * as not remembered, and that report holds at the next start. Each failed read or store is logged
 * with the username but never the password text. A settings file holding a username and a joystick
 * flag is written first. A second LauncherSettings on the same file and store then stands in for
 * the next start.
 */
#include "launcher/keychaincredentialstore.h"
#include "launcher/launchersettings.h"
#include "logcapture.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Started with a session bus address that leads nowhere: the store answers like an empty
// one, each failed request is logged without the password, and the next start knows that
// the password was not remembered.
class TestUnreachableCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void behavesAsEmptyStore();
};

void TestUnreachableCredentialStore::behavesAsEmptyStore()
{
    // QTemporaryDir removes the folder with the file when the test ends, so every run starts from
    // exactly the file written here.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vandrel-launcher-config.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds no password, so the password can only come from the store, and the first
        // load ends with an empty one and a logged read failure.
        file.write(R"({"savedUsername": "alice", "savedJoystickState": true})");
    }
    LogCapture log;
    auto store = std::make_shared<KeychainCredentialStore>();

    LauncherSettings settings(store, path);
    QSignalSpy loaded(&settings, &LauncherSettings::loaded);
    QVERIFY(settings.load());
    QVERIFY(loaded.wait());
    QCOMPARE(settings.savedUsername(), QStringLiteral("alice"));
    QCOMPARE(settings.savedPassword(), QString());

    // A failed read alone does not set the flag; only the failed store during save does.
    QVERIFY(!settings.passwordNotRemembered());
    settings.setSavedPassword(QStringLiteral("secret"));
    QVERIFY(settings.save());
    // The store's write has to finish and fail before the flag can be true, hence the wait for
    // idle.
    QVERIFY(TestEnvironment::waitUntilIdle(*store));
    QVERIFY(settings.passwordNotRemembered());
    LauncherSettings nextStart(store, path);
    QSignalSpy loadedAgain(&nextStart, &LauncherSettings::loaded);
    QVERIFY(nextStart.load());
    QVERIFY(loadedAgain.wait());
    QCOMPARE(nextStart.savedUsername(), QStringLiteral("alice"));
    QCOMPARE(nextStart.savedPassword(), QString());
    QVERIFY(nextStart.savedJoystickState());
    QVERIFY(nextStart.passwordNotRemembered());

    // Exactly three lines in this order: the read at the first load, the store at save, and the
    // read at the next start.
    QCOMPARE(log.texts(),
             (QStringList{"The credential store could not read the password of \"alice\"",
                          "The credential store could not store the password of \"alice\"",
                          "The credential store could not read the password of \"alice\""}));
    QVERIFY(!log.anyContains(QStringLiteral("secret")));
}

QTEST_GUILESS_MAIN(TestUnreachableCredentialStore)
#include "tst_unreachablecredentialstore.moc"
