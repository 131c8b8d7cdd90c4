#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Records every log line written while it exists, and still passes them on.
class LogCapture
{
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Line> lines() const;
    QStringList texts() const;
    bool contains(const QString &text) const;
    int count(const QString &text) const;
    bool anyContains(const QString &fragment) const;
    void clear();
};
