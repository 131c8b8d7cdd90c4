#pragma once

#include "httpsserver.h"

// Serves "/boxart/<game id>-<width>x<height>.jpg": a picture drawn at the asked size
// in the game's own colour with its title, so every channel's tile looks different.
class BoxArtPainter
{
public:
    HttpsServer::Response handle(const HttpsServer::Request &request) const;
};
