#include "logging/secretredactor.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace
{

const QString mask = QStringLiteral("[redacted]");

// Messages may come from any thread.
QMutex secretsLock;
QSet<QString> &secrets()
{
    static QSet<QString> registered;
    return registered;
}

} // namespace

namespace SecretRedactor
{

void addSecret(const QString &secret)
{
    // Very short texts would mask ordinary words.
    if (secret.size() < 4)
        return;
    const QMutexLocker locker(&secretsLock);
    secrets().insert(secret);
}

QString redact(const QString &message)
{
    static const QRegularExpression credentials(
        QStringLiteral("\\b(Basic|Bearer|OAuth)\\s+[A-Za-z0-9._~+/=-]+"),
        QRegularExpression::CaseInsensitiveOption);
    QString redacted = message;
    redacted.replace(credentials, QStringLiteral("\\1 ") + mask);
    const QMutexLocker locker(&secretsLock);
    for (const QString &secret : qAsConst(secrets()))
        redacted.replace(secret, mask);
    return redacted;
}

} // namespace SecretRedactor
