/*
 * Exercises KeychainCredentialStore against a live keyring, alone and behind LauncherSettings and
 * Vandrel. It checks that writes, replacements and removals are seen by other store objects, that
 * the settings file never holds the password, and that two overlapping logins leave a single
 * stored entry. Accounts carry the process id so concurrent runs stay apart. Each test removes
 * what it stored and waits for the store to go idle before it ends.
 */
#include "launcher/keychaincredentialstore.h"
#include "launcher/launchersettings.h"
#include "launcher/vandrel.h"
#include "testenvironment.h"
#include "testservicesite.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestEnvironment::storedPassword;
using TestEnvironment::waitUntilIdle;

// Runs against the desktop's real credential store (gnome-keyring on a private session
// bus, as tools/with-keyring.sh starts it).
class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeReadReplaceRemove();
    void settingsKeepPasswordInStore();
    void overlappingLoginsLeaveOneMemberSaved();

private:
    // Accounts unique to this run, so parallel tests never share an entry.
    QString account(const QString &name) const;
};

void TestKeychainCredentialStore::initTestCase()
{
    // Skips the whole class rather than failing when the environment names no keyring control
    // socket.
    if (qEnvironmentVariableIsEmpty("GNOME_KEYRING_CONTROL"))
        QSKIP("No gnome-keyring on this session bus; run under "
              "dbus-run-session -- tools/with-keyring.sh");
}

QString TestKeychainCredentialStore::account(const QString &name) const
{
    // For example alice-12345 when the test process has id 12345.
    return QStringLiteral("%1-%2").arg(name).arg(QCoreApplication::applicationPid());
}

void TestKeychainCredentialStore::storeReadReplaceRemove()
{
    KeychainCredentialStore store;
    const QString alice = account(QStringLiteral("alice"));

    QCOMPARE(storedPassword(store, alice), QString());

    store.writePassword(alice, QStringLiteral("first sécret"));
    QCOMPARE(storedPassword(store, alice), QStringLiteral("first sécret"));
    // A second, separate store object reads the same value, so the entry lives in the keyring and
    // not in the object that wrote it.
    KeychainCredentialStore another;
    QCOMPARE(storedPassword(another, alice), QStringLiteral("first sécret"));

    store.writePassword(alice, QStringLiteral("second"));
    QCOMPARE(storedPassword(store, alice), QStringLiteral("second"));

    store.removePassword(alice);
    QCOMPARE(storedPassword(store, alice), QString());

    // Entries of another service name are separate.
    KeychainCredentialStore other(QStringLiteral("vandrel-launcher-other"));
    // Writing alice's entry under the other service name must leave the default service's entry
    // for alice empty.
    other.writePassword(alice, QStringLiteral("elsewhere"));
    QCOMPARE(storedPassword(store, alice), QString());
    other.removePassword(alice);
    // Waits for the removal to complete so no request is still in flight when the stores are
    // destroyed.
    QVERIFY(waitUntilIdle(other));
}

void TestKeychainCredentialStore::settingsKeepPasswordInStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vandrel-launcher-config.json"));
    const QString alice = account(QStringLiteral("alice"));
    const QString bob = account(QStringLiteral("bob"));
    auto store = std::make_shared<KeychainCredentialStore>();

    LauncherSettings settings(store, path);
    settings.setSavedUsername(alice);
    settings.setSavedPassword(QStringLiteral("secret"));
    QVERIFY(settings.save());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The password text must not appear anywhere in the saved JSON.
    QVERIFY(!file.readAll().contains("secret"));

    LauncherSettings nextStart(store, path);
    QSignalSpy loaded(&nextStart, &LauncherSettings::loaded);
    QVERIFY(nextStart.load());
    // loaded may already have fired inside load(), so the count is checked first and the spy waits
    // up to 15 seconds only otherwise.
    QVERIFY(loaded.count() == 1 || loaded.wait(15000));
    QCOMPARE(nextStart.savedPassword(), QStringLiteral("secret"));

    nextStart.setSavedUsername(bob);
    nextStart.setSavedPassword(QStringLiteral("other"));
    QVERIFY(nextStart.save());
    // Saving under bob removes alice's keyring entry.
    QCOMPARE(storedPassword(*store, alice), QString());
    QCOMPARE(storedPassword(*store, bob), QStringLiteral("other"));

    nextStart.setSavedUsername(QString());
    nextStart.setSavedPassword(QString());
    QVERIFY(nextStart.save());
    // Saving with both credentials cleared removes bob's entry as well.
    QCOMPARE(storedPassword(*store, bob), QString());
}

void TestKeychainCredentialStore::overlappingLoginsLeaveOneMemberSaved()
{
    TemporaryHome home;
    TestServiceSite site(QJsonObject{});
    QVERIFY(site.start());
    const QString alice = account(QStringLiteral("alice"));
    const QString bob = account(QStringLiteral("bob"));
    auto store = std::make_shared<KeychainCredentialStore>();
    Vandrel vandrel(store);
    QSignalSpy succeeded(&vandrel, &Vandrel::loginSuccessful);

    vandrel.tryLogin(alice, QStringLiteral("alice's secret"));
    vandrel.tryLogin(bob, QStringLiteral("bob's secret"));
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 2, 15000);
    QVERIFY(waitUntilIdle(*store));

    // The login handled last decides what the file names and what the store keeps.
    const QString last = succeeded.constLast().constFirst().toString();
    const QString first = succeeded.constFirst().constFirst().toString();
    QFile file(home.settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("savedUsername").toString(),
             last);
    QCOMPARE(storedPassword(*store, last),
             last == alice ? QStringLiteral("alice's secret") : QStringLiteral("bob's secret"));
    // The password of the login handled first must be gone from the keyring.
    QCOMPARE(storedPassword(*store, first), QString());

    store->removePassword(last);
    QVERIFY(waitUntilIdle(*store));
}

QTEST_MAIN(TestKeychainCredentialStore)
#include "tst_keychaincredentialstore.moc"
