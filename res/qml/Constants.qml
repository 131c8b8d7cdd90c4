pragma Singleton
import QtQuick 2.0

QtObject {
    readonly property size loginScreenSize: Qt.size(800, 600)
    readonly property size channelScreenSize: Qt.size(1280, 720)
    readonly property int channelImageWidth: 150
    readonly property int channelImageHeight: 200
}
