import QtQuick 2.12
import QtQuick.Controls 2.0
import QtQuick.Window 2.12
import Vandrel 1.0

Window {
    id: mainWindow
    // Room for the title bar and borders, which the window manager adds around the window.
    readonly property size frameAllowance: Qt.size(16, 48)
    readonly property size loginSize: fittedSize(Constants.loginScreenSize)

    // A screen at its own size where it fits the free area of the desktop, otherwise as large
    // as fits with its aspect kept; the screens scale their content to the window. The
    // offscreen platform (tests, screenshots) has no desktop to fit, only a made-up screen.
    function fittedSize(size) {
        if (Qt.platform.pluginName === "offscreen")
            return size
        var freeWidth = Math.min(Screen.width, Screen.desktopAvailableWidth) - frameAllowance.width
        var freeHeight = Math.min(Screen.height, Screen.desktopAvailableHeight)
                - frameAllowance.height
        var scale = Math.min(1, freeWidth / size.width, freeHeight / size.height)
        return Qt.size(Math.floor(size.width * scale), Math.floor(size.height * scale))
    }

    // Swaps the screens once the channel screen is complete, pictures and all.
    function showChannelScreen() {
        if (channelScreen.visible || channelScreen.status !== Loader.Ready
                || !channelScreen.item.complete)
            return
        channelScreen.visible = true
        loginScreen.active = false
        releaseLoginPictures.start()
        // The maximum grows first so that the new size and minimum are never clamped.
        var size = fittedSize(Constants.channelScreenSize)
        maximumWidth = size.width
        maximumHeight = size.height
        width = size.width
        height = size.height
        minimumWidth = size.width
        minimumHeight = size.height
        // An update announced with this login keeps the focus the new screen took.
        if (updateRequired.opened)
            updateRequired.takeFocus()
    }

    // Qt Quick lets go of the login screen's pictures in steps, waking the launcher every
    // 30 s for minutes; one release once the channel screen has settled does it at once.
    Timer {
        id: releaseLoginPictures
        interval: 2000
        onTriggered: mainWindow.releaseResources()
    }

    // Key help windows opened from the login screen: only these references keep the garbage
    // collector from destroying them while they are open.
    property var loginKeysDialogs: []

    // Alt+1, a game controller's Start, shows the key help on the login screen too (the
    // channel screen has its own): typing there needs a keyboard, and the help says so.
    Shortcut {
        sequence: "Alt+1"
        enabled: loginScreen.active
        onActivated: {
            var dialog = Qt.createComponent("qrc:/res/qml/KeysDialog.qml").createObject(null)
            mainWindow.loginKeysDialogs.push(dialog)
            dialog.closing.connect(function() {
                mainWindow.loginKeysDialogs.splice(mainWindow.loginKeysDialogs.indexOf(dialog), 1)
                dialog.destroy()
            })
            dialog.visible = true
        }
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

        // The channel screen is made when the member has logged in, a piece at a time between
        // frames so that the window never freezes; the login screen stays until the channel
        // screen is complete, pictures and all, and then goes.
        Loader {
            id: loginScreen
            anchors.centerIn: parent
            scale: Math.min(1, parent.width / width, parent.height / height)
            focus: true
            sourceComponent: Component {
                LoginForm {
                    objectName: "loginForm"
                }
            }
        }

        Loader {
            id: channelScreen
            anchors.centerIn: parent
            scale: Math.min(1, parent.width / width, parent.height / height)
            active: false
            asynchronous: true
            visible: false
            sourceComponent: Component {
                MainForm {
                    objectName: "mainForm"
                    onCompleteChanged: mainWindow.showChannelScreen()
                }
            }
            onLoaded: mainWindow.showChannelScreen()
        }

        MessagePopup {
            id: loginFailed
            objectName: "loginFailed"
            // Only a refusal by the site says anything about the password.
            property int problem: LoginProblem.WrongCredentials
            // The proxy's "host:port" when the problem is the proxy's.
            property string proxy: ""

            width: 600
            minimumHeight: 240
            textTopMargin: 70
            title: {
                switch (problem) {
                case LoginProblem.MissingCredentials:
                    return qsTr("User name and password needed")
                case LoginProblem.SiteUnreachable:
                    return qsTr("The Vandrel site could not be reached")
                case LoginProblem.SiteError:
                    return qsTr("The Vandrel site reported an error")
                case LoginProblem.NoConfiguration:
                    return qsTr("No launcher configuration received")
                case LoginProblem.UntrustedSite:
                    return qsTr("The connection to the Vandrel site was not trusted")
                case LoginProblem.ProxyFailed:
                    return qsTr("The proxy server did not let the launcher through")
                default:
                    return qsTr("Invalid username or password")
                }
            }
            text: {
                switch (problem) {
                case LoginProblem.MissingCredentials:
                    return qsTr("Please enter your user name and your password.")
                case LoginProblem.SiteUnreachable:
                    return qsTr("The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.")
                case LoginProblem.SiteError:
                    return qsTr("The site could not check your user name and password right now. Please try again later.")
                case LoginProblem.NoConfiguration:
                    return qsTr("You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.")
                case LoginProblem.UntrustedSite:
                    return qsTr("The site's certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.")
                case LoginProblem.ProxyFailed:
                    return qsTr("The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network's administrator.").arg(proxy)
                default:
                    return qsTr("The site did not accept this user name and password. Please check them and try again.")
                }
            }
        }

        MessagePopup {
            id: startGameFailed
            objectName: "startGameFailed"
            property string moonlightPath: "/bin/moonlight"

            width: 600
            minimumHeight: 260
            text: qsTr("The Moonlight streaming client at the path %1 was not found or could not start.").arg(moonlightPath)
            paths: [moonlightPath]
            // A path is often one long word: it goes to a line of its own, and breaks only
            // where it is longer than that.
            textWrapMode: Text.Wrap
            details: qsTr("To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.")
        }

        MessagePopup {
            id: updateRequired
            objectName: "updateRequired"
            property string currentVersion: vandrel.versionString
            property string lastVersion: ""
            property string downloadUrl: ""

            width: 600
            minimumHeight: 300
            // The "outside parent" reasons are left out on purpose: Qt then ignores clicks inside
            // the parent, which fills the window, so the popup could never be clicked away.
            closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
            textTopMargin: 40
            text: qsTr("Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.")
                  .arg(currentVersion).arg(lastVersion)
            details: qsTr("You can download the last version at\n%1").arg(downloadUrl)
            paths: [downloadUrl]
            buttonText: qsTr("Upgrade")
            onButtonClicked: vandrel.quitUpdate()
        }

        MessagePopup {
            id: controlConnectionFailed
            objectName: "controlConnectionFailed"
            width: 560
            minimumHeight: 240
            title: qsTr("Control connection not eastablished or closed by peer")
        }
    }

    Connections {
        target: vandrel

        function onLoginSuccessful(username, password) {
            channelScreen.active = true
        }

        function onLoginProblem(problem, proxy) {
            loginFailed.problem = problem
            loginFailed.proxy = proxy
            loginFailed.open()
        }

        function onLoginFailed(username, password) {
            loginFailed.open()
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
