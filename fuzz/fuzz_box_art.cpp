// A downloaded box-art picture through the size check and, when it passes, the decoder.
#include "fuzzinput.h"
#include "twitch/boxart.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzInput::silenceLog();
    // The image format plugins (JPEG, GIF, ...) are found through the application.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The tile's size at twice the scale.
    const QSize largest(300, 400);
    const QImage image = BoxArt::decode(FuzzInput::bytes(data, size), largest);
    FuzzInput::require(image.width() <= largest.width() && image.height() <= largest.height(),
                       "a picture over the size kept was decoded");
    return 0;
}
