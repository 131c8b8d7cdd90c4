#pragma once

#include "launcher/credentialstore.h"

// A credential store that answers only when told to, like a keyring waiting on an unlock
// prompt; until then every request stays queued.
class HeldCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    // Answers the request it holds (and the ones queued after it) from `entries`.
    void answer();
    QHash<QString, QString> entries;

protected:
    void startJob(const Job &job) override;

private:
    bool m_holding = false;
    Job m_held;
};
