import QtQuick 2.12
import QtQuick.Controls 2.0
import QtQuick.Window 2.12

Window {
    id: mainWindow
    // Room for the title bar and borders, which the window manager adds around the window;
    // the offscreen platform draws none.
    readonly property size frameAllowance: Qt.platform.pluginName === "offscreen" ? Qt.size(0, 0)
                                                                                 : Qt.size(16, 48)
    readonly property size loginSize: fittedSize(loginForm)

    // A screen at its own size where it fits the free area of the desktop, otherwise as large
    // as fits with its aspect kept; the screens scale their content to the window.
    function fittedSize(form) {
        var freeWidth = Math.min(Screen.width, Screen.desktopAvailableWidth) - frameAllowance.width
        var freeHeight = Math.min(Screen.height, Screen.desktopAvailableHeight)
                - frameAllowance.height
        var scale = Math.min(1, freeWidth / form.width, freeHeight / form.height)
        return Qt.size(Math.floor(form.width * scale), Math.floor(form.height * scale))
    }

    visible: true
    width: loginSize.width
    minimumWidth: loginSize.width
    maximumWidth: loginSize.width
    height: loginSize.height
    minimumHeight: loginSize.height
    maximumHeight: loginSize.height
    title: qsTr("Vandrel Launcher v%1").arg(vandrel.versionString)

    Item {
        anchors.fill: parent

        LoginForm {
            id: loginForm
            objectName: "loginForm"
            anchors.centerIn: parent
            scale: Math.min(1, parent.width / width, parent.height / height)
            visible: true
        }

        MainForm {
            id: mainForm
            objectName: "mainForm"
            anchors.centerIn: parent
            scale: Math.min(1, parent.width / width, parent.height / height)
            visible: false
        }

        MessagePopup {
            id: loginFailed
            objectName: "loginFailed"
            width: 400
            height: 240
            title: qsTr("Invalid username or password")
        }

        MessagePopup {
            id: startGameFailed
            objectName: "startGameFailed"
            property string moonlightPath: "/bin/moonlight"

            width: 600
            height: 240
            text: qsTr("Failed to start Moonlight client at path%1").arg(moonlightPath)
            // A path is often one long word; it must still break inside the popup.
            textWrapMode: Text.Wrap
            details: qsTr("Please check whether path to the moonlight command is added to your PATH, or specify the full moonlight path manually using --moonlight-client option from command line")
            detailsY: 80
        }

        MessagePopup {
            id: updateRequired
            objectName: "updateRequired"
            property string currentVersion: vandrel.versionString
            property string lastVersion: ""
            property string downloadUrl: ""

            width: 600
            height: 300
            // The "outside parent" reasons are left out on purpose: Qt then ignores clicks inside
            // the parent, which fills the window, so the popup could never be clicked away.
            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
            textTopMargin: 40
            text: qsTr("Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.")
                  .arg(currentVersion).arg(lastVersion)
            details: qsTr("You can download the last version at\n%1").arg(downloadUrl)
            buttonText: qsTr("Upgrade")
            onButtonClicked: vandrel.quitUpdate()
        }

        MessagePopup {
            id: controlConnectionFailed
            objectName: "controlConnectionFailed"
            width: 560
            height: 240
            title: qsTr("Control connection not eastablished or closed by peer")
        }
    }

    Connections {
        target: vandrel

        function onLoginSuccessful(username, password) {
            loginForm.visible = false
            mainForm.visible = true
            // The maximum grows first so that the new size and minimum are never clamped.
            var size = mainWindow.fittedSize(mainForm)
            mainWindow.maximumWidth = size.width
            mainWindow.maximumHeight = size.height
            mainWindow.width = size.width
            mainWindow.height = size.height
            mainWindow.minimumWidth = size.width
            mainWindow.minimumHeight = size.height
            // An update announced with this login keeps the focus the new screen took.
            if (updateRequired.opened)
                updateRequired.takeFocus()
        }

        function onLoginFailed(username, password) {
            loginFailed.open()
        }

        function onControlConnectionAvailable(game_no) {
            console.debug("MainWindow: enabling channel " + game_no)
            mainForm.setChannelOnline(game_no)
        }

        function onControlConnectionUnavailable(game_no) {
            console.debug("MainWindow: disabling channel " + game_no)
            mainForm.setChannelOffline(game_no)
        }

        function onChannelOnline(game_no, channel) {
            mainForm.setChannelName(game_no, channel)
            console.debug("MainWindow: setting image for channel " + game_no)
            mainForm.setChannelHasImage(game_no)
        }

        function onChannelOffline(game_no, channel) {
            mainForm.setChannelName(game_no, channel)
            console.debug("MainWindow: setting image for channel " + game_no)
            mainForm.setChannelHasImage(game_no)
        }

        function onMoonlightClientFailed(moonlight_path, moonlight_args) {
            console.debug(moonlight_path)
            startGameFailed.moonlightPath = moonlight_path
            startGameFailed.open()
        }

        function onUpdateRequired(last_version, download_url) {
            updateRequired.lastVersion = last_version
            updateRequired.downloadUrl = download_url
            updateRequired.open()
        }

        function onControlConnectionFailed() {
            controlConnectionFailed.open()
        }
    }
}
