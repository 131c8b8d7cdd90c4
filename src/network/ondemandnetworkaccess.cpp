#include "network/ondemandnetworkaccess.h"

#include <QNetworkAccessManager>

OnDemandNetworkAccess::OnDemandNetworkAccess(QObject *owner) : m_owner(owner) {}

QNetworkAccessManager &OnDemandNetworkAccess::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(m_owner);
    return *m_manager;
}

QNetworkAccessManager *OnDemandNetworkAccess::existingManager() const
{
    return m_manager;
}
