import QtQuick 2.5
import QtQuick.Window 2.12
import QtQuick.Controls 2.12

Window {
    id: keysDialog
    width: 880
    height: 530
    title: qsTr("Controls")
    flags: Qt.Window | Qt.WindowStaysOnTopHint

    // The charts are pictures of caps, pads and sticks; every name on them and every meaning
    // beside them is placed here, where it belongs on the picture.
    readonly property color headingColour: "#8cc8ff"
    readonly property color textColour: "#dde3ea"

    function box(x, y, width, height) {
        return { x: x, y: y, width: width, height: height }
    }

    // A key's name and how wide its cap is: as the English name needs, in every language.
    function key(name, englishName) {
        return { name: name, width: englishName.length > 1 ? 46 : 30 }
    }

    // The name on a key cap: dark on a plain cap, white on a highlighted one.
    function capName(cap, text, highlighted) {
        return { box: box(cap.x + 2, cap.y, cap.width - 4, cap.height), text: text,
                 pixelSize: text.length > 2 ? 12 : 16, color: highlighted ? "#ffffff" : "#20242a" }
    }

    // What a key or button does in a game, centred below it. Under keys side by side there is
    // little room: a long word there gets as small as the painted charts once made it.
    function below(cap, text, width) {
        return { box: box(cap.x + (cap.width - width) / 2, cap.y + cap.height + 4, width, 14),
                 text: text, pixelSize: 10, minimumPixelSize: 6, color: headingColour,
                 verticalAlignment: Text.AlignTop }
    }

    function plus(x, y) {
        return { box: box(x, y, 14, 28), text: "+", pixelSize: 14, color: textColour }
    }

    function beside(x, y, width, text, pixelSize, height) {
        return { box: box(x, y, width, height || 28), text: text, pixelSize: pixelSize, bold: false,
                 raised: true, color: textColour, horizontalAlignment: Text.AlignLeft }
    }

    function heading(x, width, text) {
        return { box: box(x, 10, width, 24), text: text, pixelSize: 16, letterSpacing: 2,
                 raised: true, color: headingColour, horizontalAlignment: Text.AlignLeft }
    }

    // Keys pressed together with "+" between them, the last one highlighted; what they do
    // beside them, up to the game-pad column.
    function combination(y, keys, does) {
        var labels = []
        var x = 20
        for (var i = 0; i < keys.length; ++i) {
            var cap = box(x, y, keys[i].width, 28)
            labels.push(capName(cap, keys[i].name, i === keys.length - 1))
            x += cap.width
            if (i < keys.length - 1) {
                labels.push(plus(x, y))
                x += 14
            }
        }
        labels.push(beside(x + 12, y, 436 - x - 12, does, 14))
        return labels
    }

    // A key of the game-pad grid (34 pixels), with what it is on a game pad below it.
    function padKey(column, row, name, onPad, width, belowWidth) {
        var cap = box(466 + column * 34, 48 + row * 52, (width || 1) * 34 - 4, 30)
        var labels = [capName(cap, name, onPad !== "")]
        if (onPad !== "")
            labels.push(below(cap, onPad, (belowWidth || width || 1) * 34))
        return labels
    }

    // Keys, then "or", then a controller's buttons from the returned x on; keys pressed
    // together have a "+" after the first.
    function keysThenOr(x, y, keys, together, labels) {
        for (var i = 0; i < keys.length; ++i) {
            var cap = box(x, y, keys[i].width, 28)
            labels.push(capName(cap, keys[i].name, false))
            x += cap.width + 4
            if (together && i === 0) {
                labels.push(plus(x - 4, y))
                x += 10
            }
        }
        labels.push({ box: box(x + 2, y, 26, 28), text: qsTranslate("Artwork", "or"),
                      pixelSize: 12, bold: false, raised: true, color: textColour })
        return x + 34
    }

    // A round or pill-shaped controller button: its name on it, its game name below.
    function padButton(x, y, name, named, labels) {
        var button = box(x, y, name.length > 1 ? 46 : 28, 28)
        labels.push({ box: button, text: name, pixelSize: name.length > 1 ? 11 : 15 })
        labels.push(below(button, named, 100))
        return x + button.width
    }

    KeyChart {
        id: keysHintImage
        source: "qrc:/res/img/keys.jpeg"
        width: 856
        height: 266
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Hot keys and game pad keys")
        labels: {
            var ctrl = key(qsTranslate("Artwork", "Ctrl"), "Ctrl")
            var alt = key(qsTranslate("Artwork", "Alt"), "Alt")
            var shift = key(qsTranslate("Artwork", "Shift"), "Shift")
            return [heading(20, 400, qsTranslate("Artwork", "HOT KEYS")),
                    heading(466, 370, qsTranslate("Artwork", "GAME PAD KEYS")),
                    beside(466, 222, 370, qsTranslate("Artwork", "Mouse: right stick    Left / right button: triggers"), 12, 30)]
                .concat(combination(44, [ctrl, alt, shift, key("Z", "Z")],
                                    qsTranslate("Artwork", "Free the mouse")))
                .concat(combination(84, [ctrl, alt, shift, key("Q", "Q")],
                                    qsTranslate("Artwork", "Quit the stream")))
                .concat(combination(124, [ctrl, alt, shift, key("X", "X")],
                                    qsTranslate("Artwork", "Full screen")))
                .concat(combination(164, [alt, key("3", "3")],
                                    qsTranslate("Artwork", "Keyboard as game pad: on")))
                .concat(combination(204, [alt, key("4", "4")],
                                    qsTranslate("Artwork", "Keyboard as game pad: off")))
                .concat(padKey(0, 0, "Q", "LB"), padKey(1, 0, "W", qsTranslate("Artwork", "Up")),
                        padKey(2, 0, "E", "RB"), padKey(6.5, 0, "U", "X"), padKey(7.5, 0, "I", "Y"),
                        padKey(0.3, 1, "A", qsTranslate("Artwork", "Left")),
                        padKey(1.3, 1, "S", qsTranslate("Artwork", "Down")),
                        padKey(2.3, 1, "D", qsTranslate("Artwork", "Right")),
                        padKey(6.8, 1, "J", "A"), padKey(7.8, 1, "K", "B"),
                        padKey(0, 2, qsTranslate("Artwork", "Tab"), qsTranslate("Artwork", "Back"), 1.6),
                        padKey(2.5, 2, qsTranslate("Artwork", "Space"),
                               qsTranslate("Artwork", "Jump / A"), 3.5),
                        padKey(6.5, 2, qsTranslate("Artwork", "Enter"),
                               qsTranslate("Artwork", "Start"), 1.9),
                        padKey(9, 1, "\u2191", qsTranslate("Artwork", "D-pad"), 1, 2.6),
                        padKey(8.5, 2, "\u2190", ""), padKey(9.5, 2, "\u2193", ""),
                        padKey(10.5, 2, "\u2192", ""))
        }
        Accessible.description: qsTr("Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.")
    }

    // The launcher's own keys beside a game controller's buttons.
    KeyChart {
        objectName: "launcherKeysImage"
        source: "qrc:/res/img/launcher_keys.jpeg"
        width: 856
        height: 176
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: keysHintImage.bottom
        anchors.topMargin: 10
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Keys and game controller buttons in the launcher")
        labels: {
            var labels = [heading(20, 816, qsTranslate("Artwork", "IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER")),
                          beside(20, 144, 816, qsTranslate("Artwork", "Typing needs a keyboard: a controller moves and presses only."), 12, 24)]
            // Left, Right and Tab, or the D-pad and the left stick: move. The two names below
            // the D-pad and the stick share the room between them.
            var x = keysThenOr(20, 48, [key("\u2190", "\u2190"), key("\u2192", "\u2192"),
                                        key(qsTranslate("Artwork", "Tab"), "Tab")], false, labels)
            labels.push(below(box(x, 48, 28, 28), qsTranslate("Artwork", "D-pad"), 70))
            labels.push({ box: box(x + 77, 55, 14, 14), text: "L", pixelSize: 10 })
            labels.push(below(box(x + 70, 48, 28, 28), qsTranslate("Artwork", "Left stick"), 70))
            labels.push(beside(x + 98 + 14, 48, 160, qsTranslate("Artwork", "Move"), 14))
            // Enter, or A: press.
            x = keysThenOr(466, 48, [key(qsTranslate("Artwork", "Enter"), "Enter")], false, labels)
            x = padButton(x, 48, "A", qsTranslate("Artwork", "A / Cross"), labels)
            labels.push(beside(x + 14, 48, 160, qsTranslate("Artwork", "Press"), 14))
            // Esc, or B: close.
            x = keysThenOr(20, 100, [key(qsTranslate("Artwork", "Esc"), "Esc")], false, labels)
            x = padButton(x, 100, "B", qsTranslate("Artwork", "B / Circle"), labels)
            labels.push(beside(x + 14, 100, 160, qsTranslate("Artwork", "Close"), 14))
            // Alt + 1, or Start: this help.
            x = keysThenOr(466, 100, [key(qsTranslate("Artwork", "Alt"), "Alt"), key("1", "1")],
                           true, labels)
            x = padButton(x, 100, "Start", qsTranslate("Artwork", "Start / Options"), labels)
            labels.push(beside(x + 14, 100, 160, qsTranslate("Artwork", "This help"), 14))
            return labels
        }
        Accessible.description: qsTr("In the launcher, the arrow keys and Tab, or a game controller's D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.")
    }

    Button {
        objectName: "closeButton"
        text: qsTr("Close")
        Accessible.name: text
        focus: true
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onEscapePressed: keysDialog.close()
        width: 120
        // From right to left, at the bottom left.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onClicked: keysDialog.close()

        FocusRing {}
    }
}
