#include "app/desktopscale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#ifdef VANDREL_HAVE_XCB
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace
{

#ifdef VANDREL_HAVE_XCB
bool willUseX11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return (platform.isEmpty() || platform.startsWith("xcb")) &&
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Whether the X server's resources (xrdb) hold Xft.dpi, where desktops put their scale.
bool x11ResourcesNameDpi()
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), xcb_disconnect);
    // Without a display, start-up tells so itself.
    if (xcb_connection_has_error(connection.get()))
        return true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return true;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection.get(), 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, 1024 * 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection.get(), cookie, nullptr), std::free);
    if (!reply)
        return false;
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    return resources.startsWith("Xft.dpi:") || resources.contains("\nXft.dpi:");
}
#endif

} // namespace

void setUpDesktopScale()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // A desktop set to 150 % gets 1.5, not 2: rounded up, the channel screen outgrows the screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifdef VANDREL_HAVE_XCB
    // Qt reads QT_FONT_DPI where it would read Xft.dpi; one that is set already stays.
    if (willUseX11() && qEnvironmentVariableIsEmpty("QT_FONT_DPI") && !x11ResourcesNameDpi())
        qputenv("QT_FONT_DPI", "96");
#endif
}
