#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// The simulator's own test CA and the server certificate it signs for 127.0.0.1. Made
// with openssl into the state directory unless that directory already holds them.
class TlsIdentity
{
public:
    bool load(const QString &stateDir);

    QString caFilePath() const { return m_caFilePath; }
    QSslCertificate certificate() const { return m_certificate; }
    QSslKey privateKey() const { return m_privateKey; }

private:
    bool make(const QString &stateDir);

    QString m_caFilePath;
    QSslCertificate m_certificate;
    QSslKey m_privateKey;
};
