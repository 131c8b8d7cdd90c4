import QtQuick 2.12
import QtQuick.Controls 2.0
import QtQuick.Window 2.12

Window {
    id: mainWindow
    visible: true
    width: loginForm.width
    minimumWidth: loginForm.width
    maximumWidth: loginForm.width
    height: loginForm.height
    minimumHeight: loginForm.height
    maximumHeight: loginForm.height
    title: qsTr("Vandrel Launcher v") + vandrel.versionString

    Item {
        anchors.fill: parent

        LoginForm {
            id: loginForm
            anchors.centerIn: parent
            visible: true
        }

        MainForm {
            id: mainForm
            anchors.centerIn: parent
            visible: false
        }

        Popup {
            id: loginFailed
            width: 400
            height: 240
            anchors.centerIn: parent
            modal: true
            padding: 0
            closePolicy: Popup.CloseOnEscape
            onOpened: loginFailedOkButton.forceActiveFocus()
            background: Rectangle {
                color: "#444444"
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 20
                text: qsTr("Invalid username or password")
                color: "#dddddd"
                font.pixelSize: 20
            }

            Button {
                id: loginFailedOkButton
                width: 120
                height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                hoverEnabled: true
                contentItem: Text {
                    text: "Ok"
                    color: "#dddddd"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: loginFailedOkButton.pressed ? "#666666" : (loginFailedOkButton.hovered ? "#555555" : "#444444")
                }
                onClicked: loginFailed.close()
            }
        }

        Popup {
            id: startGameFailed
            property string moonlightPath: "/bin/moonlight"

            width: 600
            height: 240
            anchors.centerIn: parent
            modal: true
            padding: 0
            closePolicy: Popup.CloseOnEscape
            onOpened: startGameFailedOkButton.forceActiveFocus()
            background: Rectangle {
                color: "#444444"
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 20
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Failed to start Moonlight client at path") + startGameFailed.moonlightPath
                color: "#dddddd"
                font.pixelSize: 16
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 80
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Please check whether path to the moonlight command is added to your PATH, or specify the full moonlight path manually using --moonlight-client option from command line")
                color: "#dddddd"
                font.pixelSize: 16
            }

            Button {
                id: startGameFailedOkButton
                width: 120
                height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                hoverEnabled: true
                contentItem: Text {
                    text: "Ok"
                    color: "#dddddd"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: startGameFailedOkButton.pressed ? "#666666" : (startGameFailedOkButton.hovered ? "#555555" : "#444444")
                }
                onClicked: startGameFailed.close()
            }
        }

        Popup {
            id: updateRequired
            property string currentVersion: vandrel.versionString
            property string lastVersion: ""
            property string downloadUrl: ""

            width: 600
            height: 300
            anchors.centerIn: parent
            modal: true
            padding: 0
            // The "outside parent" reasons are left out on purpose: Qt then ignores clicks inside
            // the parent, which fills the window, so the popup could never be clicked away.
            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
            background: Rectangle {
                color: "#444444"
            }

            Text {
                id: firstUpdateText
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 40
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Warning! You are using Vandrel launcher version ") + updateRequired.currentVersion
                      + qsTr(" while version ") + updateRequired.lastVersion
                      + qsTr(" is available. You should upgrade to continue.")
                color: "#dddddd"
                font.pixelSize: 16
            }

            Text {
                id: secondUpdateText
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: firstUpdateText.bottom
                anchors.topMargin: 40
                width: 560
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("You can download the last version at") + "\n" + updateRequired.downloadUrl
                color: "#dddddd"
                font.pixelSize: 16
            }

            Button {
                id: upgradeRequiredOkButton
                width: 120
                height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                hoverEnabled: true
                contentItem: Text {
                    text: "Upgrade"
                    color: "#dddddd"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: upgradeRequiredOkButton.pressed ? "#666666" : (upgradeRequiredOkButton.hovered ? "#555555" : "#444444")
                }
                onClicked: {
                    updateRequired.close()
                    vandrel.quitUpdate()
                }
            }
        }

        Popup {
            id: controlConnectionFailed
            width: 560
            height: 240
            anchors.centerIn: parent
            modal: true
            padding: 0
            closePolicy: Popup.CloseOnEscape
            onOpened: controlConnectionFailedOkButton.forceActiveFocus()
            background: Rectangle {
                color: "#444444"
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 20
                text: qsTr("Control connection not eastablished or closed by peer")
                color: "#dddddd"
                font.pixelSize: 20
            }

            Button {
                id: controlConnectionFailedOkButton
                width: 120
                height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                hoverEnabled: true
                contentItem: Text {
                    text: "Ok"
                    color: "#dddddd"
                    font.pixelSize: 20
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    color: controlConnectionFailedOkButton.pressed ? "#666666" : (controlConnectionFailedOkButton.hovered ? "#555555" : "#444444")
                }
                onClicked: controlConnectionFailed.close()
            }
        }
    }

    Connections {
        target: vandrel

        function onLoginSuccessful(username, password) {
            loginForm.visible = false
            mainForm.visible = true
            // The maximum grows first so that the new size and minimum are never clamped.
            mainWindow.maximumWidth = mainForm.width
            mainWindow.maximumHeight = mainForm.height
            mainWindow.width = mainForm.width
            mainWindow.height = mainForm.height
            mainWindow.minimumWidth = mainForm.width
            mainWindow.minimumHeight = mainForm.height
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
            console.debug("MainWindow: setting image for channel " + game_no)
            mainForm.setChannelHasImage(game_no)
        }

        function onChannelOffline(game_no, channel) {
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
