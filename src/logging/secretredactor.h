#pragma once

#include <QString>

// The safety net behind the rule that no password or token is logged: every message
// passes through `redact` before it is written anywhere. Secrets are registered as the
// launcher learns them; Basic and Bearer credentials are recognised by their form.
namespace SecretRedactor
{

void addSecret(const QString &secret);
QString redact(const QString &message);

} // namespace SecretRedactor
