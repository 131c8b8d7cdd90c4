#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;

// The control connection held while a streaming client runs for a channel.
class FirewallConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int writeWaitMs READ writeWaitMs WRITE setWriteWaitMs)

public:
    explicit FirewallConnection(QObject *parent = nullptr);

    // How long breaking the connection waits for "DISCONNECT" to be written.
    int writeWaitMs() const { return m_writeWaitMs; }
    void setWriteWaitMs(int milliseconds) { m_writeWaitMs = milliseconds; }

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

    QTcpSocket *m_socket = nullptr;
    QString m_peer;
    QString m_username;
    QString m_channel;
    int m_writeWaitMs = 30000;
};
