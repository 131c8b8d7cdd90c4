/*
 * Renders every launcher picture at device pixel ratio 1 and again at 2, writing the second copy
 * as name@2x beside the first. It then builds a multi-size .ico and the icon theme PNGs. Each
 * table entry pairs a relative path and a 1x size with a function that paints it, and the file
 * format follows the path's suffix. Failures are reported on stderr and counted without stopping;
 * the exit code is 2 for bad arguments, 1 after any failure and 0 otherwise.
 */
#include "artworkpainter.h"
#include "icowriter.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <functional>

// Paints every picture of the launcher into the given res/img directory, and the
// application icon for the desktop's icon theme into the given icon directory. The pictures
// carry no words: the screens write those over them, in the member's language.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Expects the program name plus the two directories.
    if (arguments.size() != 3) {
        QTextStream(stderr)
            << "usage: vandrel-artwork <res/img directory> <packaging/icons directory>\n";
        return 2;
    }
    const QDir target(arguments.at(1));
    const QDir iconTarget(arguments.at(2));

    using Pictures::Link;
    // A painter that ignores the size argument must still return an image of that size, because
    // the loop checks it.
    struct Picture {
        QString path;
        QSize size;
        std::function<QImage(const QSize &)> paint;
    };
    const QList<Picture> pictures = {
        {"StartMenu/login_background.jpg",
         {800, 600},
         [](const QSize &) { return Pictures::loginBackground(); }},
        {"StartMenu/login_button.png",
         {127, 66},
         [](const QSize &s) { return Pictures::rectangularButton(s, false); }},
        {"StartMenu/login_button_pressed.png",
         {126, 77},
         [](const QSize &s) { return Pictures::rectangularButton(s, true); }},
        {"StartMenu/signup_button.png",
         {127, 66},
         [](const QSize &s) { return Pictures::rectangularButton(s, false); }},
        {"StartMenu/signup_button_pressed.png",
         {125, 77},
         [](const QSize &s) { return Pictures::rectangularButton(s, true); }},
        {"StartMenu/donate_button.png",
         {136, 105},
         [](const QSize &s) { return Pictures::donateButton(s, false); }},
        {"StartMenu/donate_button_pressed.png",
         {136, 117},
         [](const QSize &s) { return Pictures::donateButton(s, true); }},
        {"StartMenu/twitch_button.png",
         {79, 79},
         [](const QSize &s) { return Pictures::linkButton(s, Link::Twitch, false); }},
        {"StartMenu/twitch_button_pressed.png",
         {91, 91},
         [](const QSize &s) { return Pictures::linkButton(s, Link::Twitch, true); }},
        {"StartMenu/discord_button.png",
         {78, 78},
         [](const QSize &s) { return Pictures::linkButton(s, Link::Discord, false); }},
        {"StartMenu/discord_button_pressed.png",
         {89, 89},
         [](const QSize &s) { return Pictures::linkButton(s, Link::Discord, true); }},
        {"StartMenu/youtube_button.png",
         {81, 82},
         [](const QSize &s) { return Pictures::linkButton(s, Link::Youtube, false); }},
        {"StartMenu/youtube_button_pressed.png",
         {88, 90},
         [](const QSize &s) { return Pictures::linkButton(s, Link::Youtube, true); }},
        {"MainMenu/background.jpg",
         {1280, 720},
         [](const QSize &) { return Pictures::channelBackground(); }},
        {"MainMenu/order_button.png",
         {202, 158},
         [](const QSize &s) { return Pictures::orderButton(s, false); }},
        {"MainMenu/order_button_pressed.png",
         {222, 178},
         [](const QSize &s) { return Pictures::orderButton(s, true); }},
        {"MainMenu/cloud_button.png",
         {167, 160},
         [](const QSize &s) { return Pictures::cloudButton(s, true, false); }},
        {"MainMenu/cloud_button_pressed.png",
         {187, 180},
         [](const QSize &s) { return Pictures::cloudButton(s, true, true); }},
        {"MainMenu/cloud_button_disabled.png",
         {168, 162},
         [](const QSize &s) { return Pictures::cloudButton(s, false, false); }},
        {"MainMenu/window_online.png",
         {190, 238},
         [](const QSize &) { return Pictures::tileFrame(true); }},
        {"MainMenu/window_offline.png",
         {190, 238},
         [](const QSize &) { return Pictures::tileFrame(false); }},
        {"keys.jpeg", {856, 266}, [](const QSize &) { return Pictures::keysHint(); }},
        {"launcher_keys.jpeg",
         {856, 176},
         [](const QSize &) { return Pictures::launcherKeysHint(); }},
    };

    // Each picture also at twice the pixels, as "name@2x.png", which Qt Quick shows by itself
    // on a screen of two or more device pixels per pixel.
    int failures = 0;
    for (const int ratio : {1, 2}) {
        // The ratio has to be set before painting, because canvas reads it when each picture is
        // made.
        Artwork::setPixelRatio(ratio);
        for (const Picture &picture : pictures) {
            const QFileInfo file(target.filePath(picture.path));
            const QString path = ratio == 1
                                     ? file.filePath()
                                     : file.path() + QLatin1Char('/') + file.completeBaseName() +
                                           QStringLiteral("@2x.") + file.suffix();
            // Creates the subfolder, such as StartMenu, before writing.
            QDir().mkpath(file.absolutePath());
            const QImage image = picture.paint(picture.size);
            QImageWriter writer(path);
            // The quality setting applies to formats that use it, such as the JPEG files.
            writer.setQuality(92);
            // A wrong size counts as a failure and skips the write; at ratio 2 an 800x600 entry
            // must come back as 1600x1200.
            if (image.size() != picture.size * ratio || !writer.write(image)) {
                QTextStream(stderr) << "failed: " << path << "\n";
                ++failures;
            }
        }
    }
    // Resets the ratio so the icons are not painted at ratio 2, the value left by the loop.
    Artwork::setPixelRatio(1);
    QList<QImage> windowIcons;
    for (const int size : {16, 32, 64})
        windowIcons.append(Pictures::applicationIcon(size));
    // The .ico goes into the res/img directory and holds 16, 32 and 64 pixel images.
    if (!writeIcoFile(target.filePath("vandrel.ico"), windowIcons)) {
        QTextStream(stderr) << "failed: vandrel.ico\n";
        ++failures;
    }
    // The sizes of the hicolor theme's folders, named as they are.
    QDir().mkpath(iconTarget.absolutePath());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString path = iconTarget.filePath(QStringLiteral("%1x%1.png").arg(size));
        // Files are named like 48x48.png, and save picks PNG from the suffix.
        if (!Pictures::applicationIcon(size).save(path)) {
            QTextStream(stderr) << "failed: " << path << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
