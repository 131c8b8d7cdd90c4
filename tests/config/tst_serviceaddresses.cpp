#include "network/serviceaddresses.h"
#include "testenvironment.h"

#include <QFile>
#include <QSslCertificate>
#include <QtTest>

class TestServiceAddresses : public QObject
{
    Q_OBJECT

private slots:
    void extraCaCertificatesAddToTheSystemOnes();
};

void TestServiceAddresses::extraCaCertificatesAddToTheSystemOnes()
{
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    if (system.isEmpty())
        QSKIP("This machine trusts no system CA certificates");
    TestEnvironment::trustTestCa();
    const QList<QSslCertificate> testCa =
        QSslCertificate::fromPath(TestEnvironment::certificatesDir() + "/ca.pem");
    QCOMPARE(testCa.size(), 1);

    const QSslConfiguration configuration = ServiceAddresses::tlsConfiguration();
    const QList<QSslCertificate> trusted = configuration.caCertificates();
    QVERIFY(trusted.contains(testCa.first()));
    for (const QSslCertificate &certificate : system)
        QVERIFY(trusted.contains(certificate));
    QCOMPARE(configuration.peerVerifyMode(), QSslSocket::VerifyPeer);
}

QTEST_GUILESS_MAIN(TestServiceAddresses)
#include "tst_serviceaddresses.moc"
