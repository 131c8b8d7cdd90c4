#include "network/ondemandnetworkaccess.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

OnDemandNetworkAccess::OnDemandNetworkAccess(QObject *owner) : m_owner(owner) {}

QNetworkAccessManager &OnDemandNetworkAccess::manager()
{
    if (!m_manager) {
        // The system's proxies: https_proxy and no_proxy on Linux, the system settings on
        // Windows.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        m_manager = new QNetworkAccessManager(m_owner);
    }
    return *m_manager;
}

QNetworkAccessManager *OnDemandNetworkAccess::existingManager() const
{
    return m_manager;
}
