#pragma once

#include <QString>
#include <QTemporaryDir>

class CredentialStore;

namespace TestEnvironment
{

QString certificatesDir();
// Makes the launcher's TLS connections trust the test CA, as VANDREL_CA_CERTIFICATES does.
void trustTestCa();
// The most memory this process has held in RAM so far (VmHWM), in bytes.
qint64 peakResidentBytes();

// Waits until the store has carried out every request; false after 15 s.
bool waitUntilIdle(CredentialStore &store);
// The store's answer to a read of `account`; empty also when it never answers.
QString storedPassword(CredentialStore &store, const QString &account);

} // namespace TestEnvironment

// Points HOME at a fresh temporary directory for as long as it exists.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    QString path() const { return m_dir.path(); }
    QString settingsFilePath() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};
