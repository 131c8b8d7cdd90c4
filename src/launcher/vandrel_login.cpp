#include "vandrel.h"

#include <QNetworkReply>

void Vandrel::tryLogin(QString username, QString password)
{
    Q_UNUSED(username)
    Q_UNUSED(password)
}

void Vandrel::tryLoginViaWordpress(QString username, QString password)
{
    Q_UNUSED(username)
    Q_UNUSED(password)
}

void Vandrel::handleWPReply(QNetworkReply *reply)
{
    reply->deleteLater();
}

void Vandrel::applyEncodedConfig(const QString &payload)
{
    Q_UNUSED(payload)
}

bool Vandrel::updateNeeded() const
{
    return false;
}

bool Vandrel::isNewerVersion(const QString &version)
{
    Q_UNUSED(version)
    return false;
}
