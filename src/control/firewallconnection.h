#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QSet>
#include <QString>

class Clock;
class QTcpSocket;

// The control connection held while a streaming client runs for a channel. It never waits:
// its goodbye is written while the program goes on, and a server that floods it or stops
// reading costs a bounded amount of memory.
class FirewallConnection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int closeDeadlineMs READ closeDeadlineMs WRITE setCloseDeadlineMs)
    Q_PROPERTY(int keepAliveAnswersPerSecond READ keepAliveAnswersPerSecond WRITE
                   setKeepAliveAnswersPerSecond)

public:
    // A few lines at most wait for a healthy server; one that leaves this much unread is
    // as good as gone.
    static constexpr qint64 maxUnsentBytes = qint64(64) * 1024;
    static constexpr int defaultCloseDeadlineMs = 2000;
    // Servers send one "KEEPALIVE" every few seconds; more are not answered.
    static constexpr int defaultKeepAliveAnswersPerSecond = 10;

    explicit FirewallConnection(QObject *parent = nullptr);
    // The goodbye's deadline and the keep-alive count run on `clock`.
    explicit FirewallConnection(Clock &clock, QObject *parent = nullptr);
    // An open connection still gets its "DISCONNECT", handed to the system without waiting.
    ~FirewallConnection() override;

    // How long a closing connection may take to write "DISCONNECT" before it is cut.
    int closeDeadlineMs() const { return m_closeDeadlineMs; }
    void setCloseDeadlineMs(int milliseconds) { m_closeDeadlineMs = milliseconds; }
    int keepAliveAnswersPerSecond() const { return m_keepAliveAnswersPerSecond; }
    void setKeepAliveAnswersPerSecond(int answers) { m_keepAliveAnswersPerSecond = answers; }

    // No connection open, and none still writing its "DISCONNECT".
    bool isIdle() const { return !m_socket && m_closing.isEmpty(); }

signals:
    void connectionEastablished(QString peer);
    void connectionRefused(QString peer);
    void connectionTerminated(QString peer);
    // The last connection that was writing its "DISCONNECT" has gone (see isIdle).
    void idle();

public slots:
    void startConnection(QString peer, QString username, QString password, QString channel);
    void breakConnection();

private slots:
    void tryAuthenticate();
    void reportConnectionError(QAbstractSocket::SocketError error);
    void getAnswer();

private:
    // Takes the socket out of this connection; none of its later signals reach it.
    QTcpSocket *releaseSocket();
    // Writes "DISCONNECT" and closes once it is written, or at the deadline.
    void closeWithGoodbye(QTcpSocket *socket);
    void finishClosing(QTcpSocket *socket);
    // Whether a "KEEPALIVE" now is one the server may have answered.
    bool takeKeepAliveAnswer();
    // Writes `line` unless the server has left too much unread, which breaks the connection.
    void send(const QByteArray &line);
    void clearTexts();

    Clock &m_clock;
    QTcpSocket *m_socket = nullptr;
    QSet<QTcpSocket *> m_closing;
    QString m_peer;
    QString m_username;
    QString m_channel;
    int m_closeDeadlineMs = defaultCloseDeadlineMs;
    int m_keepAliveAnswersPerSecond = defaultKeepAliveAnswersPerSecond;
    qint64 m_answerSecondStart = 0;
    int m_answersThisSecond = 0;
};
