#include "launcher/keychaincredentialstore.h"

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <qt5keychain/keychain.h>

namespace
{

struct JobResult {
    bool finished = false;
    bool succeeded = false;
    QString text;
};

// Runs the job and waits for its answer. The job deletes itself when it finishes, so a
// job that outlives the timeout never calls back into freed memory.
JobResult runJob(QKeychain::Job *job, int timeoutMs)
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
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!result->finished)
        loop.exec();
    return *result;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{
}

QString KeychainCredentialStore::readPassword(const QString &account)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(account);
    const JobResult result = runJob(job, m_timeoutMs);
    return result.succeeded ? result.text : QString();
}

void KeychainCredentialStore::writePassword(const QString &account, const QString &password)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(account);
    job->setTextData(password);
    runJob(job, m_timeoutMs);
}

void KeychainCredentialStore::removePassword(const QString &account)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(account);
    runJob(job, m_timeoutMs);
}
