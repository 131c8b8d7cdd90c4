#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;

// The control connection held while a streaming client runs for a channel.
class FirewallConnection : public QObject
{
    Q_OBJECT

public:
    explicit FirewallConnection(QObject *parent = nullptr);

signals:
    void connectionEastablished(QString peer);
    void connectionRefused(QString peer);
    void connectionTerminated(QString peer);

public slots:
    void startConnection(QString peer, QString username, QString password, QString channel);
    void breakConnection();

private slots:
    void tryAuthenticate();
    void reportConnectionError(QAbstractSocket::SocketError error);
    void getAnswer();

private:
    // Takes the socket out of this connection and schedules its deletion.
    QTcpSocket *releaseSocket();
    void clearTexts();

    QTcpSocket *socket = nullptr;
    QString peer;
    QString username;
    QString channel;
};
