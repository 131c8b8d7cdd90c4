#pragma once

#include "httpsserver.h"

#include <QSize>

// Serves "/boxart/<game id>-<width>x<height>.jpg": a picture drawn at the asked size
// in the game's own colour with its title, so every channel's tile looks different.
class BoxArtPainter
{
public:
    HttpsServer::Response handle(const HttpsServer::Request &request) const;
    // Every picture is drawn at this size, whatever the path asks (invalid: as it asks).
    void setFixedSize(const QSize &size) { m_fixedSize = size; }

private:
    QSize m_fixedSize;
};
