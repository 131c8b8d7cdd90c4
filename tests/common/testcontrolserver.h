#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// A plain line-based TCP peer on 127.0.0.1 for tests of the control protocol. Each
// accepted connection records the exact bytes it received; a handler, called for every
// complete line, scripts the answers. Without a handler the server stays silent.
class TestControlServer : public QObject
{
    Q_OBJECT

public:
    class Connection
    {
    public:
        int index() const { return m_index; }
        QByteArray received() const { return m_received; }
        bool isOpen() const;
        void send(const QByteArray &bytes);
        // Sends bytes without a line break until the peer goes, with no more than a
        // chunk or two queued at any time.
        void flood();
        // Closes after the pending bytes are written.
        void close();
        // Takes nothing more from the network, with a small system buffer, so that the
        // peer's writes soon stall; resumeReading() takes everything again.
        void stopReading();
        void resumeReading();

    private:
        friend class TestControlServer;
        int m_index = 0;
        QPointer<QTcpSocket> m_socket;
        QByteArray m_received;
        QByteArray m_pending;
        bool m_reading = true;
    };

    // line: one received line without its "\n" (a "\r" before it stays).
    using LineHandler = std::function<void(Connection &connection, const QByteArray &line)>;
    using ConnectHandler = std::function<void(Connection &connection)>;

    explicit TestControlServer(QObject *parent = nullptr);
    ~TestControlServer() override;

    bool start();
    QString address() const; // "127.0.0.1:<port>"
    quint16 port() const { return m_server.serverPort(); }

    void setLineHandler(LineHandler handler) { m_lineHandler = std::move(handler); }
    void setConnectHandler(ConnectHandler handler) { m_connectHandler = std::move(handler); }

    int connectionCount() const { return m_connections.size(); }
    int openConnectionCount() const;
    Connection &connection(int index) { return *m_connections.at(index); }
    // The bytes received on each connection, in the order the connections arrived.
    QList<QByteArray> received() const;

    // An address on 127.0.0.1 where nothing listens: a port that was listened on and
    // closed again.
    static QString refusedAddress();

signals:
    void connectionAccepted();
    void lineReceived();
    void connectionClosed();

private:
    void accept();
    void read(Connection &connection);

    QTcpServer m_server;
    QList<Connection *> m_connections;
    LineHandler m_lineHandler;
    ConnectHandler m_connectHandler;
};
