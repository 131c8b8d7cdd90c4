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
    // The Alt keys work wherever the focus is on this screen, not only on the screen itself.
    Keys.forwardTo: [keysInput]

    function tileOf(game_no) {
        var tiles = [gameWindowOne, gameWindowTwo, gameWindowThree,
                     gameWindowFour, gameWindowFive, gameWindowSix]
        return game_no >= 0 && game_no < tiles.length ? tiles[game_no] : null
    }

    function setChannelState(game_no, online) {
        var tile = tileOf(game_no)
        if (tile)
            tile.online = online
    }

    // A live-state report, online or offline, names the channel and asks for its picture.
    function showLiveState(game_no, channel) {
        var tile = tileOf(game_no)
        if (tile)
            tile.channelName = channel
        console.debug("MainWindow: setting image for channel " + game_no)
        vandrel.requestChannelImage(game_no, Constants.channelImageWidth,
                                    Constants.channelImageHeight)
    }

    function runChecks() {
        vandrel.runFirewallChecks()
        for (var i = 0; i < 6; ++i)
            vandrel.checkChannelOnline(i)
    }

    function openKeysDialog() {
        var dialog = Qt.createComponent("qrc:/res/qml/KeysDialog.qml").createObject(null)
        keysDialogs.push(dialog)
        dialog.closing.connect(function() {
            keysDialogs.splice(keysDialogs.indexOf(dialog), 1)
            dialog.destroy()
        })
        dialog.visible = true
    }

    function showUp() {
        runChecks()
        refreshTimer.start()
        keysInput.forceActiveFocus()
    }

    // The screen is made when it is first shown.
    Component.onCompleted: {
        if (visible)
            showUp()
    }
    onVisibleChanged: {
        if (visible)
            showUp()
        else
            refreshTimer.stop()
    }

    Connections {
        target: vandrel

        function onControlConnectionAvailable(game_no) {
            console.debug("MainWindow: enabling channel " + game_no)
            channelScreen.setChannelState(game_no, true)
        }

        function onControlConnectionUnavailable(game_no) {
            console.debug("MainWindow: disabling channel " + game_no)
            channelScreen.setChannelState(game_no, false)
        }

        function onChannelOnline(game_no, channel) {
            channelScreen.showLiveState(game_no, channel)
        }

        function onChannelOffline(game_no, channel) {
            channelScreen.showLiveState(game_no, channel)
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
                console.debug("MainForm: no joystick emulator in this launcher, Alt+"
                              + (event.key === Qt.Key_3 ? "3" : "4") + " ignored")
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
        Accessible.description: qsTr("Opens the order page in the browser.")
        onClicked: vandrel.tryOrder()
    }

    GameWindow { id: gameWindowOne; objectName: "gameWindowOne"; x: 69; y: 280; gameNo: 0 }
    GameWindow { id: gameWindowTwo; objectName: "gameWindowTwo"; x: 264; y: 280; gameNo: 1 }
    GameWindow { id: gameWindowThree; objectName: "gameWindowThree"; x: 459; y: 280; gameNo: 2 }
    GameWindow { id: gameWindowFour; objectName: "gameWindowFour"; x: 654; y: 280; gameNo: 3 }
    GameWindow { id: gameWindowFive; objectName: "gameWindowFive"; x: 849; y: 280; gameNo: 4 }
    GameWindow { id: gameWindowSix; objectName: "gameWindowSix"; x: 1044; y: 280; gameNo: 5 }

    GameButton { id: gameButtonOne; objectName: "gameButtonOne"; x: 69; y: 522; width: 152; height: 150; gameNo: 0; enabled: gameWindowOne.online; tile: gameWindowOne; KeyNavigation.right: gameButtonTwo }
    GameButton { id: gameButtonTwo; objectName: "gameButtonTwo"; x: 264; y: 522; width: 152; height: 150; gameNo: 1; enabled: gameWindowTwo.online; tile: gameWindowTwo; KeyNavigation.left: gameButtonOne; KeyNavigation.right: gameButtonThree }
    GameButton { id: gameButtonThree; objectName: "gameButtonThree"; x: 459; y: 522; width: 152; height: 150; gameNo: 2; enabled: gameWindowThree.online; tile: gameWindowThree; KeyNavigation.left: gameButtonTwo; KeyNavigation.right: gameButtonFour }
    GameButton { id: gameButtonFour; objectName: "gameButtonFour"; x: 654; y: 522; width: 152; height: 150; gameNo: 3; enabled: gameWindowFour.online; tile: gameWindowFour; KeyNavigation.left: gameButtonThree; KeyNavigation.right: gameButtonFive }
    GameButton { id: gameButtonFive; objectName: "gameButtonFive"; x: 849; y: 522; width: 152; height: 150; gameNo: 4; enabled: gameWindowFive.online; tile: gameWindowFive; KeyNavigation.left: gameButtonFour; KeyNavigation.right: gameButtonSix }
    GameButton { id: gameButtonSix; objectName: "gameButtonSix"; x: 1044; y: 522; width: 152; height: 150; gameNo: 5; enabled: gameWindowSix.online; tile: gameWindowSix; KeyNavigation.left: gameButtonFive }

    Timer {
        id: refreshTimer
        objectName: "refreshTimer"
        interval: 60000
        repeat: true
        running: false
        onTriggered: channelScreen.runChecks()
    }
}
