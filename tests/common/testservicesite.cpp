/*
 * Wraps a TestHttpsServer that answers every request with one page holding the client
 * configuration, and logs a launcher in against it.
 */
#include "testservicesite.h"

#include "launcher/vandrel.h"
#include "testenvironment.h"

#include <QJsonDocument>
#include <QSignalSpy>

TestServiceSite::TestServiceSite(const QJsonObject &configuration)
{
    const QByteArray page = envelope(configuration);
    // The page is built once; neither the request's target nor the credentials are looked at.
    m_server.setHandler([page](const TestHttpsServer::Request &) {
        TestHttpsServer::Response response;
        response.body = page;
        return response;
    });
}

bool TestServiceSite::start()
{
    if (!m_server.start())
        return false;
    TestEnvironment::trustTestCa();
    qputenv("VANDREL_SITE_URL", m_server.baseUrl().toUtf8());
    return true;
}

bool TestServiceSite::logIn(Vandrel &vandrel, const QString &username, const QString &password)
{
    QSignalSpy succeeded(&vandrel, &Vandrel::loginSuccessful);
    vandrel.tryLogin(username, password);
    // count() covers an emission during tryLogin itself; otherwise the spy waits up to 15 s.
    return succeeded.count() > 0 || succeeded.wait(15000);
}

QByteArray TestServiceSite::envelope(const QJsonObject &configuration)
{
    // For an empty configuration, the compact text "{}" is embedded as "e30=".
    return "{\"content\":{\"rendered\":\"<p>Client-config:" +
           QJsonDocument(configuration).toJson(QJsonDocument::Compact).toBase64() + "<\\/p>\"}}";
}
