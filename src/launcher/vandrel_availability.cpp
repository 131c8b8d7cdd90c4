#include "vandrel.h"

void Vandrel::runFirewallChecks() {}

void Vandrel::reportFirewallAvailable(QString target)
{
    Q_UNUSED(target)
}

void Vandrel::reportFirewallUnavailable(QString target)
{
    Q_UNUSED(target)
}
