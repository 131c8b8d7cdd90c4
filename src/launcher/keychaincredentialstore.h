#pragma once

#include "launcher/credentialstore.h"

#include <QPointer>

class Clock;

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
    // A store that does not answer within `timeoutMs` on `clock` counts as failed for that
    // request.
    explicit KeychainCredentialStore(const QString &service = QStringLiteral("vandrel-launcher"),
                                     int timeoutMs = 10000);
    KeychainCredentialStore(const QString &service, int timeoutMs, Clock &clock);

protected:
    void startJob(const Job &job) override;

private:
    void finishKeychainJob(QKeychain::Job *job);
    void giveUp(quint64 request);

    QString m_service;
    int m_timeoutMs;
    Clock &m_clock;
    QPointer<QKeychain::Job> m_running;
    // Counts the requests started, so that the time-out of one already answered does nothing.
    quint64 m_requests = 0;
    bool m_awaiting = false;
};
