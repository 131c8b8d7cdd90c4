#pragma once

#include <QNetworkReply>
#include <QObject>

// Why a login did not go as the member wanted, told to the login screen so that it blames
// the password only when the site refused it.
namespace LoginProblem
{
Q_NAMESPACE

enum Kind {
    MissingCredentials, // the user name or the password was empty; nothing was sent
    WrongCredentials,   // the site refused them (401 or 403)
    SiteUnreachable,    // no complete answer: offline, name look-up, time-out, limits
    SiteError,          // the site answered with any other status
    NoConfiguration,    // logged in, but the page held no client configuration
    UntrustedSite,      // the site's certificate was not trusted; nothing was sent
    ProxyFailed,        // the proxy refused, asked for a password or did not answer
};
Q_ENUM_NS(Kind)

// What a login that did not succeed tells: `status` is the HTTP status, 0 without a
// complete answer, `error` the reply's network error, and `stoppedAtProxy` whether the
// request never got through the proxy it was sent to.
Kind ofFailedAnswer(int status, QNetworkReply::NetworkError error, bool stoppedAtProxy);

// Only a refusal of the credentials by the site forgets the saved login: an outage, a
// captive portal or an intercepted connection says nothing about the password.
bool forgetsSavedLogin(Kind problem);

// Makes the kinds known to QML as "LoginProblem" in the module "Vandrel" 1.0.
void registerQmlType();

} // namespace LoginProblem
