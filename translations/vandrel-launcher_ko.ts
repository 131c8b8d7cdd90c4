<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>최소 사양</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>인터넷: 20 Mbit/s 이상</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10, 64비트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>화면: 1280 x 720 이상</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>사용자 이름 *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>비밀번호 *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>커뮤니티 참여</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>채널을 선택하세요</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>후원하기</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>게임
주문</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>온라인</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>단축키</translation>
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
        <translation>마우스 해제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>스트림 종료</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>키보드를 게임패드로: 켜기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>키보드를 게임패드로: 끄기</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>게임패드 키</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>오른쪽</translation>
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
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>점프 / A</translation>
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
        <translation>시작</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>D-pad</source>
        <translation>방향키</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>마우스: 오른쪽 스틱    왼쪽 / 오른쪽 버튼: 트리거</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>왼쪽 스틱</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>런처에서: 키보드 또는 컨트롤러</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / 엑스(×)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / 동그라미(○)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>시작 / 옵션</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>이 도움말</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>글자를 입력하려면 키보드가 필요합니다. 컨트롤러로는 이동과 선택만 할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Vandrel 런처 – 디버그 콘솔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>로그 폴더 열기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>QML 객체를 만들었습니다: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>QML 객체를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>%1 시작</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>이 채널의 게임 스트림을 시작합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>채널이 온라인이 되면 시작할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1, 확인 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1, 온라인</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1, 오프라인</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1, %2 방송 중</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>조작법</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>단축키와 게임패드 키</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>스트리밍 중 단축키: Ctrl+Alt+Shift+Z는 마우스 해제, Ctrl+Alt+Shift+Q는 스트림 종료, Ctrl+Alt+Shift+X는 전체 화면 전환이며, Alt+3은 키보드를 게임패드로 바꾸고 Alt+4는 되돌립니다. 게임패드 키: W, A, S, D는 위, 왼쪽, 아래, 오른쪽이고, Q와 E는 왼쪽과 오른쪽 범퍼, U, I, J, K는 X, Y, A, B 버튼입니다. Tab은 뒤로, 스페이스는 점프(A), Enter는 시작이며, 화살표 키는 방향키입니다. 마우스는 오른쪽 스틱이고 마우스의 왼쪽과 오른쪽 버튼은 트리거입니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>런처의 키와 컨트롤러 버튼</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>런처에서는 화살표 키와 Tab 또는 컨트롤러의 방향키와 왼쪽 스틱으로 항목 사이를 이동합니다. Enter 또는 A 버튼(엑스)은 선택한 항목을 누르고, Escape 또는 B 버튼(동그라미)은 메시지나 이 창을 닫으며, Alt+1 또는 시작 버튼(옵션)은 이 도움말을 엽니다. 글자를 입력하려면 키보드가 필요합니다. 컨트롤러로는 이동과 선택만 할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Vandrel 로그인</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>사이트가 아직 로그인에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>사용자 이름과 비밀번호로 로그인합니다.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>로그인 중</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>비밀번호를 저장하지 않았습니다: 이 데스크톱에서 사용할 수 있는 키링이 없습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>브라우저에서 회원가입 페이지를 엽니다.</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Donate</source>
        <translation>후원하기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>브라우저에서 후원 페이지를 엽니다.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>로그인 정보를 저장하지 않습니다: 런처의 설정 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Open Twitch</source>
        <translation>Twitch 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>브라우저에서 Twitch 페이지를 엽니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Discord 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>브라우저에서 Discord 커뮤니티를 엽니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>YouTube 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>브라우저에서 YouTube 채널을 엽니다.</translation>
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
        <translation>채널</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>게임 주문</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>아직 게임을 주문할 수 없습니다. 눌러도 아무 일도 일어나지 않습니다.</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>명령행 옵션 도움말을 표시합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 전용 옵션을 포함한 도움말을 표시합니다.</translation>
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
        <translation>Vandrel 런처 v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>사용자 이름과 비밀번호가 필요합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>Vandrel 사이트에 연결할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>Vandrel 사이트에서 오류를 알려 왔습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>런처 설정을 받지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>Vandrel 사이트와의 연결을 신뢰할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>프록시 서버가 런처의 연결을 통과시키지 않았습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>사용자 이름과 비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>사이트가 제시간에 응답하지 않았거나 연결할 수 없어서 사용자 이름과 비밀번호를 확인하지 못했습니다. 인터넷 연결을 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>사이트가 지금은 사용자 이름과 비밀번호를 확인할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>로그인했지만 사이트가 런처 설정을 보내지 않아서 채널이 작동하지 않을 수 있습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>사이트의 인증서를 확인할 수 없어서 사용자 이름과 비밀번호를 보내지 않았습니다. 일부 회사, 학교, 호텔 네트워크처럼 보안 연결을 검사하는 네트워크에서 이 인증서 문제가 생깁니다. 다른 네트워크를 사용하거나 네트워크 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>Vandrel 사이트 연결은 프록시 서버 %1을(를) 거치는데, 이 서버가 연결을 거부했거나 비밀번호를 요구했거나 응답하지 않아 사용자 이름과 비밀번호를 확인하지 못했습니다. 이 컴퓨터의 프록시 설정을 확인하거나 네트워크 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>사이트에서 이 사용자 이름과 비밀번호를 받아들이지 않았습니다. 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>경로 %1에서 Moonlight 스트리밍 클라이언트를 찾을 수 없거나 시작할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>해결하려면 Moonlight를 설치하거나 프로그램 경로를 지정하세요. 명령줄 옵션 -⁠-⁠moonlight⁠-⁠client 뒤에 그 경로를 붙여 런처를 시작하면 됩니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>주의! 지금 사용 중인 Vandrel 런처는 %1 버전인데, %2 버전이 나와 있습니다. 계속하려면 업그레이드하세요.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>최신 버전은 여기에서 내려받을 수 있습니다.
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>제어 연결이 만들어지지 않았거나 상대편이 연결을 닫았습니다</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Moonlight-qt 클라이언트 프로그램의 경로</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>자세한 정보는 &apos;%1 --help&apos;를 실행하세요.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Vandrel 런처 v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>Vandrel 런처를 시작할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Vandrel 런처는 한 번에 하나만 실행할 수 있습니다</translation>
    </message>
</context>
</TS>
