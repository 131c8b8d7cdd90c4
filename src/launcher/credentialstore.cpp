/*
 * Runs queued password requests one at a time. enqueue starts a job only when none is running.
 * startNext hands the queue's head to the subclass's startJob. finishJob removes that head,
 * reports it through signals, then moves on. A job stays queued while it runs, so isIdle is false
 * until its answer has been reported.
 */
#include "launcher/credentialstore.h"

#include <QDebug>

CredentialStore::~CredentialStore() = default;

void CredentialStore::readPassword(const QString &account)
{
    enqueue({Operation::Read, account, QString()});
}

void CredentialStore::writePassword(const QString &account, const QString &password)
{
    enqueue({Operation::Write, account, password});
}

void CredentialStore::removePassword(const QString &account)
{
    enqueue({Operation::Remove, account, QString()});
}

void CredentialStore::enqueue(const Job &job)
{
    m_jobs.enqueue(job);
    if (!m_running)
        startNext();
}

void CredentialStore::startNext()
{
    if (m_jobs.isEmpty()) {
        emit idle();
        return;
    }
    m_running = true;
    startJob(m_jobs.head());
}

void CredentialStore::finishJob(bool succeeded, const QString &password)
{
    // The finished job is always the head, because only one runs at a time. m_running is cleared
    // before the signals so that a receiver's new request starts at once.
    const Job job = m_jobs.dequeue();
    m_running = false;
    if (!succeeded) {
        // Indexed in the order of Operation: Read, Write, Remove.
        static const char *const actions[] = {"read", "store", "remove"};
        qWarning() << "The credential store could not" << actions[int(job.operation)]
                   << "the password of" << job.account;
    }
    if (job.operation == Operation::Read)
        emit passwordRead(job.account, succeeded ? password : QString());
    if (job.operation == Operation::Write)
        emit passwordWritten(job.account, succeeded);
    // A receiver of passwordRead may have started the next job already.
    if (!m_running)
        startNext();
}

void MemoryCredentialStore::startJob(const Job &job)
{
    switch (job.operation) {
    case Operation::Read:
        // Answers at once; an account with no entry reads as an empty string.
        finishJob(true, m_entries.value(job.account));
        return;
    case Operation::Write:
        m_entries.insert(job.account, job.password);
        break;
    case Operation::Remove:
        m_entries.remove(job.account);
        break;
    }
    finishJob(true);
}
