#include "launcher/loginproblem.h"

#include <QQmlEngine>

void LoginProblem::registerQmlType()
{
    qmlRegisterUncreatableMetaObject(LoginProblem::staticMetaObject, "Vandrel", 1, 0,
                                     "LoginProblem",
                                     QStringLiteral("LoginProblem holds only kinds of problems"));
}
