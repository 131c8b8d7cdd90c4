#include "app/terminationrequests.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSemaphore>
#include <windows.h>

namespace
{

TerminationRequests *instance = nullptr;
// Released when the object goes at the end of the run: Windows ends the process as soon
// as the console handler returns, so the handler waits for the run to finish.
QSemaphore runEnded;
constexpr int consoleGraceMs = 4500;

QString eventName(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
        return QStringLiteral("CTRL_C_EVENT");
    case CTRL_BREAK_EVENT:
        return QStringLiteral("CTRL_BREAK_EVENT");
    case CTRL_CLOSE_EVENT:
        return QStringLiteral("CTRL_CLOSE_EVENT");
    case CTRL_LOGOFF_EVENT:
        return QStringLiteral("CTRL_LOGOFF_EVENT");
    case CTRL_SHUTDOWN_EVENT:
        return QStringLiteral("CTRL_SHUTDOWN_EVENT");
    }
    return QString::number(event);
}

// Runs on a thread of its own that Windows starts for the event.
BOOL WINAPI handleConsoleEvent(DWORD event)
{
    if (!instance)
        return FALSE;
    QMetaObject::invokeMethod(instance, "report", Qt::QueuedConnection,
                              Q_ARG(QString, eventName(event)));
    runEnded.tryAcquire(1, consoleGraceMs);
    return TRUE;
}

} // namespace

TerminationRequests::TerminationRequests(QObject *parent) : QObject(parent)
{
    instance = this;
    SetConsoleCtrlHandler(handleConsoleEvent, TRUE);
    // The end of the desktop session asks the application to save its state first.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            [this] { report(QStringLiteral("the end of the desktop session")); });
}

TerminationRequests::~TerminationRequests()
{
    SetConsoleCtrlHandler(handleConsoleEvent, FALSE);
    instance = nullptr;
    runEnded.release();
}
