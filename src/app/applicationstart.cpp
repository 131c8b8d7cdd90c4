#include "app/applicationstart.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{

QList<std::pair<QtMsgType, QString>> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, message});
        return;
    }
    // The platform plugin found no display: the held lines only repeat that in Qt's words.
    std::fputs("vandrel-launcher: no display was found; the launcher needs a desktop session "
               "(DISPLAY or WAYLAND_DISPLAY)\n",
               stderr);
    std::fflush(stderr);
    // Nothing is set up yet that would need tearing down, and Qt is half made.
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto &[type, message] : std::as_const(heldMessages))
        previous(type, QMessageLogContext(), message);
    heldMessages.clear();
    return application;
}
