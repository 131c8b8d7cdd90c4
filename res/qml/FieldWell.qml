import QtQuick 2.12

// The dark well a text field sits in, lit faintly along its lower edge; placed in the field,
// it goes wherever the field goes.
Item {
    anchors.fill: parent
    anchors.margins: -4
    z: -2

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "#6e000000"
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: 6
        color: "transparent"
        border.width: 1
        border.color: "#28ffffff"
    }
}
