import QtQuick 2.12

// Words over the artwork, in its lettering: DejaVu Sans, filled white unless told, with a dark
// outline and a soft drop shadow below (or plain, as on key caps). The screens place one where
// the words belong on a picture; the box is the room they have. A longer translation is drawn
// smaller, down to minimumPixelSize, and wraps below that: it is never cut.
Item {
    id: label

    property string text: ""
    property int pixelSize: 16
    property int minimumPixelSize: Math.max(8, Math.round(pixelSize * 0.6))
    property bool bold: true
    property real letterSpacing: 0
    // Spaced letters fall apart in joined scripts such as Arabic: those keep their spacing.
    readonly property real shownLetterSpacing: /[\u0590-\u08ff]/.test(text) ? 0 : letterSpacing
    property color color: "#ffffff"
    // Outline and shadow, as on the buttons and panels; key caps and their hints are plain.
    property bool raised: true
    property int horizontalAlignment: Text.AlignHCenter
    property int verticalAlignment: Text.AlignVCenter
    // The largest size, from pixelSize down to the minimum, at which the lines fit the box.
    readonly property int fittingPixelSize: fittingSize(text, width, height, pixelSize,
                                                        minimumPixelSize)
    // Labels that belong together show at one size: each is given the least of their fitting
    // sizes.
    property int shownPixelSize: fittingPixelSize
    readonly property bool wraps: extent(text, shownPixelSize).width > width

    // The room the lines take at a size: the widest line's width, and the lines' heights in
    // the fonts that draw them, for a script DejaVu Sans lacks comes from a fallback font
    // with taller lines. Reads bold and shownLetterSpacing too, so that a binding calling it
    // follows them.
    function extent(text, size) {
        metrics.font = Qt.font({
            family: "DejaVu Sans",
            // A box still without its size asks for none.
            pixelSize: Math.max(1, size),
            bold: bold,
            letterSpacing: shownLetterSpacing,
            hintingPreference: Font.PreferNoHinting
        })
        var lines = text.split("\n")
        var widest = 0
        var height = 0
        for (var i = 0; i < lines.length; ++i) {
            widest = Math.max(widest, metrics.advanceWidth(lines[i]))
            // Measured by calls, not FontMetrics' properties, which would change under this
            // very binding. An empty line is as tall as a space.
            height += metrics.boundingRect(lines[i] || " ").height
        }
        return { width: widest, height: height }
    }

    function fittingSize(text, width, height, pixelSize, minimumPixelSize) {
        for (var size = pixelSize; size > minimumPixelSize; --size) {
            var room = extent(text, size)
            if (room.width <= width && room.height <= height)
                break
        }
        return size
    }

    FontMetrics {
        id: metrics
    }

    // The shadow falls a little more below larger letters.
    Text {
        objectName: "artworkShadow"
        x: face.x
        y: face.y + label.shownPixelSize / 14 + 1
        width: face.width
        height: face.height
        visible: label.raised
        text: face.text
        font: face.font
        horizontalAlignment: face.horizontalAlignment
        verticalAlignment: face.verticalAlignment
        wrapMode: face.wrapMode
        color: "#78000000"
        Accessible.ignored: true
    }

    Text {
        id: face
        width: label.width
        height: label.height
        text: label.text
        textFormat: Text.PlainText
        font.family: "DejaVu Sans"
        font.pixelSize: Math.max(1, label.shownPixelSize)
        font.bold: label.bold
        font.letterSpacing: label.shownLetterSpacing
        font.hintingPreference: Font.PreferNoHinting
        color: label.color
        style: label.raised ? Text.Outline : Text.Normal
        styleColor: "#96000000"
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        wrapMode: label.wraps ? Text.WordWrap : Text.NoWrap
        // The words of a picture are part of it: a screen reader meets them on the control.
        Accessible.ignored: true
    }
}
