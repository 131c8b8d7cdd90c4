#pragma once

#include "httpsserver.h"

#include <QHash>
#include <QJsonObject>

// The service's WordPress-like web site: the login page answers members only and
// carries the client configuration; every other page is a plain placeholder.
class ServiceSite
{
public:
    explicit ServiceSite(QHash<QString, QString> members) : m_members(std::move(members)) {}

    void setClientConfiguration(const QJsonObject &configuration);
    HttpsServer::Response handle(const HttpsServer::Request &request) const;

    static const QString loginPagePath;

private:
    HttpsServer::Response loginPage(const HttpsServer::Request &request) const;

    QHash<QString, QString> m_members;
    QByteArray m_loginPageBody;
};
