/*
 * Supplies the server certificate, private key and CA file path for the HTTPS servers. The files
 * in the state directory are reused while still good; otherwise the openssl command-line tool
 * makes a new test CA and a server certificate signed by it for 127.0.0.1. File names are fixed
 * and relative to the state directory. The signing request and extensions file are deleted once
 * the certificates are made. `load` must succeed before the certificate, key or CA path are read.
 */
#include "tlsidentity.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace
{

const QString caFile = QStringLiteral("ca.pem");
const QString caKeyFile = QStringLiteral("ca.key");
const QString serverFile = QStringLiteral("server.pem");
const QString serverKeyFile = QStringLiteral("server.key");
const QString serverRequestFile = QStringLiteral("server.csr");
const QString serverExtensionsFile = QStringLiteral("server.ext");

// Runs in the state directory, so the bare file names in the arguments resolve there. Errors go to
// this process's stderr and normal output is discarded. A process that cannot start or takes over
// 30 seconds also counts as a failure; only the subcommand name is logged.
bool runOpenssl(const QString &workingDir, const QStringList &arguments)
{
    QProcess openssl;
    openssl.setWorkingDirectory(workingDir);
    openssl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        qCritical() << "openssl failed:" << arguments.value(0) << openssl.errorString();
        return false;
    }
    return true;
}

// An unreadable file gives an empty array, which later parses to a null certificate or key that
// `load` checks for.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The existing files are reused only when ca.pem and server.key exist and server.pem parses and
// expires more than a day from now. Otherwise everything is remade and the certificate read again.
bool TlsIdentity::load(const QString &stateDir)
{
    const QDir dir(stateDir);
    m_certificate = QSslCertificate(readFile(dir.filePath(serverFile)), QSsl::Pem);
    const bool usable = dir.exists(caFile) && dir.exists(serverKeyFile) &&
                        !m_certificate.isNull() &&
                        m_certificate.expiryDate() > QDateTime::currentDateTime().addDays(1);
    if (!usable) {
        if (!make(stateDir))
            return false;
        m_certificate = QSslCertificate(readFile(dir.filePath(serverFile)), QSsl::Pem);
    }
    m_caFilePath = dir.absoluteFilePath(caFile);
    // Read as an EC key, matching the prime256v1 keys that `make` creates.
    m_privateKey = QSslKey(readFile(dir.filePath(serverKeyFile)), QSsl::Ec, QSsl::Pem);
    if (m_certificate.isNull() || m_privateKey.isNull()) {
        qCritical() << "Cannot read the server certificate in" << stateDir;
        return false;
    }
    return true;
}

bool TlsIdentity::make(const QString &stateDir)
{
    qDebug() << "Making a test CA and server certificate in" << stateDir;
    const QStringList newEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                  "-nodes"};
    QFile extensions(QDir(stateDir).filePath(serverExtensionsFile));
    // Returns before any openssl run when the extensions file cannot be written.
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n");
    extensions.close();

    const bool made =
        runOpenssl(stateDir,
                   QStringList{"req", "-x509"}
                       << newEcKey
                       << QStringList{"-keyout", caKeyFile, "-out", caFile, "-days", "30", "-subj",
                                      "/CN=Vandrel Service Simulator CA", "-addext",
                                      "basicConstraints=critical,CA:TRUE", "-addext",
                                      "keyUsage=critical,keyCertSign,cRLSign"}) &&
        runOpenssl(stateDir, QStringList{"req", "-new"}
                                 << newEcKey
                                 << QStringList{"-keyout", serverKeyFile, "-out", serverRequestFile,
                                                "-subj", "/CN=127.0.0.1"}) &&
        runOpenssl(stateDir,
                   {"x509", "-req", "-in", serverRequestFile, "-CA", caFile, "-CAkey", caKeyFile,
                    "-set_serial", QString::number(QDateTime::currentMSecsSinceEpoch()), "-days",
                    "30", "-extfile", serverExtensionsFile, "-out", serverFile});
    // Removed whether or not the steps succeeded; only the certificates and keys are kept.
    QFile::remove(QDir(stateDir).filePath(serverRequestFile));
    QFile::remove(QDir(stateDir).filePath(serverExtensionsFile));
    return made;
}
