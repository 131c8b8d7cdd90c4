#include "logging/secretredactor.h"

#include <QDebug>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace
{

const QString mask = QStringLiteral("[redacted]");

// Messages may come from any thread.
QMutex secretsLock;
// The forms a registered secret takes as a whole value in a log line.
QSet<QString> &quotedSecrets()
{
    static QSet<QString> registered;
    return registered;
}

} // namespace

namespace SecretRedactor
{

void addSecret(const QString &secret)
{
    if (secret.size() < minSecretLength)
        return;
    // As written into a message by hand, and as a log line streams a string value, with
    // its quotation marks and backslashes escaped.
    QString streamed;
    QDebug(&streamed).nospace() << secret;
    const QMutexLocker locker(&secretsLock);
    quotedSecrets().insert(QLatin1Char('"') + secret + QLatin1Char('"'));
    quotedSecrets().insert(streamed);
}

QString redact(const QString &message)
{
    static const QRegularExpression credentials(
        QStringLiteral("\\b(Basic|Bearer|OAuth)\\s+[A-Za-z0-9._~+/=-]+"),
        QRegularExpression::CaseInsensitiveOption);
    QString redacted = message;
    redacted.replace(credentials, QStringLiteral("\\1 ") + mask);
    const QMutexLocker locker(&secretsLock);
    for (const QString &quoted : qAsConst(quotedSecrets()))
        redacted.replace(quoted, QLatin1Char('"') + mask + QLatin1Char('"'));
    return redacted;
}

} // namespace SecretRedactor
