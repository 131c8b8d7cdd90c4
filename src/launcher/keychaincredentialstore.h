#pragma once

#include "launcher/credentialstore.h"

// The operating system's credential store (Credential Manager on Windows, the Secret
// Service through libsecret on Linux). The calls wait for the store's answer.
class KeychainCredentialStore : public CredentialStore
{
public:
    // A store that hangs must not freeze the launcher for long: each call gives up after
    // `timeoutMs`.
    explicit KeychainCredentialStore(const QString &service = QStringLiteral("vandrel-launcher"),
                                     int timeoutMs = 10000);

    QString readPassword(const QString &account) override;
    void writePassword(const QString &account, const QString &password) override;
    void removePassword(const QString &account) override;

private:
    QString m_service;
    int m_timeoutMs;
};
