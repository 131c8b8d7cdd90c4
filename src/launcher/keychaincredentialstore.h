#pragma once

#include "launcher/credentialstore.h"

#include <QPointer>
#include <QTimer>

namespace QKeychain
{
class Job;
}

// The operating system's credential store (Credential Manager on Windows, the Secret
// Service through libsecret on Linux), asked without waiting for it.
class KeychainCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    // A store that does not answer within `timeoutMs` counts as failed for that request.
    explicit KeychainCredentialStore(const QString &service = QStringLiteral("vandrel-launcher"),
                                     int timeoutMs = 10000);

protected:
    void startJob(const Job &job) override;

private:
    void finishKeychainJob(QKeychain::Job *job);
    void giveUp();

    QString m_service;
    QPointer<QKeychain::Job> m_running;
    QTimer m_timeout;
};
