/*
 * Turns a failed login's HTTP status, network error and proxy outcome into one problem kind,
 * decides which kind clears the saved login, and makes the kinds known to QML.
 */
#include "launcher/loginproblem.h"

#include <QQmlEngine>

void LoginProblem::registerQmlType()
{
    qmlRegisterUncreatableMetaObject(LoginProblem::staticMetaObject, "Vandrel", 1, 0,
                                     "LoginProblem",
                                     QStringLiteral("LoginProblem holds only kinds of problems"));
}

LoginProblem::Kind LoginProblem::ofFailedAnswer(int status, QNetworkReply::NetworkError error,
                                                bool stoppedAtProxy)
{
    // Any status wins over the network error: 500 with a handshake error is SiteError, and only
    // status 0 goes on to the error and the proxy.
    if (status == 401 || status == 403)
        return WrongCredentials;
    if (status != 0)
        return SiteError;
    // An inspecting proxy shows its own certificate: told as the certificate problem it is.
    if (error == QNetworkReply::SslHandshakeFailedError)
        return UntrustedSite;
    return stoppedAtProxy ? ProxyFailed : SiteUnreachable;
}

bool LoginProblem::forgetsSavedLogin(Kind problem)
{
    return problem == WrongCredentials;
}
