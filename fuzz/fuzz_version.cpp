// The latest version the site offers, compared with the running launcher's.
#include "fuzzinput.h"
#include "launcher/sitelogin.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString version = QString::fromUtf8(FuzzInput::bytes(data, size));
    // Only versions isNewerVersion accepts are checked, so most random inputs stop here.
    if (SiteLogin::isNewerVersion(version)) {
        const int parts = version.split(QLatin1Char('.')).size();
        FuzzInput::require(parts == 2 || parts == 3,
                           "a newer version of neither two nor three parts");
    }
    return 0;
}
