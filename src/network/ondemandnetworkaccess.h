#pragma once

#include <QObject>

class QNetworkAccessManager;

// A network access manager made at the first request. Qt's first manager loads the bearer
// plugins and starts their thread, work the first frame of the window does not need.
class OnDemandNetworkAccess
{
public:
    explicit OnDemandNetworkAccess(QObject *owner);

    QNetworkAccessManager &manager();
    // Without a manager there is nothing to do: no request has been made yet.
    QNetworkAccessManager *existingManager() const;

private:
    QObject *m_owner;
    QNetworkAccessManager *m_manager = nullptr;
};
