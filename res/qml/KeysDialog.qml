import QtQuick 2.5
import QtQuick.Window 2.12
import QtQuick.Controls 2.12

Window {
    id: keysDialog
    width: 880
    height: 360
    title: qsTr("Controls")
    flags: Qt.Window | Qt.WindowStaysOnTopHint

    Image {
        id: keysHintImage
        source: "qrc:/res/img/keys.jpeg"
        width: 856
        height: 266
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 10
    }

    Button {
        objectName: "closeButton"
        text: qsTr("Close")
        width: 120
        x: 750
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onClicked: keysDialog.close()
    }
}
