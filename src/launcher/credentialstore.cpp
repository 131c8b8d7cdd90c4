#include "launcher/credentialstore.h"

CredentialStore::~CredentialStore() = default;

QString MemoryCredentialStore::readPassword(const QString &account)
{
    return m_entries.value(account);
}

void MemoryCredentialStore::writePassword(const QString &account, const QString &password)
{
    m_entries.insert(account, password);
}

void MemoryCredentialStore::removePassword(const QString &account)
{
    m_entries.remove(account);
}
