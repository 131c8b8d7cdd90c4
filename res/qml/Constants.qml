pragma Singleton
import QtQuick 2.0

QtObject {
    readonly property int channelImageWidth: 150
    readonly property int channelImageHeight: 200
}
