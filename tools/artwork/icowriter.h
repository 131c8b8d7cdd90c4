#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Qt's own icon writer stores one image per file; the window icon needs several sizes.
bool writeIcoFile(const QString &path, const QList<QImage> &images);
