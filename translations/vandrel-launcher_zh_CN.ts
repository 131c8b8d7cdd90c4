<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>最低配置要求</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>网络：20 Mbit/s 或更快</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10，64 位</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>屏幕：1280 x 720 或更大</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>用户名 *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>密码 *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>加入社区</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>选择你的频道</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>捐助</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>订购
游戏</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>在线</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>离线</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>快捷键</translation>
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
        <translation>释放鼠标</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>退出串流</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>键盘模拟手柄：开</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>键盘模拟手柄：关</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>手柄按键</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>跳跃 / A</translation>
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
        <translation>开始</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>D-pad</source>
        <translation>方向键</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>鼠标：右摇杆    左 / 右键：扳机</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>左摇杆</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>在启动器中：键盘或游戏手柄</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / 叉键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>确认</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / 圈键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>开始 / 选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>输入文字需要键盘：手柄只能移动和确认。</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Vandrel 启动器 – 调试控制台</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>打开日志文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>已创建 QML 对象：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>无法创建 QML 对象：%1</translation>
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
        <translation>启动 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>启动此频道的游戏串流。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>频道在线后即可启动。</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>频道 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1，检查中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1，在线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1，离线</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1，正在直播 %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>检查中…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>快捷键和手柄按键</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>串流时的快捷键：Ctrl+Alt+Shift+Z 释放鼠标，Ctrl+Alt+Shift+Q 退出串流，Ctrl+Alt+Shift+X 切换到全屏，Alt+3 让键盘模拟手柄，Alt+4 恢复为键盘。手柄按键：W、A、S、D 为上、左、下、右；Q 和 E 为左、右肩键；U、I、J、K 为 X、Y、A、B 键；Tab 为返回，空格为跳跃（A），Enter 为开始；方向箭头键为方向键；鼠标为右摇杆，鼠标左、右键为扳机。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>启动器中的按键和手柄按钮</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>在启动器中，用方向箭头键和 Tab，或手柄的方向键和左摇杆在控件间移动；Enter 或 A 键（叉键）按下选中的控件；Escape 或 B 键（圈键）关闭消息或本窗口；Alt+1 或开始键（选项键）打开本帮助。输入文字需要键盘：手柄只能移动和确认。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>登录 Vandrel</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>网站尚未回应登录请求。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>使用用户名和密码登录。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>未保存密码：此桌面没有可用的密钥环</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>在浏览器中打开注册页面。</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Donate</source>
        <translation>捐助</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>在浏览器中打开捐助页面。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>不会保存登录信息：无法写入启动器的设置文件</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Open Twitch</source>
        <translation>打开 Twitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>在浏览器中打开 Twitch 页面。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>打开 Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>在浏览器中打开 Discord 社区。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>打开 YouTube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>在浏览器中打开 YouTube 频道。</translation>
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
        <translation>频道</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>订购游戏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>暂时还不能订购游戏；按下此按钮没有作用。</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>显示包括 Qt 特有选项的帮助。</translation>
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
        <translation>Vandrel 启动器 v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>需要用户名和密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>无法连接 Vandrel 网站</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>Vandrel 网站报告了错误</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>未收到启动器配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>与 Vandrel 网站的连接不受信任</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>代理服务器没有让启动器通过</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>请输入你的用户名和密码。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>网站没有及时回应或无法连接，因此未能验证你的用户名和密码。请检查网络连接后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>网站目前无法验证你的用户名和密码。请稍后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>你已登录，但网站没有发送启动器配置，因此频道可能无法使用。请稍后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>无法验证网站的证书，因此没有发送你的用户名和密码。检查安全连接的网络（例如某些公司、学校或酒店的网络）会造成这种证书问题。请换用其他网络，或询问该网络的管理员。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>与 Vandrel 网站的连接经过代理服务器 %1，它拒绝了连接、要求输入密码或没有响应，因此你的用户名和密码未被验证。请检查这台电脑的代理设置，或询问网络管理员。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>网站不接受此用户名和密码。请检查后重试。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>找不到路径 %1 处的 Moonlight 串流客户端，或无法启动它。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>要解决此问题，请安装 Moonlight，或指定其程序的路径：使用命令行选项 -⁠-⁠moonlight⁠-⁠client 加上该路径来启动启动器。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>注意！你正在使用 Vandrel 启动器 %1 版，而 %2 版已经发布。请升级后继续。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>最新版本下载地址：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>控制连接未建立或已被对方关闭</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Moonlight-qt 客户端程序的路径</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>运行“%1 --help”了解更多信息。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Vandrel 启动器 v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>无法启动 Vandrel 启动器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>同一时间只能运行一个 Vandrel 启动器</translation>
    </message>
</context>
</TS>
