#pragma once

#include <QHash>
#include <QString>

// Where the saved password lives: one secret per account (the user name).
// A store that cannot be reached behaves as an empty one.
class CredentialStore
{
public:
    virtual ~CredentialStore();

    virtual QString readPassword(const QString &account) = 0;
    virtual void writePassword(const QString &account, const QString &password) = 0;
    virtual void removePassword(const QString &account) = 0;
};

// A store that lives only as long as the process, for tests and for hosts without
// an operating-system store.
class MemoryCredentialStore : public CredentialStore
{
public:
    QString readPassword(const QString &account) override;
    void writePassword(const QString &account, const QString &password) override;
    void removePassword(const QString &account) override;

    QHash<QString, QString> entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries;
};
