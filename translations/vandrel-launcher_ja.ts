<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>最低動作環境</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>インターネット: 20 Mbps 以上</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10（64 ビット）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>画面: 1280 x 720 以上</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>ユーザー名 *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>パスワード *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>コミュニティに参加</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>チャンネルを選ぼう</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>寄付する</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>ゲームを
注文</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Free the mouse</source>
        <translation>マウスを解放</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>ストリームを終了</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>キーボードをゲームパッドに: オン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>キーボードをゲームパッドに: オフ</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>ゲームパッドのキー</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+29"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>ジャンプ / A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+32"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>D-pad</source>
        <translation>方向キー</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>マウス: 右スティック    左 / 右ボタン: トリガー</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>左スティック</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>ランチャーでは: キーボードまたはコントローラー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / バツ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>決定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / マル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>スタート / オプション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>このヘルプ</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>文字入力にはキーボードが必要です。コントローラーでは移動と決定しかできません。</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Vandrel ランチャー – デバッグコンソール</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>ログフォルダーを開く</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>QML オブジェクトを作成しました: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>QML オブジェクトを作成できませんでした: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>%1 を開始</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>このチャンネルのゲームストリームを開始します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>チャンネルはオンラインになると開始できます。</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1、確認中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1、オンライン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1、オフライン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1、%2 を配信中</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>操作方法</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>ショートカットキーとゲームパッドのキー</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>ストリーム中のショートカットキー: Ctrl+Alt+Shift+Z でマウスを解放、Ctrl+Alt+Shift+Q でストリームを終了、Ctrl+Alt+Shift+X で全画面に切り替え、Alt+3 でキーボードをゲームパッドにし、Alt+4 で元に戻します。ゲームパッドのキー: W、A、S、D が上、左、下、右、Q と E が左右のバンパー、U、I、J、K が X、Y、A、B ボタンです。Tab が「戻る」、スペースがジャンプ（A）、Enter がスタート、矢印キーが方向キーです。マウスが右スティックで、マウスの左右のボタンがトリガーです。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>ランチャーでのキーとコントローラーのボタン</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>ランチャーでは、矢印キーと Tab、またはコントローラーの方向キーと左スティックで項目を移動します。Enter または A ボタン（バツ）で選択中の項目を押します。Escape または B ボタン（マル）でメッセージやこのウィンドウを閉じます。Alt+1 またはスタートボタン（オプション）でこのヘルプを開きます。文字入力にはキーボードが必要です。コントローラーでは移動と決定しかできません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Vandrel にログイン</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>サイトからログインの応答がまだありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>ユーザー名とパスワードでログインします。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>ログイン中</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>パスワードは保存されませんでした: このデスクトップではキーリングを使えません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>登録ページをブラウザーで開きます。</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Donate</source>
        <translation>寄付する</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>寄付のページをブラウザーで開きます。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>ログイン情報は保存されません: ランチャーの設定ファイルに書き込めません</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Open Twitch</source>
        <translation>Twitch を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>Twitch のページをブラウザーで開きます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Discord を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>Discord のコミュニティをブラウザーで開きます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>YouTube を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>YouTube チャンネルをブラウザーで開きます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Youtube</source>
        <translation>YouTube</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../res/qml/MainForm.qml" line="-161"/>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>ゲームを注文</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>ゲームの注文はまだできません。押しても何も起きません。</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示する。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示する。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="+3"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, &quot;LTR&quot; in any other: Qt lays out its windows by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../res/qml/main.qml" line="+81"/>
        <source>Vandrel Launcher v%1</source>
        <translation>Vandrel ランチャー v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>ユーザー名とパスワードが必要です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>Vandrel のサイトに接続できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>Vandrel のサイトがエラーを返しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>ランチャーの設定を受け取れませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>Vandrel のサイトへの接続を信頼できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>プロキシサーバーがランチャーの接続を通しませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>ユーザー名またはパスワードが違います</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>ユーザー名とパスワードを入力してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>サイトが時間内に応答しなかったか、サイトに接続できなかったため、ユーザー名とパスワードは確認されていません。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>サイトは今ユーザー名とパスワードを確認できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>ログインしましたが、サイトからランチャーの設定が届かなかったため、チャンネルが動かない可能性があります。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>サイトの証明書を検証できなかったため、ユーザー名とパスワードは送信されていません。この証明書の問題は、一部の会社、学校、ホテルのネットワークのように、安全な接続を検査するネットワークで起こります。別のネットワークを使うか、ネットワークの管理者に問い合わせてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>Vandrel のサイトへの接続はプロキシサーバー %1 を経由しますが、接続を拒否された、パスワードを求められた、または応答がなかったため、ユーザー名とパスワードは確認されていません。このコンピューターのプロキシ設定を確認するか、ネットワークの管理者にお問い合わせください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>このユーザー名とパスワードはサイトに受け付けられませんでした。確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>パス %1 の Moonlight ストリーミングクライアントが見つからないか、起動できませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>解決するには、Moonlight をインストールするか、そのプログラムのパスを指定してください。ランチャーをコマンドラインオプション -⁠-⁠moonlight⁠-⁠client の後にそのパスを付けて起動します。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>注意: 使用中の Vandrel ランチャーはバージョン %1 ですが、バージョン %2 が公開されています。続けるにはアップデートしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>最新版はこちらからダウンロードできます:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>制御接続を確立できなかったか、相手側に切断されました</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Moonlight-qt クライアントプログラムのパス</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Vandrel ランチャー v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>Vandrel ランチャーを起動できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Vandrel ランチャーは同時に 1 つしか起動できません</translation>
    </message>
</context>
</TS>
