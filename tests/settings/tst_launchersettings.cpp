/*
 * Tests LauncherSettings with a temporary directory and an in-memory credential store. It covers
 * how a settings file is parsed, how repeated saves after logins shape both the file and the
 * store, and how missing folders, links, special files and permissions are handled. init() gives
 * every test and data row a cleared settings path and an empty store. writeFile and readFile use
 * the noFile marker for an absent file, and expectedFile fixes the exact bytes a save must
 * produce.
 */
#include "launcher/credentialstore.h"
#include "launcher/launchersettings.h"

#include "logcapture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using StoreEntries = QHash<QString, QString>;

class TestLauncherSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void load_data();
    void load();
    void saveAfterLogins_data();
    void saveAfterLogins();
    void saveIntoMissingDirectory();
    void onlyRegularFilesAreReadAndReplaced_data();
    void onlyRegularFilesAreReadAndReplaced();
    void linkToRegularFileIsFollowed();
    void fileAndFolderAreTheOwnersAlone();

private:
    void writeFile(const QByteArray &content);
    QByteArray readFile() const;

    // One directory serves the whole run; init() clears the settings path inside it between rows.
    QTemporaryDir m_dir;
    QString m_path;
    // Shared with every LauncherSettings a test builds, so a second object built afterwards sees
    // the entries the first one stored.
    std::shared_ptr<MemoryCredentialStore> m_store;
};

namespace
{

// writeFile writes nothing when handed this marker, and readFile returns it when the file cannot
// be opened. This lets the data rows express "no file" in the same column as real content.
const QByteArray noFile = QByteArrayLiteral("<no file>");

// Returns the permission bits of path, for example 0600 for an owner-only file, or -1 when stat
// fails.
int accessMode(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

// Qt's indented JSON as the launcher writes it.
QByteArray expectedFile(const QString &username, bool joystick)
{
    // Keys appear in sorted order, as QJsonObject keeps them. launcherVersion is always 0.7 and
    // savedPassword never appears.
    return QStringLiteral("{\n"
                          "    \"launcherVersion\": \"0.7\",\n"
                          "    \"savedJoystickState\": %1,\n"
                          "    \"savedUsername\": \"%2\"\n"
                          "}\n")
        .arg(joystick ? QStringLiteral("true") : QStringLiteral("false"), username)
        .toUtf8();
}

} // namespace

void TestLauncherSettings::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("vandrel-launcher-config.json"));
    // A folder left by an earlier row is removed with its contents. A symlink to a folder is only
    // unlinked, so its target is untouched.
    if (QFileInfo(m_path).isDir() && !QFileInfo(m_path).isSymLink())
        QDir(m_path).removeRecursively();
    else
        QFile::remove(m_path);
    m_store = std::make_shared<MemoryCredentialStore>();
}

void TestLauncherSettings::writeFile(const QByteArray &content)
{
    if (content == noFile)
        return;
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray TestLauncherSettings::readFile() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : noFile;
}

void TestLauncherSettings::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<StoreEntries>("storeBefore");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("joystick");
    QTest::addColumn<StoreEntries>("storeAfter");

    const StoreEntries alice{{"alice", "secret"}};

    // With no file, load() returns false and the store keeps its entries as they were.
    QTest::newRow("no file") << noFile << alice << false << ""
                             << "" << false << alice;
    QTest::newRow("user with stored password")
        << QByteArray(R"({"savedUsername": "alice", "savedJoystickState": true})") << alice << true
        << "alice"
        << "secret" << true << alice;
    QTest::newRow("user without stored password")
        << QByteArray(R"({"savedUsername": "bob"})") << alice << true << "bob"
        << "" << false << alice;
    // A password still in the file is moved into the store under the named user and also kept in
    // memory.
    QTest::newRow("password in file moves to the store")
        << QByteArray(R"({"savedUsername": "bob", "savedPassword": "old"})") << alice << true
        << "bob"
        << "old" << false << StoreEntries{{"alice", "secret"}, {"bob", "old"}};
    // Without a user name there is no store key, so the password is kept only in memory.
    QTest::newRow("password in file without user")
        << QByteArray(R"({"savedPassword": "old"})") << StoreEntries() << true << ""
        << "old" << false << StoreEntries();
    // An empty password in the file does not override the stored one.
    QTest::newRow("empty password in file reads the store")
        << QByteArray(R"({"savedUsername": "alice", "savedPassword": ""})") << alice << true
        << "alice"
        << "secret" << false << alice;
    // A field of the wrong type alone falls back to its default. The joystick flag still loads and
    // load() still returns true.
    QTest::newRow("user name is a number")
        << QByteArray(R"({"savedUsername": 42, "savedJoystickState": true})") << alice << true << ""
        << "" << true << alice;
    QTest::newRow("joystick flag is a string")
        << QByteArray(R"({"savedUsername": "alice", "savedJoystickState": "true"})") << alice
        << true << "alice"
        << "secret" << false << alice;
    // Content that is not a JSON object still counts as loaded but yields only defaults.
    QTest::newRow("array instead of object")
        << QByteArray(R"([{"savedUsername": "alice"}])") << alice << true << ""
        << "" << false << alice;
    QTest::newRow("not JSON") << QByteArray("savedUsername=alice") << alice << true << ""
                              << "" << false << alice;
}

