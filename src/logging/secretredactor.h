#pragma once

#include <QString>

// The safety net behind the rule that no password or token is logged: the launcher never
// streams one into a log line, and every message still passes through `redact` before it is
// written anywhere. Secrets are registered as the launcher learns them; a registered secret
// is masked only where it is a whole value, in double quotes as log lines write values, so
// the launcher's own words never give a password away by what they leave unmasked. Basic
// and Bearer credentials are recognised by their form.
namespace SecretRedactor
{

// Shorter secrets are not registered: masking them would hide the member's user name and
// the launcher's words from the member's own support log while protecting little.
constexpr int minSecretLength = 6;

void addSecret(const QString &secret);
QString redact(const QString &message);

} // namespace SecretRedactor
