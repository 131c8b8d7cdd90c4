/*
 * Tests ServiceAddresses' TLS configuration. A server certificate signed by the CA named in
 * VANDREL_CA_CERTIFICATES must pass verification, and a self-signed one must not. The CA list must
 * hold only that CA, and a configuration requested for a context must not be delivered after the
 * context is destroyed.
 */
#include "network/serviceaddresses.h"
#include "testenvironment.h"
#include "testhttpsserver.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslSocket>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

// Lets the QTest data columns and QFETCH carry the certificate enum.
Q_DECLARE_METATYPE(TestHttpsServer::Certificate)

class TestServiceAddresses : public QObject
{
    Q_OBJECT

private slots:
    void extraCaCertificatesAreTrusted_data();
    void extraCaCertificatesAreTrusted();
    void systemCertificatesAreNotListed();
    void nothingIsDeliveredToAGoneContext();
};

void TestServiceAddresses::extraCaCertificatesAreTrusted_data()
{
    QTest::addColumn<TestHttpsServer::Certificate>("certificate");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("signed by the extra CA")
        << TestHttpsServer::Certificate::TrustedByTestCa << true;
    QTest::newRow("self-signed") << TestHttpsServer::Certificate::Untrusted << false;
}

void TestServiceAddresses::extraCaCertificatesAreTrusted()
{
    QFETCH(TestHttpsServer::Certificate, certificate);
    QFETCH(bool, trusted);
    TestEnvironment::trustTestCa();
    TestHttpsServer server(certificate);
    QVERIFY(server.start());

    // Made on a worker thread, handed over on the asker's.
    QObject context;
    QSslConfiguration tls;
    ServiceAddresses::withTlsConfiguration(&context, [&](const QSslConfiguration &delivered) {
        // The delivery must arrive on the thread that owns the context.
        QCOMPARE(QThread::currentThread(), context.thread());
        tls = delivered;
    });
    // Polls while processing events, so the queued delivery can arrive.
    QTRY_VERIFY(!tls.isNull());

    QSslSocket socket;
    socket.setSslConfiguration(tls);
    QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
    // sslErrors is not ignored here, so with the self-signed certificate the handshake ends in
    // this signal instead of encrypted.
    QSignalSpy failed(&socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors));
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.serverPort());
    // Exactly one of the two outcomes is expected within 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(encrypted.count() + failed.count(), 1, 30000);
    QCOMPARE(encrypted.count(), trusted ? 1 : 0);
    QCOMPARE(ServiceAddresses::tlsConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
}

// Parsing the whole system store took a few hundred milliseconds on the GUI thread and
// kept some hundreds of certificates in memory; OpenSSL looks up the one a peer needs.
void TestServiceAddresses::systemCertificatesAreNotListed()
{
    TestEnvironment::trustTestCa();
    const QList<QSslCertificate> testCa =
        QSslCertificate::fromPath(TestEnvironment::certificatesDir() + "/ca.pem");
    QCOMPARE(testCa.size(), 1);
    // An exact match shows that no system certificate was added to the list.
    QCOMPARE(ServiceAddresses::tlsConfiguration().caCertificates(), testCa);
}

// A login whose launcher has gone meanwhile must not be sent.
void TestServiceAddresses::nothingIsDeliveredToAGoneContext()
{
    bool delivered = false;
    {
        QObject context;
        ServiceAddresses::withTlsConfiguration(
            &context, [&delivered](const QSslConfiguration &) { delivered = true; });
    }
    // Waiting for the global thread pool and then processing events gives any queued delivery its
    // chance to run before the flag is checked.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(!delivered);
}

QTEST_GUILESS_MAIN(TestServiceAddresses)
#include "tst_serviceaddresses.moc"
