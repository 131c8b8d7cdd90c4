#include "launcher/keychaincredentialstore.h"
#include "launcher/launchersettings.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs against the desktop's real credential store (gnome-keyring on a private session
// bus, as tools/with-keyring.sh starts it).
class TestKeychainCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeReadReplaceRemove();
    void settingsKeepPasswordInStore();

private:
    // Accounts unique to this run, so parallel tests never share an entry.
    QString account(const QString &name) const;
};

void TestKeychainCredentialStore::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("GNOME_KEYRING_CONTROL"))
        QSKIP("No gnome-keyring on this session bus; run under "
              "dbus-run-session -- tools/with-keyring.sh");
}

QString TestKeychainCredentialStore::account(const QString &name) const
{
    return QStringLiteral("%1-%2").arg(name).arg(QCoreApplication::applicationPid());
}

void TestKeychainCredentialStore::storeReadReplaceRemove()
{
    KeychainCredentialStore store;
    const QString alice = account(QStringLiteral("alice"));

    QCOMPARE(store.readPassword(alice), QString());

    store.writePassword(alice, QStringLiteral("first sécret"));
    QCOMPARE(store.readPassword(alice), QStringLiteral("first sécret"));
    QCOMPARE(KeychainCredentialStore().readPassword(alice), QStringLiteral("first sécret"));

    store.writePassword(alice, QStringLiteral("second"));
    QCOMPARE(store.readPassword(alice), QStringLiteral("second"));

    store.removePassword(alice);
    QCOMPARE(store.readPassword(alice), QString());

    // Entries of another service name are separate.
    KeychainCredentialStore other(QStringLiteral("vandrel-launcher-other"));
    other.writePassword(alice, QStringLiteral("elsewhere"));
    QCOMPARE(store.readPassword(alice), QString());
    other.removePassword(alice);
}

void TestKeychainCredentialStore::settingsKeepPasswordInStore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vandrel-launcher-config.json"));
    const QString alice = account(QStringLiteral("alice"));
    const QString bob = account(QStringLiteral("bob"));
    auto store = std::make_shared<KeychainCredentialStore>();

    LauncherSettings settings(store);
    settings.setSavedUsername(alice);
    settings.setSavedPassword(QStringLiteral("secret"));
    QVERIFY(settings.save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("secret"));

    LauncherSettings nextStart(store);
    QVERIFY(nextStart.load(path));
    QCOMPARE(nextStart.savedPassword(), QStringLiteral("secret"));

    nextStart.setSavedUsername(bob);
    nextStart.setSavedPassword(QStringLiteral("other"));
    QVERIFY(nextStart.save(path));
    QCOMPARE(store->readPassword(alice), QString());
    QCOMPARE(store->readPassword(bob), QStringLiteral("other"));

    nextStart.setSavedUsername(QString());
    nextStart.setSavedPassword(QString());
    QVERIFY(nextStart.save(path));
    QCOMPARE(store->readPassword(bob), QString());
}

QTEST_GUILESS_MAIN(TestKeychainCredentialStore)
#include "tst_keychaincredentialstore.moc"
