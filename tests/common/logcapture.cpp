/*
 * Redirects Qt's message handler into a single list kept at file scope while a LogCapture exists,
 * still passing each message on to the handler it replaced, and restores that handler on
 * destruction.
 */
#include "logcapture.h"

#include <QStringList>

namespace
{

QList<LogCapture::Line> capturedLines;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLines.append({type, message});
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

LogCapture::LogCapture()
{
    capturedLines.clear();
    // The replaced handler is kept so that messages still reach it.
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
    capturedLines.clear();
}

QList<LogCapture::Line> LogCapture::lines() const
{
    return capturedLines;
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const Line &line : capturedLines)
        result.append(line.text);
    return result;
}

bool LogCapture::contains(const QString &text) const
{
    // This matches whole lines only; anyContains matches parts of lines.
    return count(text) > 0;
}

int LogCapture::count(const QString &text) const
{
    return texts().count(text);
}

bool LogCapture::anyContains(const QString &fragment) const
{
    for (const Line &line : capturedLines) {
        if (line.text.contains(fragment))
            return true;
    }
    return false;
}

void LogCapture::clear()
{
    capturedLines.clear();
}
