import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: mainWindow
    visible: true
    width: 800
    height: 600
    title: qsTr("Vandrel Launcher v") + vandrel.versionString
}
