#include "launcher/loginproblem.h"

#include <QQmlEngine>

void LoginProblem::registerQmlType()
{
    qmlRegisterUncreatableMetaObject(LoginProblem::staticMetaObject, "Vandrel", 1, 0,
                                     "LoginProblem",
                                     QStringLiteral("LoginProblem holds only kinds of problems"));
}

LoginProblem::Kind LoginProblem::ofFailedAnswer(int status, QNetworkReply::NetworkError error)
{
    if (status == 401 || status == 403)
        return WrongCredentials;
    if (status != 0)
        return SiteError;
    return error == QNetworkReply::SslHandshakeFailedError ? UntrustedSite : SiteUnreachable;
}

bool LoginProblem::forgetsSavedLogin(Kind problem)
{
    return problem == WrongCredentials;
}
