/*
 * Shows the debug console: a table of events about creating the QML main window, with buttons to
 * quit and to open the log folder. The engine's creation reports arrive through the two slots;
 * each adds a row stamped with the local time. A successful creation hides the console and a
 * failed one shows it.
 */
#include "app/controlwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

QString currentTimeText()
{
    // Local time in Qt's fixed text form, so the column does not follow the locale's date format.
    return QDateTime::currentDateTime().toString(Qt::TextDate);
}

} // namespace

ControlWidget::ControlWidget(const QString &logDirectory, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(tr("Vandrel launcher debug console"));
    setMinimumHeight(480);
    setMinimumWidth(640);

    m_eventTable = new QTreeWidget(this);
    m_quitButton = new QPushButton(tr("Quit"), this);
    m_quitButton->setObjectName(QStringLiteral("quitButton"));
    // Quit ends the application's event loop, not just this window.
    connect(m_quitButton, &QPushButton::clicked, QCoreApplication::instance(),
            &QCoreApplication::quit);
    m_logFolderButton = new QPushButton(tr("Open log folder"), this);
    m_logFolderButton->setObjectName(QStringLiteral("logFolderButton"));
    connect(m_logFolderButton, &QPushButton::clicked, this, [logDirectory] {
        // The folder is created first, so there is always something for the desktop to open, even
        // before any log was written.
        QDir().mkpath(logDirectory);
        QDesktopServices::openUrl(QUrl::fromLocalFile(logDirectory));
    });

    m_eventTable->setColumnCount(3);
    m_eventTable->setHeaderItem(new QTreeWidgetItem({tr("Category"), tr("Time"), tr("Message")}));

    auto *layout = new QGridLayout;
    // The table spans both columns of the first row; the two buttons share the row below it.
    layout->addWidget(m_eventTable, 0, 0, 1, 2);
    layout->addWidget(m_logFolderButton, 1, 0);
    layout->addWidget(m_quitButton, 1, 1);
    setLayout(layout);
}

ControlWidget::~ControlWidget() = default;

void ControlWidget::reportObjectCreation(QObject *obj, QUrl objUrl)
{
    const QString time = currentTimeText();
    if (obj) {
        appendRow(tr("Info"), time,
                  tr("Successfuly created QML object: %1").arg(objUrl.toString()));
        // A created main window makes the console unneeded, but its rows are kept.
        hide();
    } else {
        appendRow(tr("Critical"), time,
                  tr("Failed to create QML object: %1").arg(objUrl.toString()));
        show();
    }
}

void ControlWidget::reportErrors(QList<QQmlError> errors)
{
    const QString time = currentTimeText();
    // Every error of one batch gets the same time stamp.
    for (const QQmlError &error : errors)
        appendRow(tr("Warning"), time, error.toString());
}

void ControlWidget::appendRow(const QString &category, const QString &time, const QString &message)
{
    // Rows are appended at the bottom in the order the reports arrive.
    m_eventTable->addTopLevelItem(new QTreeWidgetItem({category, time, message}));
}
