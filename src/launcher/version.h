#pragma once

#include <QString>

// The launcher's own version text, "major.minor".
QString launcherVersionText();
