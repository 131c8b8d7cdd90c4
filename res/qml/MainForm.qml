import QtQuick 2.0
import QtQuick.Controls 2.2

Rectangle {
    id: channelScreen
    width: Constants.channelScreenSize.width
    height: Constants.channelScreenSize.height

    // Key help windows are top-level and have no parent, so only these references keep the
    // garbage collector from destroying them while they are open.
    property var keysDialogs: []

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Channels")
    // A language written from right to left sees the channels from right to left, and the
    // arrow keys and Tab move through them that way. The order button and the requirements
    // stay where the picture has their places.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    // The Alt keys work wherever the focus is on this screen, not only on the screen itself.
    Keys.forwardTo: [keysInput]

    function openKeysDialog() {
        var dialog = Qt.createComponent("qrc:/res/qml/KeysDialog.qml").createObject(null)
        keysDialogs.push(dialog)
        dialog.closing.connect(function() {
            keysDialogs.splice(keysDialogs.indexOf(dialog), 1)
            dialog.destroy()
        })
        dialog.visible = true
    }

    // The screen is made when it is first shown. Its channels are checked and refreshed
    // from the login on, so it shows what has arrived.
    Component.onCompleted: {
        if (visible)
            keysInput.forceActiveFocus()
    }
    onVisibleChanged: {
        if (visible)
            keysInput.forceActiveFocus()
    }

    Connections {
        target: vandrel

        // The tiles follow the channel model; these reports only leave a trace.
        function onControlConnectionAvailable(game_no) {
            console.debug("MainWindow: enabling channel " + game_no)
        }

        function onControlConnectionUnavailable(game_no) {
            console.debug("MainWindow: disabling channel " + game_no)
        }

        function onChannelOnline(game_no, channel) {
            console.debug("MainWindow: setting image for channel " + game_no)
        }

        function onChannelOffline(game_no, channel) {
            console.debug("MainWindow: setting image for channel " + game_no)
        }
    }

    Item {
        id: keysInput
        objectName: "keysInput"
        x: 0
        y: 0

        Keys.onPressed: {
            if (!(event.modifiers & Qt.AltModifier))
                return
            event.accepted = true
            switch (event.key) {
            case Qt.Key_C:
                vandrel.toggleChat()
                break
            case Qt.Key_1:
                channelScreen.openKeysDialog()
                break
            case Qt.Key_3:
            case Qt.Key_4:
                // The key help's keyboard-as-game-pad keys belong to the streaming client.
                console.debug("MainForm: Alt+" + (event.key === Qt.Key_3 ? "3" : "4")
                              + " ignored: it turns the keyboard as game pad "
                              + (event.key === Qt.Key_3 ? "on" : "off")
                              + " during a stream, in the streaming client")
                break
            }
        }
    }

    // Decoded off the GUI thread; the screen counts as complete once it is there.
    readonly property bool complete: background.status === Image.Ready
                                     || background.status === Image.Error

    Image {
        id: background
        anchors.fill: parent
        asynchronous: true
        source: "qrc:/res/img/MainMenu/background.jpg"
    }

    // The requirements panel at the top right: a heading, then three lines beside the
    // panel's bullets.
    ArtworkLabel {
        x: 950
        y: 52
        width: 280
        height: 26
        pixelSize: 17
        letterSpacing: 1.5
        text: qsTranslate("Artwork", "MINIMUM REQUIREMENTS")
    }

    // The three lines show at one size, the size at which the longest fits.
    readonly property int requirementsPixelSize: Math.min(internetRequirement.fittingPixelSize,
                                                          windowsRequirement.fittingPixelSize,
                                                          screenRequirement.fittingPixelSize)

    RequirementLabel {
        id: internetRequirement
        shownPixelSize: channelScreen.requirementsPixelSize
        y: 100
        text: qsTranslate("Artwork", "Internet: 20 Mbit/s or faster")
    }

    RequirementLabel {
        id: windowsRequirement
        shownPixelSize: channelScreen.requirementsPixelSize
        y: 132
        text: qsTranslate("Artwork", "Windows 10, 64-bit")
    }

    RequirementLabel {
        id: screenRequirement
        shownPixelSize: channelScreen.requirementsPixelSize
        y: 164
        text: qsTranslate("Artwork", "Screen: 1280 x 720 or larger")
    }

    // Over the channels.
    ArtworkLabel {
        x: 40
        y: 214
        width: 1200
        height: 28
        pixelSize: 18
        letterSpacing: 3
        color: "#8cc8ff"
        text: qsTranslate("Artwork", "CHOOSE YOUR CHANNEL")
    }

    PictureButton {
        id: orderButton
        objectName: "orderButton"
        x: 67
        y: 63
        width: 162
        height: 117
        enabledImage: "qrc:/res/img/MainMenu/order_button.png"
        pressedImage: "qrc:/res/img/MainMenu/order_button_pressed.png"
        Accessible.name: qsTr("Order a game")
        Accessible.description: qsTr("Ordering games is not available yet; pressing it does nothing.")
        onClicked: vandrel.tryOrder()

        ArtworkLabel {
            x: orderButton.picture.x + 8
            y: orderButton.picture.y + 6
            width: orderButton.picture.width - 16
            height: orderButton.picture.height - 18
            pixelSize: Math.round(height * 0.25)
            letterSpacing: 2
            text: qsTranslate("Artwork", "ORDER\nGAME")
        }
    }

    // One tile and the start button below it for each channel, side by side.
    Repeater {
        id: channels
        model: vandrel.channels

        readonly property var ordinals: ["One", "Two", "Three", "Four", "Five", "Six"]

        // The arrow keys move between neighbouring start buttons, and up to the one control
        // above them.
        onItemAdded: {
            item.button.KeyNavigation.up = orderButton
            var before = itemAt(index - 1)
            var after = itemAt(index + 1)
            if (before) {
                item.button.KeyNavigation.left = before.button
                before.button.KeyNavigation.right = item.button
            }
            if (after) {
                item.button.KeyNavigation.right = after.button
                after.button.KeyNavigation.left = item.button
            }
        }

        Item {
            readonly property string ordinal: channels.ordinals[index] || String(index + 1)
            readonly property alias button: button

            anchors.fill: parent

            GameWindow {
                id: tile
                objectName: "gameWindow" + parent.ordinal
                anchors.left: parent.left
                anchors.leftMargin: 69 + index * 195
                y: 280
                gameNo: index
                available: model.available
                checking: !model.checked
                channelName: model.liveStateKnown ? model.name : ""
                game: model.gameTitle
                pictureRevision: model.pictureRevision
            }

            GameButton {
                id: button
                objectName: "gameButton" + parent.ordinal
                anchors.left: parent.left
                anchors.leftMargin: 69 + index * 195
                y: 522
                width: 152
                height: 150
                gameNo: index
                enabled: tile.available
                tile: tile
            }
        }
    }
}
