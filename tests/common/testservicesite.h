#pragma once

#include "testhttpsserver.h"

#include <QJsonObject>

class Vandrel;

// The service's web site for tests: answers the login page to any credentials and
// carries the given client configuration, so a test reaches a configured launcher the
// way a member does.
class TestServiceSite
{
public:
    explicit TestServiceSite(const QJsonObject &configuration);

    // Starts listening, points the launcher at this site and trusts the test CA.
    bool start();
    // Logs in and waits for the outcome; true on loginSuccessful.
    bool logIn(Vandrel &vandrel, const QString &username = QStringLiteral("alice"),
               const QString &password = QStringLiteral("secret"));
    TestHttpsServer &server() { return m_server; }

    static QByteArray envelope(const QJsonObject &configuration);

private:
    TestHttpsServer m_server;
};
