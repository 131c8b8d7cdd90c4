#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestEnvironment
{

QString certificatesDir();
// Makes the launcher's TLS connections trust the test CA, as VANDREL_CA_CERTIFICATES does.
void trustTestCa();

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
