<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Artwork</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+162"/>
        <source>Log in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Sign up</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+114"/>
        <source>MINIMUM REQUIREMENTS</source>
        <translation>MİNİMUM GEREKSİNİMLER</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Internet: 20 Mbit/s or faster</source>
        <translation>İnternet: 20 Mbit/sn veya üzeri</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Windows 10, 64-bit</source>
        <translation>Windows 10, 64 bit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Screen: 1280 x 720 or larger</source>
        <translation>Ekran: 1280 x 720 veya üzeri</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-200"/>
        <source>Username *</source>
        <translation>Kullanıcı adı *</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Password *</source>
        <translation>Şifre *</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>JOIN THE COMMUNITY</source>
        <translation>TOPLULUĞA KATIL</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+12"/>
        <source>CHOOSE YOUR CHANNEL</source>
        <translation>KANALINI SEÇ</translation>
    </message>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="+27"/>
        <source>DONATE</source>
        <translation>BAĞIŞ YAP</translation>
    </message>
    <message>
        <location filename="../res/qml/MainForm.qml" line="+23"/>
        <source>ORDER
GAME</source>
        <translation>OYUN
SİPARİŞ ET</translation>
    </message>
    <message>
        <location filename="../res/qml/GameButton.qml" line="+30"/>
        <source>ONLINE</source>
        <translation>ÇEVRİMİÇİ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFFLINE</source>
        <translation>ÇEVRİMDIŞI</translation>
    </message>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="+120"/>
        <source>HOT KEYS</source>
        <translation>KISAYOL TUŞLARI</translation>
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
        <translation>Fareyi serbest bırak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit the stream</source>
        <translation>Yayından çık</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: on</source>
        <translation>Gamepad olarak klavye: açık</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard as game pad: off</source>
        <translation>Gamepad olarak klavye: kapalı</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GAME PAD KEYS</source>
        <translation>GAMEPAD TUŞLARI</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Sağ</translation>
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
        <translation>Geri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jump / A</source>
        <translation>Zıpla / A</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>D-pad</source>
        <translation>Yön tuşları</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Mouse: right stick    Left / right button: triggers</source>
        <translation>Fare: sağ analog    Sol / sağ tuş: tetikler</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Left stick</source>
        <translation>Sol analog</translation>
    </message>
    <message>
        <location line="-78"/>
        <source>or</source>
        <translation>veya</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>IN THE LAUNCHER: KEYBOARD OR GAME CONTROLLER</source>
        <translation>BAŞLATICIDA: KLAVYE VEYA OYUN KUMANDASI</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move</source>
        <translation>Gezin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A / Cross</source>
        <translation>A / Çarpı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B / Circle</source>
        <translation>B / Daire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start / Options</source>
        <translation>Start / Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This help</source>
        <translation>Bu yardım</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Yazmak için klavye gerekir: kumanda yalnızca gezinir ve basar.</translation>
    </message>
</context>
<context>
    <name>ControlWidget</name>
    <message>
        <location filename="../src/app/controlwidget.cpp" line="+23"/>
        <source>Vandrel launcher debug console</source>
        <translation>Vandrel başlatıcısı – hata ayıklama konsolu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open log folder</source>
        <translation>Günlük klasörünü aç</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successfuly created QML object: %1</source>
        <translation>QML nesnesi oluşturuldu: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to create QML object: %1</source>
        <translation>QML nesnesi oluşturulamadı: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
</context>
<context>
    <name>GameButton</name>
    <message>
        <location filename="../res/qml/GameButton.qml" line="-19"/>
        <source>Start %1</source>
        <translation>Başlat: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starts the game stream of this channel.</source>
        <translation>Bu kanalın oyun yayınını başlatır.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The channel can be started once it is online.</source>
        <translation>Kanal çevrimiçi olunca başlatılabilir.</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <location filename="../res/qml/GameWindow.qml" line="+16"/>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, checking</source>
        <translation>%1, denetleniyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, online</source>
        <translation>%1, çevrimiçi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, offline</source>
        <translation>%1, çevrimdışı</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, showing %2</source>
        <translation>%1, %2 gösteriyor</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
