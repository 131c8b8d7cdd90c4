#pragma once

#include <QObject>
#include <QString>

// Turns the platform's requests to end the program into a signal on the GUI thread, so
// that they end the run the way the Quit path does instead of killing the process with
// the streaming client left behind. Unix: SIGTERM, SIGINT and SIGHUP. Windows: the console
// closing, Ctrl+C and the end of the desktop session. One object at a time.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequests(QObject *parent = nullptr);
    ~TerminationRequests() override;

signals:
    // `reason` names the request for the log, for example "SIGTERM".
    void requested(QString reason);

private slots:
    // Logs the request and passes it on; a slot so that another thread can queue it.
    void report(const QString &reason);
};
