#pragma once

#include <QWidget>

// A small window standing in for the streaming client's video: it names the channel
// and shows the arguments the launcher gave.
class StreamWindow : public QWidget
{
    Q_OBJECT

public:
    StreamWindow(const QString &channel, const QStringList &arguments, QWidget *parent = nullptr);
};