</context>
<context>
    <name>KeysDialog</name>
    <message>
        <location filename="../res/qml/KeysDialog.qml" line="-155"/>
        <source>Controls</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot keys and game pad keys</source>
        <translation>Kısayol tuşları ve gamepad tuşları</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Hot keys during a stream: Ctrl+Alt+Shift+Z frees the mouse, Ctrl+Alt+Shift+Q quits the stream, Ctrl+Alt+Shift+X switches to full screen, Alt+3 turns the keyboard into a game pad and Alt+4 turns it back. Game pad keys: W, A, S and D are up, left, down and right; Q and E are the left and right bumpers; U, I, J and K are the X, Y, A and B buttons; Tab is Back, Space jumps (A) and Enter is Start; the arrow keys are the D-pad; the mouse is the right stick and its left and right buttons are the triggers.</source>
        <translation>Yayın sırasında kısayol tuşları: Ctrl+Alt+Shift+Z fareyi serbest bırakır, Ctrl+Alt+Shift+Q yayından çıkar, Ctrl+Alt+Shift+X tam ekrana geçer, Alt+3 klavyeyi gamepad yapar ve Alt+4 geri alır. Gamepad tuşları: W, A, S ve D yukarı, sol, aşağı ve sağdır; Q ve E sol ve sağ omuz tuşlarıdır; U, I, J ve K X, Y, A ve B tuşlarıdır; Tab Geri, Boşluk zıplama (A) ve Enter Start tuşudur; ok tuşları yön tuşlarıdır; fare sağ analogdur, sol ve sağ tuşları da tetiklerdir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Keys and game controller buttons in the launcher</source>
        <translation>Başlatıcıda klavye ve kumanda tuşları</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>In the launcher, the arrow keys and Tab, or a game controller&apos;s D-pad and left stick, move between the controls; Enter, or the A button (Cross), presses the focused control; Escape, or the B button (Circle), closes a message or this window; Alt+1, or the Start button (Options), opens this help. Typing needs a keyboard: a controller moves and presses only.</source>
        <translation>Başlatıcıda ok tuşları ve Tab ya da kumandanın yön tuşları ve sol analogu öğeler arasında gezinir; Enter ya da A tuşu (Çarpı) seçili öğeye basar; Escape ya da B tuşu (Daire) bir iletiyi veya bu pencereyi kapatır; Alt+1 ya da Start tuşu (Options) bu yardımı açar. Yazmak için klavye gerekir: kumanda yalnızca gezinir ve basar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <location filename="../res/qml/LoginForm.qml" line="-88"/>
        <source>Log in to Vandrel</source>
        <translation>Vandrel&apos;e giriş yap</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Log in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site has not answered the login yet.</source>
        <translation>Site girişe henüz yanıt vermedi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs in with the user name and password.</source>
        <translation>Kullanıcı adı ve şifreyle giriş yapar.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Logging in</source>
        <translation>Giriş yapılıyor</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Your password was not remembered: no keyring is available on this desktop</source>
        <translation>Şifren hatırlanmadı: bu masaüstünde kullanılabilir bir anahtarlık yok</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sign up</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the sign-up page in the browser.</source>
        <translation>Kayıt sayfasını tarayıcıda açar.</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Donate</source>
        <translation>Bağış yap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the donation page in the browser.</source>
        <translation>Bağış sayfasını tarayıcıda açar.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Your login will not be remembered: the launcher&apos;s settings file cannot be written</source>
        <translation>Girişin hatırlanmayacak: başlatıcının ayar dosyası yazılamıyor</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Open Twitch</source>
        <translation>Twitch&apos;i aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Twitch page in the browser.</source>
        <translation>Twitch sayfasını tarayıcıda açar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open Discord</source>
        <translation>Discord&apos;u aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the Discord community in the browser.</source>
        <translation>Discord topluluğunu tarayıcıda açar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Open YouTube</source>
        <translation>YouTube&apos;u aç</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens the YouTube channel in the browser.</source>
        <translation>YouTube kanalını tarayıcıda açar.</translation>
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
        <translation>Kanallar</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Order a game</source>
        <translation>Oyun sipariş et</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordering games is not available yet; pressing it does nothing.</source>
        <translation>Oyun siparişi henüz yok; bu düğme bir şey yapmaz.</translation>
    </message>
