import QtQuick 2.0

Item {
    id: gameWindow

    property int gameNo: 0
    // The control server's last answer was that the channel can be started.
    property bool available: false
    // Until its control server first answers, the tile does not know whether it is up.
    property bool checking: true
    // The Twitch name, known once the channel's live state has been reported.
    property string channelName: ""
    // Changes with every picture that arrives for the channel.
    property int pictureRevision: 0
    readonly property string shownName: channelName !== "" ? channelName
                                                           : qsTr("Channel %1").arg(gameNo + 1)

    width: 152
    height: 204
    clip: false

    // The game's title as Twitch last reported it, empty while unknown.
    property string game: ""
    readonly property string stateText: checking ? qsTr("%1, checking").arg(shownName)
                                                 : available ? qsTr("%1, online").arg(shownName)
                                                             : qsTr("%1, offline").arg(shownName)

    Accessible.role: Accessible.Graphic
    Accessible.name: game !== "" ? qsTr("%1, showing %2").arg(stateText).arg(game) : stateText

    Image {
        anchors.centerIn: parent
        source: gameWindow.available ? "qrc:/res/img/MainMenu/window_online.png"
                                     : "qrc:/res/img/MainMenu/window_offline.png"
    }

    Image {
        id: channelImage
        objectName: "channelImage"
        anchors.centerIn: parent
        width: Constants.channelImageWidth
        height: Constants.channelImageHeight
        cache: false
        // A new revision in the address makes the image ask the provider again.
        source: "image://vandrel/" + gameWindow.gameNo + "/" + gameWindow.pictureRevision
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
}
