/*
 * A credential store for tests that holds the latest job instead of running it. answer() completes
 * that job against the public entries hash: a read returns the stored password, while a write or
 * remove changes the hash.
 */
#include "heldcredentialstore.h"

void HeldCredentialStore::startJob(const Job &job)
{
    m_held = job;
    m_holding = true;
}

void HeldCredentialStore::answer()
{
    // Clearing the flag before finishing lets the loop go on only if finishing starts another job
    // through startJob.
    while (m_holding) {
        m_holding = false;
        switch (m_held.operation) {
        case Operation::Read:
            finishJob(true, entries.value(m_held.account));
            continue;
        case Operation::Write:
            entries.insert(m_held.account, m_held.password);
            break;
        case Operation::Remove:
            entries.remove(m_held.account);
            break;
        }
        finishJob(true);
    }
}
