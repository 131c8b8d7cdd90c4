/*
 * Every termination request is logged first, then emitted as the signal.
 */
#include "app/terminationrequests.h"

#include <QDebug>

void TerminationRequests::report(const QString &reason)
{
    qDebug() << "Quit requested by" << reason;
    emit requested(reason);
}