void TestLauncherSettings::load()
{
    QFETCH(QByteArray, content);
    QFETCH(StoreEntries, storeBefore);
    QFETCH(bool, loaded);
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, joystick);
    QFETCH(StoreEntries, storeAfter);

    writeFile(content);
    // The store is filled before the settings object exists, so load() can find the entries.
    for (auto entry = storeBefore.cbegin(); entry != storeBefore.cend(); ++entry)
        m_store->writePassword(entry.key(), entry.value());

    LauncherSettings settings(m_store, m_path);
    QCOMPARE(settings.load(), loaded);
    QCOMPARE(settings.savedUsername(), username);
    QCOMPARE(settings.savedPassword(), password);
    QCOMPARE(settings.savedJoystickState(), joystick);
    QCOMPARE(m_store->entries(), storeAfter);
}

// Each run starts from a file, then every login answer sets the credentials and saves,
// as the launcher does ("user:password" for an accepted login, "" for a refused one).
// No logins means the user quit right away.
void TestLauncherSettings::saveAfterLogins_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<StoreEntries>("storeBefore");
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<StoreEntries>("storeAfter");

    const QByteArray aliceFile(R"({"savedUsername": "alice", "savedJoystickState": true})");
    const StoreEntries alice{{"alice", "secret"}};

    // With no file and no login, the single save writes every default: an empty user and joystick
    // false.
    QTest::newRow("no file, quit")
        << noFile << StoreEntries() << QStringList() << expectedFile("", false) << StoreEntries();
    QTest::newRow("no file, login") << noFile << StoreEntries() << QStringList{"alice:secret"}
                                    << expectedFile("alice", false) << alice;
    QTest::newRow("saved login, quit")
        << aliceFile << alice << QStringList() << expectedFile("alice", true) << alice;
    // The store keeps only the entry of the user the file names, so alice's entry is dropped once
    // bob is saved.
    QTest::newRow("login as a second user")
        << aliceFile << alice << QStringList{"bob:other"} << expectedFile("bob", true)
        << StoreEntries{{"bob", "other"}};
    QTest::newRow("two users in one run")
        << noFile << StoreEntries() << QStringList{"alice:secret", "bob:other"}
        << expectedFile("bob", false) << StoreEntries{{"bob", "other"}};
    QTest::newRow("new password for the same user")
        << aliceFile << alice << QStringList{"alice:changed"} << expectedFile("alice", true)
        << StoreEntries{{"alice", "changed"}};
    // A refused login saves an empty user and password. This clears the name and empties the
    // store, while the joystick flag read from the file stays true.
    QTest::newRow("refused login forgets the saved one")
        << aliceFile << alice << QStringList{""} << expectedFile("", true) << StoreEntries();
    QTest::newRow("refused login after an accepted one")
        << noFile << StoreEntries() << QStringList{"alice:secret", ""} << expectedFile("", false)
        << StoreEntries();
    // The file is rewritten from the known fields only. The old version, the theme and the
    // plain-text password vanish, and the password moves into the store.
    QTest::newRow("password and unknown keys in file are not written back")
        << QByteArray(R"({"savedUsername": "alice", "savedPassword": "old", "launcherVersion": )"
                      R"("0.1", "theme": "dark"})")
        << StoreEntries() << QStringList() << expectedFile("alice", false)
        << StoreEntries{{"alice", "old"}};
    QTest::newRow("joystick flag of the wrong type is written as false")
        << QByteArray(R"({"savedJoystickState": "yes"})") << StoreEntries() << QStringList()
        << expectedFile("", false) << StoreEntries();
}

void TestLauncherSettings::saveAfterLogins()
{
    QFETCH(QByteArray, content);
    QFETCH(StoreEntries, storeBefore);
    QFETCH(QStringList, logins);
    QFETCH(QByteArray, fileAfter);
    QFETCH(StoreEntries, storeAfter);

    writeFile(content);
    for (auto entry = storeBefore.cbegin(); entry != storeBefore.cend(); ++entry)
        m_store->writePassword(entry.key(), entry.value());

    LauncherSettings settings(m_store, m_path);
    settings.load();
    if (logins.isEmpty())
        QVERIFY(settings.save());
    for (const QString &login : logins) {
        // section splits at the first colon: "alice:secret" gives alice and secret, and anything
        // after that colon, further colons included, is the password. An empty entry gives two
        // empty strings.
        settings.setSavedUsername(login.section(QLatin1Char(':'), 0, 0));
        settings.setSavedPassword(login.section(QLatin1Char(':'), 1));
        QVERIFY(settings.save());
    }

    QCOMPARE(readFile(), fileAfter);
    QCOMPARE(m_store->entries(), storeAfter);

    // The next start finds the same credentials.
    LauncherSettings nextStart(m_store, m_path);
    QVERIFY(nextStart.load());
    QCOMPARE(nextStart.savedUsername(), settings.savedUsername());
    QCOMPARE(nextStart.savedPassword(), settings.savedPassword());
}

