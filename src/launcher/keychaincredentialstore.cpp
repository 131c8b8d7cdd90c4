#include "keychaincredentialstore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt5keychain/keychain.h>

namespace
{

// A store that hangs must not freeze the launcher for long.
constexpr int storeTimeoutMs = 10000;

struct JobResult {
    bool finished = false;
    bool succeeded = false;
    QString text;
};

// Runs the job and waits for its answer. The job deletes itself when it finishes, so a
// job that outlives the timeout never calls back into freed memory.
JobResult runJob(QKeychain::Job *job)
{
    auto result = std::make_shared<JobResult>();
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [result, &loop](QKeychain::Job *done) {
        result->finished = true;
        result->succeeded = done->error() == QKeychain::NoError;
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            result->text = read->textData();
        loop.quit();
    });
    QTimer::singleShot(storeTimeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!result->finished)
        loop.exec();
    return *result;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service) : m_service(service) {}

QString KeychainCredentialStore::readPassword(const QString &account)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(account);
    const JobResult result = runJob(job);
    return result.succeeded ? result.text : QString();
}

void KeychainCredentialStore::writePassword(const QString &account, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(account);
    job->setTextData(password);
    runJob(job);
}

void KeychainCredentialStore::removePassword(const QString &account)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(account);
    runJob(job);
}
