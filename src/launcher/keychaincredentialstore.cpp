/*
 * Carries out each queued request as a QKeychain job on the service's entry, keyed by the account
 * name. It answers the base class through finishJob exactly once, from whichever comes first: the
 * job's finished signal or a time-out on the clock. m_running names the job in flight and
 * m_requests numbers the requests, so a stale time-out is ignored and an abandoned job cannot
 * answer.
 */
#include "launcher/keychaincredentialstore.h"

#include "core/clock.h"

#include <qt5keychain/keychain.h>

KeychainCredentialStore::KeychainCredentialStore(const QString &service, int timeoutMs)
    : KeychainCredentialStore(service, timeoutMs, Clock::system())
{
}

KeychainCredentialStore::KeychainCredentialStore(const QString &service, int timeoutMs,
                                                 Clock &clock)
    : m_service(service), m_timeoutMs(timeoutMs), m_clock(clock)
{
}

void KeychainCredentialStore::startJob(const Job &job)
{
    QKeychain::Job *keychainJob = nullptr;
    switch (job.operation) {
    case Operation::Read:
        keychainJob = new QKeychain::ReadPasswordJob(m_service);
        break;
    case Operation::Write: {
        auto *write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(job.password);
        keychainJob = write;
        break;
    }
    case Operation::Remove:
        keychainJob = new QKeychain::DeletePasswordJob(m_service);
        break;
    }
    keychainJob->setKey(job.account);
    // Turned off, so the job uses only the platform's secure store.
    keychainJob->setInsecureFallback(false);
    // The job deletes itself when it finishes, also one that outlives its time-out.
    keychainJob->setAutoDelete(true);
    connect(keychainJob, &QKeychain::Job::finished, this,
            &KeychainCredentialStore::finishKeychainJob);
    m_running = keychainJob;
    // Example: if request 3's time-out fires after request 4 has started, 3 != 4 and giveUp
    // returns.
    const quint64 request = ++m_requests;
    m_awaiting = true;
    m_clock.singleShot(m_timeoutMs, this, [this, request] { giveUp(request); });
    keychainJob->start();
}

void KeychainCredentialStore::finishKeychainJob(QKeychain::Job *job)
{
    // A job that was given up is no longer the one running.
    if (job != m_running)
        return;
    m_running = nullptr;
    m_awaiting = false;
    // No entry is an answer, not a failure: reading finds nothing, removing has nothing to do.
    const bool succeeded =
        job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(job);
    finishJob(succeeded, read && job->error() == QKeychain::NoError ? read->textData() : QString());
}

void KeychainCredentialStore::giveUp(quint64 request)
{
    // Acts only when this time-out belongs to the request still unanswered.
    if (request != m_requests || !m_awaiting)
        return;
    // Disconnected so that its later finish cannot answer the next request; it still deletes
    // itself.
    if (m_running)
        m_running->disconnect(this);
    m_running = nullptr;
    m_awaiting = false;
    finishJob(false);
}
