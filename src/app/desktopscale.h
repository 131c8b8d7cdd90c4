#pragma once

// Sets up high-DPI scaling before the application object exists: the windows follow the
// scale the desktop asks for (Xft.dpi, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, the Windows
// display setting), passed through unrounded, and stay at exactly 1 where it asks for
// nothing. On X11 without Xft.dpi, Qt would take the screen's physical resolution for a
// request (834x626 for an 800x600 window at 100 dpi); there the logical resolution is
// fixed at 96 dpi instead.
void setUpDesktopScale();
