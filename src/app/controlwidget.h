#pragma once

#include <QList>
#include <QQmlError>
#include <QUrl>
#include <QWidget>

#include "logging/logfile.h"

class QPushButton;
class QTreeWidget;

// The debug console: tells whether the main window could be created, stays on screen
// when it could not, and leads to the log folder for support.
class ControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ControlWidget(const QString &logDirectory = LogFile::defaultDirectory(),
                           QWidget *parent = nullptr);
    ~ControlWidget() override;

public slots:
    void reportObjectCreation(QObject *obj, QUrl objUrl);
    void reportErrors(QList<QQmlError> errors);

private:
    void appendRow(const QString &category, const QString &time, const QString &message);

    QTreeWidget *m_eventTable;
    QPushButton *m_quitButton;
    QPushButton *m_logFolderButton;
};
