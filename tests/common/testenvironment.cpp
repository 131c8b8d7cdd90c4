/*
 * Helpers that set up a test's surroundings: the test CA path and the variable that trusts it,
 * waits on a CredentialStore that keep the event loop running, peak memory read from /proc, and
 * TemporaryHome, which swaps HOME for its lifetime.
 */
#include "testenvironment.h"

#include "launcher/credentialstore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace TestEnvironment
{

QString certificatesDir()
{
    return QStringLiteral(VANDREL_TEST_CERTS_DIR);
}

void trustTestCa()
{
    qputenv("VANDREL_CA_CERTIFICATES", QFile::encodeName(certificatesDir() + "/ca.pem"));
}

bool waitUntilIdle(CredentialStore &store)
{
    // qWaitFor processes events between polls, so the store's queued work keeps going.
    return QTest::qWaitFor([&store] { return store.isIdle(); }, 15000);
}

QString storedPassword(CredentialStore &store, const QString &account)
{
    QString answer;
    bool answered = false;
    // This local context ends the connection on return, since the lambda holds locals by
    // reference.
    QObject context;
    QObject::connect(&store, &CredentialStore::passwordRead, &context,
                     [&](const QString &readAccount, const QString &password) {
                         // Only the first answer for this account counts.
                         if (readAccount != account || answered)
                             return;
                         answer = password;
                         answered = true;
                     });
    store.readPassword(account);
    if (!QTest::qWaitFor([&answered] { return answered; }, 15000))
        return QString();
    return answer;
}

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return -1;
}

} // namespace TestEnvironment

TemporaryHome::TemporaryHome() : m_previousHome(qgetenv("HOME"))
{
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", m_previousHome);
}

QString TemporaryHome::settingsFilePath() const
{
    return m_dir.path() + "/.vandrel/vandrel-launcher-config.json";
}
