#include "launcher/keychaincredentialstore.h"
#include "logcapture.h"
#include "testclock.h"

#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The session bus takes the connection and never answers, as a keyring hung on a prompt
// nobody sees: each request fails once its time-out is over, and the next one goes ahead.
class TestSilentCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsTimeOut();

private:
    QTemporaryDir m_dir;
    QLocalServer m_bus;
};

void TestSilentCredentialStore::initTestCase()
{
    const QString path = m_dir.filePath(QStringLiteral("bus"));
    QVERIFY(m_bus.listen(path));
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(path));
}

void TestSilentCredentialStore::requestsTimeOut()
{
    constexpr int timeoutMs = 10000;
    TestClock clock;
    LogCapture log;
    KeychainCredentialStore store(QStringLiteral("vandrel-launcher"), timeoutMs, clock);
    QSignalSpy read(&store, &CredentialStore::passwordRead);
    QSignalSpy written(&store, &CredentialStore::passwordWritten);
    QSignalSpy connected(&m_bus, &QLocalServer::newConnection);

    store.readPassword(QStringLiteral("alice"));
    store.writePassword(QStringLiteral("alice"), QStringLiteral("secret"));
    // The request is under way once it has reached the bus.
    QVERIFY(connected.wait());

    clock.advance(timeoutMs - 1);
    QVERIFY(read.isEmpty());
    clock.advance(1);
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.constFirst(), (QVariantList{"alice", QString()}));
    QVERIFY(written.isEmpty());
    clock.advance(timeoutMs);
    QCOMPARE(written.count(), 1);
    QCOMPARE(written.constFirst(), (QVariantList{"alice", false}));
    QVERIFY(store.isIdle());

    QCOMPARE(log.texts(),
             (QStringList{"The credential store could not read the password of \"alice\"",
                          "The credential store could not store the password of \"alice\""}));
    QVERIFY(!log.anyContains(QStringLiteral("secret")));
}

QTEST_GUILESS_MAIN(TestSilentCredentialStore)
#include "tst_silentcredentialstore.moc"
