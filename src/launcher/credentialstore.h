#pragma once

#include <QHash>
#include <QObject>
#include <QQueue>
#include <QString>

// Where the saved password lives: one secret per account (the user name). Requests are
// queued and carried out one after the other, in the order they were made; nothing waits
// for the store. A store that fails or cannot be reached is logged and behaves as an empty
// one.
class CredentialStore : public QObject
{
    Q_OBJECT

public:
    ~CredentialStore() override;

    void readPassword(const QString &account);
    void writePassword(const QString &account, const QString &password);
    void removePassword(const QString &account);

    bool isIdle() const { return m_jobs.isEmpty(); }

signals:
    // The answer to readPassword: empty when there is no entry or the store failed.
    void passwordRead(QString account, QString password);
    // The outcome of writePassword.
    void passwordWritten(QString account, bool succeeded);
    // Every request made so far has been carried out.
    void idle();

protected:
    enum class Operation { Read, Write, Remove };
    struct Job {
        Operation operation;
        QString account;
        QString password;
    };

    // Carries out `job`; the store answers with finishJob exactly once, now or later.
    virtual void startJob(const Job &job) = 0;
    // `password` is the answer of a read.
    void finishJob(bool succeeded, const QString &password = QString());

private:
    void enqueue(const Job &job);
    void startNext();

    QQueue<Job> m_jobs;
    bool m_running = false;
};

// A store that lives only as long as the process and answers at once, for tests and for
// hosts without an operating-system store.
class MemoryCredentialStore : public CredentialStore
{
    Q_OBJECT

public:
    QHash<QString, QString> entries() const { return m_entries; }

protected:
    void startJob(const Job &job) override;

private:
    QHash<QString, QString> m_entries;
};
