/*
 * Declares the Pictures functions, each returning a newly painted QImage; pressed, online and Link
 * pick colours and glyphs.
 */
#pragma once

#include <QImage>
#include <QList>

namespace Pictures
{

QImage loginBackground();
QImage channelBackground();
QImage rectangularButton(const QSize &size, bool pressed);
QImage donateButton(const QSize &size, bool pressed);
// Chooses which glyph linkButton paints on its badge.
enum class Link { Twitch, Discord, Youtube };
QImage linkButton(const QSize &size, Link link, bool pressed);
QImage orderButton(const QSize &size, bool pressed);
QImage cloudButton(const QSize &size, bool online, bool pressed);
QImage tileFrame(bool online);
QImage keysHint();
QImage launcherKeysHint();
QImage applicationIcon(int size);

} // namespace Pictures
