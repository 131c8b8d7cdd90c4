/*
 * Answers the simulated web site's requests. One fixed path serves a prebuilt JSON page carrying
 * the base64-encoded client configuration. It goes only to requests whose HTTP Basic credentials
 * match a member, and every other request to that path gets a 401 JSON error. Any other path gets
 * an HTML placeholder that echoes the escaped path. Until `setClientConfiguration` has run, an
 * accepted login gets an empty body.
 */
#include "servicesite.h"

#include <QDebug>
#include <QJsonDocument>

const QString ServiceSite::loginPagePath = QStringLiteral("/wp-json/wp/v2/pages/9240");

namespace
{

struct BasicCredentials {
    QString username;
    QString password;
    bool present = false;
};

// The scheme is matched case-insensitively, and `mid(6)` skips "basic ". The decoded text is split
// at the first colon, so "user:pa:ss" gives the user "user" and the password "pa:ss". A missing
// header, another scheme or no colon leaves `present` false.
BasicCredentials readBasicCredentials(const QByteArray &authorization)
{
    BasicCredentials credentials;
    if (!authorization.toLower().startsWith("basic "))
        return credentials;
    const QString decoded =
        QString::fromUtf8(QByteArray::fromBase64(authorization.mid(6).trimmed()));
    const int colon = decoded.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return credentials;
    credentials.username = decoded.left(colon);
    credentials.password = decoded.mid(colon + 1);
    credentials.present = true;
    return credentials;
}

} // namespace

// The configuration is compact JSON, base64-encoded and placed in a paragraph after the
// "Client-config:" prefix. The page is built once here, not on each request.
void ServiceSite::setClientConfiguration(const QJsonObject &configuration)
{
    const QByteArray encoded =
        QJsonDocument(configuration).toJson(QJsonDocument::Compact).toBase64();
    const QJsonObject page{
        {"id", 9240},
        {"slug", "vandrel-client"},
        {"status", "publish"},
        {"title", QJsonObject{{"rendered", "Vandrel client"}}},
        {"content",
         QJsonObject{{"rendered", QString::fromLatin1("<p>Client-config:" + encoded + "</p>\n")},
                     {"protected", false}}},
    };
    // WordPress escapes every slash in its JSON, also inside the base64 payload.
    m_loginPageBody = QJsonDocument(page).toJson(QJsonDocument::Compact).replace("/", "\\/");
}

// Only an exact path match reaches the login page, so a query string or trailing slash gets the
// placeholder.
HttpsServer::Response ServiceSite::handle(const HttpsServer::Request &request) const
{
    if (request.path == loginPagePath)
        return loginPage(request);
    HttpsServer::Response response;
    response.body = "<!DOCTYPE html><html><head><title>Vandrel</title></head><body>"
                    "<h1>Vandrel service simulator</h1><p>" +
                    request.path.toHtmlEscaped().toUtf8() + "</p></body></html>\n";
    return response;
}

// Both answers are labelled JSON. Login succeeds only when credentials are present, the user is
// known and the password matches exactly.
HttpsServer::Response ServiceSite::loginPage(const HttpsServer::Request &request) const
{
    HttpsServer::Response response;
    response.contentType = "application/json; charset=UTF-8";
    const BasicCredentials credentials =
        readBasicCredentials(request.headers.value("authorization"));
    const auto member = m_members.constFind(credentials.username);
    if (credentials.present && member != m_members.cend() && *member == credentials.password) {
        qDebug() << "Site: login accepted for" << credentials.username;
        response.body = m_loginPageBody;
        return response;
    }
    if (credentials.present)
        qDebug() << "Site: login refused for" << credentials.username;
    else
        qDebug() << "Site: login page asked without credentials";
    // Any failure, unknown user and wrong password alike, gets the same 401 body.
    response.status = 401;
    response.body =
        R"({"code":"rest_forbidden","message":"Sorry, you are not allowed to do that.",)"
        R"("data":{"status":401}})";
    return response;
}
