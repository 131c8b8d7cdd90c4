/*
 * Builds an HTTPS test server on HttpsServer from the certificate and key files in the test
 * certificates directory. Each request goes either to a replaceable handler or to a hostile answer
 * chosen by target prefix.
 */
#include "testhttpsserver.h"

#include "testenvironment.h"

#include <QFile>

namespace
{

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString certificatePath(TestHttpsServer::Certificate certificate, const QString &suffix)
{
    const QString name =
        certificate == TestHttpsServer::Certificate::Untrusted ? "untrusted" : "server";
    return TestEnvironment::certificatesDir() + "/" + name + suffix;
}

} // namespace

TestHttpsServer::TestHttpsServer(Certificate certificate, QObject *parent)
    : HttpsServer({}, QSslCertificate(readFile(certificatePath(certificate, ".pem")), QSsl::Pem),
                  QSslKey(readFile(certificatePath(certificate, ".key")), QSsl::Rsa, QSsl::Pem), {},
                  parent),
      m_handler([](const Request &) { return Response(); })
{
    // The base server calls this forwarding lambda, so setHandler only has to swap m_handler.
    HttpsServer::setHandler([this](const Request &request) { return m_handler(request); });
}

void TestHttpsServer::answerHostile(const QByteArray &targetPrefix, HostileAnswer::Kind kind)
{
    m_hostileAnswers.insert(targetPrefix, kind);
}

void TestHttpsServer::respond(QSslSocket *socket, const Request &request)
{
    m_requests.append(request);
    auto hostile = m_hostileAnswers.cbegin();
    // The first matching prefix in QMap's sorted key order wins. An empty prefix sorts first, so
    // it matches every request ahead of any longer prefix.
    while (hostile != m_hostileAnswers.cend() && !request.target.startsWith(hostile.key()))
        ++hostile;
    if (hostile == m_hostileAnswers.cend())
        HttpsServer::respond(socket, request);
    else
        HostileAnswer::play(socket, hostile.value());
    emit requestReceived();
}