</context>
<context>
    <name>MessagePopup</name>
    <message>
        <location filename="../res/qml/MessagePopup.qml" line="+19"/>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="qttexts.h" line="+9"/>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleriyle ilgili yardımı görüntüler.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt&apos;ye özgü seçenekleri içeren yardımı görüntüler.</translation>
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
        <translation>Vandrel Başlatıcısı v%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>User name and password needed</source>
        <translation>Kullanıcı adı ve şifre gerekli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site could not be reached</source>
        <translation>Vandrel sitesine ulaşılamadı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Vandrel site reported an error</source>
        <translation>Vandrel sitesi bir hata bildirdi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No launcher configuration received</source>
        <translation>Başlatıcı yapılandırması alınmadı</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site was not trusted</source>
        <translation>Vandrel sitesiyle bağlantı güvenilir değil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The proxy server did not let the launcher through</source>
        <translation>Proxy sunucusu başlatıcıyı geçirmedi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid username or password</source>
        <translation>Geçersiz kullanıcı adı veya şifre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your user name and your password.</source>
        <translation>Lütfen kullanıcı adını ve şifreni gir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not answer in time or could not be reached, so your user name and password were not checked. Please check your internet connection and try again.</source>
        <translation>Site zamanında yanıt vermedi veya ulaşılamadı, bu yüzden kullanıcı adın ve şifren denetlenmedi. Lütfen internet bağlantını kontrol et ve tekrar dene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site could not check your user name and password right now. Please try again later.</source>
        <translation>Site şu anda kullanıcı adını ve şifreni denetleyemedi. Lütfen daha sonra tekrar dene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are logged in, but the site sent no launcher configuration, so the channels may not work. Please try again later.</source>
        <translation>Giriş yaptın, ancak site başlatıcı yapılandırması göndermedi, bu yüzden kanallar çalışmayabilir. Lütfen daha sonra tekrar dene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site&apos;s certificate could not be verified, so your user name and password were not sent. A network that inspects secure connections, as some company, school or hotel networks do, causes this certificate problem. Please use another network or ask its administrator.</source>
        <translation>Sitenin sertifikası doğrulanamadı, bu yüzden kullanıcı adın ve şifren gönderilmedi. Bu sertifika sorununa, bazı şirket, okul veya otel ağları gibi güvenli bağlantıları inceleyen bir ağ yol açar. Lütfen başka bir ağ kullan veya ağın yöneticisine sor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The connection to the Vandrel site goes through the proxy server %1, which refused it, asked for a password or did not answer, so your user name and password were not checked. Please check the proxy settings of this computer or ask the network&apos;s administrator.</source>
        <translation>Vandrel sitesine bağlantı %1 proxy sunucusu üzerinden geçiyor; sunucu bağlantıyı reddetti, parola istedi ya da yanıt vermedi, bu yüzden kullanıcı adın ve parolan denetlenmedi. Bu bilgisayarın proxy ayarlarını denetle ya da ağ yöneticisine sor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site did not accept this user name and password. Please check them and try again.</source>
        <translation>Site bu kullanıcı adını ve şifreyi kabul etmedi. Lütfen kontrol et ve tekrar dene.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The Moonlight streaming client at the path %1 was not found or could not start.</source>
        <translation>%1 yolundaki Moonlight yayın istemcisi bulunamadı veya başlatılamadı.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To fix this, install Moonlight, or set the path of its program: start the launcher with the command-line option --moonlight-client followed by that path.</source>
        <translation>Bunu düzeltmek için Moonlight&apos;ı kur ya da programının yolunu belirt: başlatıcıyı -⁠-⁠moonlight⁠-⁠client komut satırı seçeneği ve ardından bu yolla başlat.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Warning! You are using Vandrel launcher version %1 while version %2 is available. You should upgrade to continue.</source>
        <translation>Uyarı! Vandrel başlatıcısının %1 sürümünü kullanıyorsun, ancak %2 sürümü çıktı. Devam etmek için güncellemelisin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can download the last version at
%1</source>
        <translation>Son sürümü şuradan indirebilirsin:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upgrade</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Control connection not eastablished or closed by peer</source>
        <translation>Kontrol bağlantısı kurulamadı veya karşı taraf kapattı</translation>
    </message>
    <message>
        <location filename="../src/app/commandline.cpp" line="+18"/>
        <source>Path to Moonlight-qt client program</source>
        <translation>Moonlight-qt istemci programının yolu</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;%1 --help&apos; komutunu dene.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+72"/>
        <source>Vandrel launcher v%1</source>
        <translation>Vandrel başlatıcısı v%1</translation>
    </message>
    <message>
        <location filename="../src/app/singleinstanceguard.cpp" line="+76"/>
        <source>Could not start Vandrel Launcher</source>
        <translation>Vandrel Başlatıcısı başlatılamadı</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only one Vandrel Launcher process may run at same time</source>
        <translation>Aynı anda yalnızca bir Vandrel Başlatıcısı çalışabilir</translation>
    </message>
</context>
</TS>
