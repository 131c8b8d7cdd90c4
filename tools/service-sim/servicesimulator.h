#pragma once

#include "boxartpainter.h"
#include "helixapi.h"
#include "servicesite.h"
#include "simoptions.h"
#include "tlsidentity.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

class ControlServer;
class HttpsServer;

// The whole simulated service: web site, Helix API, box-art server and the six
// control servers, all on 127.0.0.1.
class ServiceSimulator : public QObject
{
    Q_OBJECT

public:
    explicit ServiceSimulator(SimOptions options, QObject *parent = nullptr);
    ~ServiceSimulator() override;

    bool start();
    // "export NAME=value" lines for the launcher, ending with the ready marker.
    QStringList environmentLines() const;
    // Written whole; removed again when the simulator stops.
    bool writeEnvironmentFile();

    // A command from standard input: "drop [CHANNEL]", "cut [CHANNEL]", "switch CHANNEL",
    // "live CHANNEL", "offline CHANNEL", "hold SERVER", "release SERVER" or "counts".
    void runCommand(const QString &command);
    void endSessions(int channel, bool graceful);
    // One line with the requests, connections and TLS handshakes each HTTPS server has had.
    void logCounts() const;

private:
    QList<HttpsServer *> httpsServers() const;
    QJsonObject clientConfiguration() const;

    SimOptions m_options;
    std::unique_ptr<QTemporaryDir> m_temporaryStateDir;
    TlsIdentity m_identity;
    QString m_clientId;
    QString m_accessToken;
    std::unique_ptr<ServiceSite> m_site;
    std::unique_ptr<HelixApi> m_helix;
    BoxArtPainter m_boxArt;
    HttpsServer *m_siteServer = nullptr;
    HttpsServer *m_helixServer = nullptr;
    HttpsServer *m_boxArtServer = nullptr;
    QList<ControlServer *> m_controlServers;
    bool m_environmentFileWritten = false;
};
