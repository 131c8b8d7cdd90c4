import QtQuick 2.12
import QtQuick.Controls 2.12

ApplicationWindow {
    visible: true
    width: 800
    height: 600
    title: "Minimal Qt Quick window"

    Image {
        anchors.fill: parent
        source: "qrc:/minimal/background.jpg"
    }

    TextField {
        x: 316
        y: 232
        width: 338
        height: 56
        font.pixelSize: 32
        focus: true
    }

    TextField {
        x: 316
        y: 330
        width: 338
        height: 56
        font.pixelSize: 32
        echoMode: TextInput.Password
    }
}
