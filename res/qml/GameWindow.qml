import QtQuick 2.0

Item {
    id: gameWindow

    property int gameNo: 0
    property bool online: false
    // Until its control server first answers, the tile does not know whether it is up.
    readonly property bool checking: vandrel.checkedChannels.indexOf(gameNo) < 0
    // The Twitch name, known once the channel's live state has been reported.
    property string channelName: ""
    readonly property string shownName: channelName !== "" ? channelName
                                                           : qsTr("Channel %1").arg(gameNo + 1)

    width: 152
    height: 204
    clip: false

    // The game's title as Twitch last reported it, empty while unknown.
    readonly property string game: vandrel.channelGames[gameNo] || ""
    readonly property string stateText: checking ? qsTr("%1, checking").arg(shownName)
                                                 : online ? qsTr("%1, online").arg(shownName)
                                                          : qsTr("%1, offline").arg(shownName)

    Accessible.role: Accessible.Graphic
    Accessible.name: game !== "" ? qsTr("%1, showing %2").arg(stateText).arg(game) : stateText

    Image {
        anchors.centerIn: parent
        source: gameWindow.online ? "qrc:/res/img/MainMenu/window_online.png"
                                  : "qrc:/res/img/MainMenu/window_offline.png"
    }

    Image {
        id: channelImage
        objectName: "channelImage"
        anchors.centerIn: parent
        width: Constants.channelImageWidth
        height: Constants.channelImageHeight
        cache: false
        source: "image://vandrel/" + gameWindow.gameNo + "/0"
    }

    Text {
        objectName: "checkingLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        visible: gameWindow.checking
        text: qsTr("Checking…")
        color: "#ffffff"
        style: Text.Outline
        styleColor: "#000000"
        font.pixelSize: 16
    }

    Connections {
        target: vandrel

        // The provider answers every tile with its own channel's latest picture, so each
        // arrival reloads all tiles; the alternating frame number defeats URL caching.
        property int frameCounter: 0

        function onChannelImageGot(game_no, channel, pixmap) {
            frameCounter ^= 1
            channelImage.source = "image://vandrel/" + gameWindow.gameNo + "/" + frameCounter
        }
    }
}
