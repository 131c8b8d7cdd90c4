#pragma once

class QString;

// Logs what support asks first: the system, the Qt build, the platform plugin, each
// screen's scale, the language and the site's host. Every line begins with "Support:".
// Nothing in them names a user's folder or carries a secret.
void logSupportLines(const QString &siteUrl);
