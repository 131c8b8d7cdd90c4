// The settings file as the launcher finds it at start. What it reads must survive a save
// and a second start unchanged.
#include "fuzzinput.h"
#include "launcher/credentialstore.h"
#include "launcher/launchersettings.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

// Removed again when the run ends.
const QTemporaryDir &folder()
{
    static const QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzInput::silenceLog();
    return folder().isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString found = folder().filePath(QStringLiteral("found.json"));
    {
        QFile file(found);
        FuzzInput::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                               file.write(FuzzInput::bytes(data, size)) == qint64(size),
                           "the settings file could not be written");
    }

    // The save replaces the file it read.
    LauncherSettings first(std::make_shared<MemoryCredentialStore>(), found);
    first.load();
    if (!first.save())
        return 0;
    LauncherSettings second(std::make_shared<MemoryCredentialStore>(), found);
    second.load();
    FuzzInput::require(second.savedJoystickState() == first.savedJoystickState(),
                       "the joystick flag changed through a save");
    // A name that is no valid text (a lone surrogate escaped in the JSON) cannot be
    // written as UTF-8 and comes back changed; any other name comes back as it was.
    const QString name = first.savedUsername();
    if (QString::fromUtf8(name.toUtf8()) == name)
        FuzzInput::require(second.savedUsername() == name, "the user name changed through a save");
    return 0;
}
