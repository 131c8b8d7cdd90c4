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
    const QImage image = BoxArt::decode(FuzzInput::bytes(data, size));
    FuzzInput::require(image.width() <= BoxArt::maxSize.width() &&
                           image.height() <= BoxArt::maxSize.height(),
                       "a picture over the size limit was decoded");
    return 0;
}
