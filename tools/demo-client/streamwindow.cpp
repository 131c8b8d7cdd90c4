#include "streamwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StreamWindow::StreamWindow(const QString &channel, const QStringList &arguments, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Vandrel demo client - %1").arg(channel));
    auto *title = new QLabel(tr("Streaming %1").arg(channel));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto *details = new QLabel(arguments.join(QLatin1Char(' ')));
    details->setAlignment(Qt::AlignCenter);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *closeButton = new QPushButton(tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(details);
    layout->addWidget(closeButton, 0, Qt::AlignCenter);
    resize(420, 200);
}