void TestLauncherSettings::saveIntoMissingDirectory()
{
    const QString path = m_dir.filePath(QStringLiteral("missing/vandrel-launcher-config.json"));
    LauncherSettings settings(m_store, path);
    settings.setSavedUsername(QStringLiteral("alice"));
    settings.setSavedPassword(QStringLiteral("secret"));
    LogCapture log;

    // save() does not create a missing parent folder, so it fails and logs the path while keeping
    // the credentials in memory.
    QVERIFY(!settings.save());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(settings.savedUsername(), QStringLiteral("alice"));
    QCOMPARE(settings.savedPassword(), QStringLiteral("secret"));
    // No file names alice yet, so the store keeps no password for her.
    QVERIFY(m_store->entries().isEmpty());
    QVERIFY(log.anyContains(QStringLiteral("Could not save the settings to \"%1\"").arg(path)));

    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("missing")));
    // Once the folder exists, the same object saves successfully, and alice's password now reaches
    // the store.
    QVERIFY(settings.save());
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_store->entries(), (StoreEntries{{"alice", "secret"}}));
}

void TestLauncherSettings::onlyRegularFilesAreReadAndReplaced_data()
{
    QTest::addColumn<QString>("standing");

    QTest::newRow("link to a device") << "link to /dev/zero";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("oversized file") << "large file";
}

void TestLauncherSettings::onlyRegularFilesAreReadAndReplaced()
{
    QFETCH(QString, standing);
    if (standing == "link to /dev/zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
    else if (standing == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    else if (standing == "folder")
        QVERIFY(QDir().mkdir(m_path));
    else
        writeFile(R"({"savedUsername": "alice"})" + QByteArray(64 * 1024, ' '));
    // Recorded before the save, so the checks afterwards can show that a link stayed a link and a
    // folder stayed a folder.
    const QFileInfo before(m_path);
    LauncherSettings settings(m_store, m_path);
    QSignalSpy loaded(&settings, &LauncherSettings::loaded);
    LogCapture log;

    QVERIFY(!settings.load());
    // loaded is emitted exactly once even though load() returns false.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(settings.savedUsername(), QString());
    QVERIFY(log.anyContains(QStringLiteral("Not reading the settings file")));

    settings.setSavedUsername(QStringLiteral("alice"));
    settings.setSavedPassword(QStringLiteral("secret"));
    // Only the oversized regular file may be replaced. The link, the pipe and the folder make
    // save() return false.
    QCOMPARE(settings.save(), standing == "large file");
    const QFileInfo after(m_path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    // /dev/zero must still not be a regular file, which shows the save did not write through the
    // link to the device.
    QCOMPARE(QFileInfo(QStringLiteral("/dev/zero")).isFile(), false);
    // The store receives alice's password only in the row where the file save succeeded.
    QCOMPARE(m_store->entries().isEmpty(), standing != "large file");
}

void TestLauncherSettings::linkToRegularFileIsFollowed()
{
    const QString target = m_dir.filePath(QStringLiteral("dotfiles-settings.json"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"savedUsername": "alice"})");
    }
    QVERIFY(QFile::link(target, m_path));
    LauncherSettings settings(m_store, m_path);
    QVERIFY(settings.load());
    QCOMPARE(settings.savedUsername(), QStringLiteral("alice"));

    settings.setSavedUsername(QStringLiteral("bob"));
    // The save goes through the link into the target file, and the settings path stays a symlink.
    QVERIFY(settings.save());
    QVERIFY(QFileInfo(m_path).isSymLink());
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expectedFile(QStringLiteral("bob"), false));
}

void TestLauncherSettings::fileAndFolderAreTheOwnersAlone()
{
    const QString path = m_dir.filePath(QStringLiteral(".vandrel/vandrel-launcher-config.json"));
    // Creates the parent folder, which must end up with mode 0700.
    LauncherSettings::createDirectory(path);
    QCOMPARE(accessMode(QFileInfo(path).absolutePath()), 0700);

    // A save that was killed left its temporary file behind; the next start removes it.
    const QString stale = path + QStringLiteral(".Ab3dE9");
    {
        QFile file(stale);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    LauncherSettings settings(m_store, path);
    // load() deletes the leftover file even though no settings file exists yet.
    settings.load();
    QVERIFY(!QFile::exists(stale));

    settings.setSavedUsername(QStringLiteral("alice"));
    QVERIFY(settings.save());
    // The saved settings file must be readable and writable by its owner only.
    QCOMPARE(accessMode(path), 0600);
}

QTEST_GUILESS_MAIN(TestLauncherSettings)
#include "tst_launchersettings.moc"
