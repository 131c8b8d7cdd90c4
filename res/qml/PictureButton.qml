import QtQuick 2.0

Item {
    id: pictureButton

    property string enabledImage: ""
    property string disabledImage: ""
    property string pressedImage: ""
    property alias hovered: mouseArea.containsMouse

    signal clicked()

    clip: false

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
        objectName: "picture"
        anchors.centerIn: parent
        source: (pictureButton.enabled || pictureButton.disabledImage === "")
                ? (mouseArea.pressed ? pictureButton.pressedImage : pictureButton.enabledImage)
                : pictureButton.disabledImage
    }
}
