#include "keychaincredentialstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace {

// A store that hangs must not freeze the launcher for long.
constexpr int storeTimeoutMs = 10000;

bool runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(storeTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service) : m_service(service) {}

QString KeychainCredentialStore::readPassword(const QString &account)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(account);
    return runJob(job) ? job.textData() : QString();
}

void KeychainCredentialStore::writePassword(const QString &account, const QString &password)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(account);
    job.setTextData(password);
    runJob(job);
}

void KeychainCredentialStore::removePassword(const QString &account)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(account);
    runJob(job);
}
