import QtQuick 2.0

// Where the keyboard focus is: a glowing rim in the blue of the artwork's rims, drawn
// around the control it is placed in.
Rectangle {
    objectName: "focusRing"
    property real margin: 4

    anchors.fill: parent
    anchors.margins: -margin
    visible: parent.activeFocus
    color: "transparent"
    radius: 8
    border.width: 2
    border.color: "#8cc8ff"

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: parent.radius + 3
        color: "transparent"
        border.width: 3
        border.color: "#664fa8ff"
    }
}
