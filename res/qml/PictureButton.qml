import QtQuick 2.12

Item {
    id: pictureButton

    property string enabledImage: ""
    property string disabledImage: ""
    property string pressedImage: ""
    property alias hovered: mouseArea.containsMouse
    readonly property alias pressed: mouseArea.pressed
    // The picture shown, centred at its own size: words written on the button follow it as
    // it grows while pressed.
    readonly property alias picture: picture

    signal clicked()

    clip: false
    // Reached by Tab only: a click leaves the keyboard focus where it was, in a text field.
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.focusable: true
    Accessible.onPressAction: {
        if (pictureButton.enabled)
            pictureButton.clicked()
    }

    Keys.onPressed: {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter
                && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat && pictureButton.enabled)
            pictureButton.clicked()
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onPressedChanged: {
            if (!pressed && containsMouse)
                pictureButton.clicked()
        }
    }

    Image {
        id: picture
        objectName: "picture"
        anchors.centerIn: parent
        source: (pictureButton.enabled || pictureButton.disabledImage === "")
                ? (mouseArea.pressed ? pictureButton.pressedImage : pictureButton.enabledImage)
                : pictureButton.disabledImage
    }

    FocusRing {}
}
