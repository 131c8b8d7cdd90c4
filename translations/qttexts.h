// Qt's own texts that the launcher shows but that not every language of Qt's translations
// carries (the command-line help of Qt 5.15 reads differently from older Qt), and the layout
// direction, so that a right-to-left language mirrors even where Qt's translations are not
// installed. Our translation is searched before Qt's, so these win where both have them.
// Only lupdate reads this file (tools/translations.sh); it is not compiled.
#include <QtGlobal>

[[maybe_unused]] static const char *const qtTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    //: "RTL" in a language written from right to left, "LTR" in any other: Qt lays out its
    //: windows by it.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"),
};
