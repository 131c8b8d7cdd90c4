/*
 * Formats the build's version; major 2, minor 5 gives "2.5".
 */
#include "launcher/version.h"

#include "buildsettings.h"

QString launcherVersionText()
{
    return QStringLiteral("%1.%2").arg(VANDREL_VERSION_MAJOR).arg(VANDREL_VERSION_MINOR);
}
