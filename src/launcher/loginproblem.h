#pragma once

#include <QObject>

// Why a login did not go as the member wanted, told to the login screen so that it blames
// the password only when the site refused it.
namespace LoginProblem
{
Q_NAMESPACE

enum Kind {
    MissingCredentials, // the user name or the password was empty; nothing was sent
    WrongCredentials,   // the site refused them (401 or 403)
    SiteUnreachable,    // no complete answer: offline, name look-up, TLS, time-out, limits
    SiteError,          // the site answered with any other status
    NoConfiguration,    // logged in, but the page held no client configuration
};
Q_ENUM_NS(Kind)

// Makes the kinds known to QML as "LoginProblem" in the module "Vandrel" 1.0.
void registerQmlType();

} // namespace LoginProblem
