import QtQuick 2.0

PictureButton {
    property int gameNo: 0
    // The tile above, whose accessible name says the channel and its state.
    property Item tile: null

    enabledImage: "qrc:/res/img/MainMenu/cloud_button.png"
    disabledImage: "qrc:/res/img/MainMenu/cloud_button_disabled.png"
    pressedImage: "qrc:/res/img/MainMenu/cloud_button_pressed.png"
    Accessible.name: tile ? qsTr("Start %1").arg(tile.Accessible.name) : ""
    Accessible.description: enabled ? qsTr("Starts the game stream of this channel.")
                                    : qsTr("The channel can be started once it is online.")
    // A start button that cannot be used is no stop for Tab, nor for a screen reader.
    activeFocusOnTab: enabled
    Accessible.focusable: enabled
    onClicked: vandrel.startGame(gameNo)

    // Below the cloud, in the lighter shade of its colour.
    ArtworkLabel {
        readonly property real band: parent.picture.height * 0.2

        x: parent.picture.x
        y: parent.picture.y + parent.picture.height - band - 2
        width: parent.picture.width
        height: band
        pixelSize: Math.round(band * 0.7)
        letterSpacing: 1.5
        color: parent.enabled ? Qt.lighter("#6cbcff", 1.25) : Qt.lighter("#ff7a70", 1.25)
        text: parent.enabled ? qsTranslate("Artwork", "ONLINE") : qsTranslate("Artwork", "OFFLINE")
    }
}
