#pragma once

#include <QList>
#include <QQmlError>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTreeWidget;

// The debug console: tells whether the main window could be created and stays on
// screen when it could not.
class ControlWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ControlWidget(QWidget *parent = nullptr);
    ~ControlWidget() override;

public slots:
    void reportObjectCreation(QObject *obj, QUrl objUrl);
    void reportErrors(QList<QQmlError> errors);

private:
    void appendRow(const QString &category, const QString &time, const QString &message);

    QTreeWidget *m_eventTable;
    QPushButton *m_quitButton;
};
