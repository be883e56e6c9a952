<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AnimateDlg</name>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
</context>
<context>
    <name>AutoTestDlg</name>
    <message>
        <source>IP：</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Log保存到文件：</source>
        <translation>Günlüğü dosyaya kaydet:</translation>
    </message>
</context>
<context>
    <name>BorderDlg</name>
    <message>
        <source>Edge:</source>
        <translation>Kenar:</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>Rastgele|Saat yönünde kay|Saat yönü tersine kay|Yanıp sönme|Ters yanıp sönme</translation>
    </message>
</context>
<context>
    <name>BottomToolBar</name>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>DecodeHostDlg</name>
    <message>
        <source>解码</source>
        <translation>Çöz</translation>
    </message>
</context>
<context>
    <name>DlgBright</name>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Note: Please be sure that you had connected brightness sensor before you select this.</source>
        <translation>Not: Bunu seçmeden önce parlaklık sensörünün bağlı olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Delicacy:</source>
        <translation>Hassasiyet:</translation>
    </message>
</context>
<context>
    <name>DlgImgSel</name>
    <message>
        <source>Local Images</source>
        <translation>Yerel Resimler</translation>
    </message>
    <message>
        <source>Net Images</source>
        <translation>Çevrimiçi Resimler</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Albüm</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>%1 resources downloaded.</source>
        <translation>%1 kaynak indirildi.</translation>
    </message>
    <message>
        <source>%1 new resources found</source>
        <translation>%1 yeni kaynak bulundu</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>İndirmek için buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>DlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
</context>
<context>
    <name>DlgSelect</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
</context>
<context>
    <name>DlgSleep</name>
    <message>
        <source>Turn On Immediately</source>
        <translation>Hemen Aç</translation>
    </message>
    <message>
        <source>Turn Off Immediately</source>
        <translation>Hemen Kapat</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Açılış:</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Kapanış:</translation>
    </message>
    <message>
        <source>Cancel Timing</source>
        <translation>Zamanlamayı İptal Et</translation>
    </message>
</context>
<context>
    <name>DlgSpace</name>
    <message>
        <source>Space</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Char Space:</source>
        <translation>Karakter Aralığı:</translation>
    </message>
    <message>
        <source>Line Space:</source>
        <translation>Satır Aralığı:</translation>
    </message>
</context>
<context>
    <name>DlgWifi</name>
    <message>
        <source>AP Mode</source>
        <translation>AP Modu</translation>
    </message>
    <message>
        <source>LAN Mode</source>
        <translation>LAN Modu</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Uzak</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>WiFi Adı:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>Yönlendirici SSID:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>Yönlendirici Şifresi:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>Metin Kodlaması:</translation>
    </message>
    <message>
        <source>Connect To:</source>
        <translation>Bağlan:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Cihaz Kimliği:</translation>
    </message>
</context>
<context>
    <name>EditClockDlg</name>
    <message>
        <source>Hour Dot:</source>
        <translation>Saat Noktası:</translation>
    </message>
    <message>
        <source>Minute Dot:</source>
        <translation>Dakika Noktası:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Akrep:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Yelkovan:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Saniye:</translation>
    </message>
    <message>
        <source>Round|Rect</source>
        <translation>Yuvarlak|Dikdörtgen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Rakam</translation>
    </message>
</context>
<context>
    <name>EditClockLagDlg</name>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Ambl light:</source>
        <translation>Ortam ışığı:</translation>
    </message>
</context>
<context>
    <name>EditClockTextDlg</name>
    <message>
        <source>Site:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Sabit metin</translation>
    </message>
</context>
<context>
    <name>EditHelper</name>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı Çizili</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Sola Hizala</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Sağa Hizala</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Üste Hizala</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alta Hizala</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Select Text</source>
        <translation>Metin Seç</translation>
    </message>
    <message>
        <source>Line &amp; Char Spaceing</source>
        <translation>Satır ve Karakter Aralığı</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>Metni seçili renkle çiz</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>Ek Efekt</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>Kenar Yumuşatma</translation>
    </message>
</context>
<context>
    <name>EditTableDlg</name>
    <message>
        <source>Font</source>
        <translation>Yazı Tipi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Metin Rengi</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Izgara Rengi</translation>
    </message>
</context>
<context>
    <name>EditTimeDlg</name>
    <message>
        <source>Multi-line</source>
        <translation>Çok satırlı</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Tek satır</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Sıra:</translation>
    </message>
    <message>
        <source>Date/Week/Time|Date/Time/Week</source>
        <translation>Tarih/Gün/Saat|Tarih/Saat/Gün</translation>
    </message>
</context>
<context>
    <name>EditVideoDlg</name>
    <message>
        <source>Select Video</source>
        <translation>Video Seç</translation>
    </message>
</context>
<context>
    <name>ExEffect</name>
    <message>
        <source>Ambl light</source>
        <translation>Ortam ışığı</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>Ek Efekt</translation>
    </message>
    <message>
        <source>Text Strokes</source>
        <translation>Metin Konturu</translation>
    </message>
</context>
<context>
    <name>FrmDebug</name>
    <message>
        <source>Debug</source>
        <translation>Hata Ayıklama</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Open file failed.</source>
        <translation>Dosya açılamadı.</translation>
    </message>
    <message>
        <source>timed out.</source>
        <translation>zaman aşımı.</translation>
    </message>
</context>
<context>
    <name>HttpTransfer</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Sunucu %1 durumuyla yanıt verdi.</translation>
    </message>
    <message>
        <source>No web service is set up.</source>
        <translation>Bir web hizmeti ayarlanmamış.</translation>
    </message>
</context>
<context>
    <name>Libstr</name>
    <message>
        <source>Incorrect password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bekleniyor</translation>
    </message>
    <message>
        <source>Update Finish</source>
        <translation>Güncelleme Tamamlandı</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Bitiriliyor...</translation>
    </message>
    <message>
        <source>Processing: %1%...</source>
        <translation>İşleniyor: %%1...</translation>
    </message>
    <message>
        <source>The upgrade file does not match, or the file is corrupted. Please download the correct file.</source>
        <translation>Güncelleme dosyası uyuşmuyor veya bozuk. Lütfen doğru dosyayı indirin.</translation>
    </message>
    <message>
        <source>Error on start command: %1</source>
        <translation>Başlatma komutunda hata: %1</translation>
    </message>
    <message>
        <source>Error on finish command:%1</source>
        <translation>Bitirme komutunda hata: %1</translation>
    </message>
    <message>
        <source>Reading back...</source>
        <translation>Geri okunuyor...</translation>
    </message>
    <message>
        <source>Finish reading back</source>
        <translation>Geri okuma tamamlandı</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>No Controller be found.</source>
        <translation>Kontrol kartı bulunamadı.</translation>
    </message>
    <message>
        <source>Found %1 %2 at %3</source>
        <translation>%3 adresinde %1 %2 bulundu</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Derleniyor...</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Cihaz kilitli</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 yazılıyor...</translation>
    </message>
    <message>
        <source>Finish writing</source>
        <translation>Yazma tamamlandı</translation>
    </message>
    <message>
        <source>Send finished</source>
        <translation>Gönderim tamamlandı</translation>
    </message>
    <message>
        <source>Write data error</source>
        <translation>Veri yazma hatası</translation>
    </message>
    <message>
        <source>Send data error</source>
        <translation>Veri gönderme hatası</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>%1 gönderiliyor...</translation>
    </message>
    <message>
        <source>Current software version is lower, please update</source>
        <translation>Yazılım sürümü eski, lütfen güncelleyin</translation>
    </message>
    <message>
        <source>Zone is overlap in: %1, do you want to edit it ?</source>
        <translation>Şurada bölgeler çakışıyor: %1, düzenlemek ister misiniz?</translation>
    </message>
    <message>
        <source>Compile data error</source>
        <translation>Veri derleme hatası</translation>
    </message>
    <message>
        <source>Send data error:%1. Try again ?</source>
        <translation>Veri gönderme hatası: %1. Tekrar denensin mi?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Send timeout</source>
        <translation>Gönderme zaman aşımı</translation>
    </message>
    <message>
        <source>Recieve timeout</source>
        <translation>Alma zaman aşımı</translation>
    </message>
    <message>
        <source>Socket is invalid</source>
        <translation>Soket geçersiz</translation>
    </message>
    <message>
        <source>Network send error</source>
        <translation>Ağ gönderme hatası</translation>
    </message>
    <message>
        <source>Netword recieve error</source>
        <translation>Ağ alma hatası</translation>
    </message>
    <message>
        <source>Serial is invalid</source>
        <translation>Seri port geçersiz</translation>
    </message>
    <message>
        <source>Serial send error</source>
        <translation>Seri gönderme hatası</translation>
    </message>
    <message>
        <source>Serial recieve error</source>
        <translation>Seri alma hatası</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>Dosya açma hatası</translation>
    </message>
    <message>
        <source>Write file error</source>
        <translation>Dosya yazma hatası</translation>
    </message>
    <message>
        <source>Screen is not selected</source>
        <translation>Ekran seçilmedi</translation>
    </message>
    <message>
        <source>Screen is not sendable</source>
        <translation>Ekrana gönderilemez</translation>
    </message>
    <message>
        <source>Screen is disconnected</source>
        <translation>Ekran bağlı değil</translation>
    </message>
    <message>
        <source>Draw content error</source>
        <translation>İçerik çizme hatası</translation>
    </message>
    <message>
        <source>No data can be sent</source>
        <translation>Gönderilecek veri yok</translation>
    </message>
    <message>
        <source>Wnds are overlapped</source>
        <translation>Pencereler çakışıyor</translation>
    </message>
    <message>
        <source>Current WIFI password is too simple, modify now?</source>
        <translation>Mevcut WiFi şifresi çok basit, şimdi değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>İletişim hatası</translation>
    </message>
    <message>
        <source>Checksum error</source>
        <translation>Sağlama toplamı hatası</translation>
    </message>
    <message>
        <source>Unknow command</source>
        <translation>Bilinmeyen komut</translation>
    </message>
    <message>
        <source>Unsupported command</source>
        <translation>Desteklenmeyen komut</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>Parametre hatası</translation>
    </message>
    <message>
        <source>Bad data</source>
        <translation>Bozuk veri</translation>
    </message>
    <message>
        <source>Command failed</source>
        <translation>Komut başarısız</translation>
    </message>
    <message>
        <source>Too large the Width</source>
        <translation>Genişlik çok büyük</translation>
    </message>
    <message>
        <source>Too large the Height</source>
        <translation>Yükseklik çok büyük</translation>
    </message>
    <message>
        <source>Too large width or height</source>
        <translation>Genişlik veya yükseklik çok büyük</translation>
    </message>
    <message>
        <source>Low power, Please restart the Panel</source>
        <translation>Güç düşük, lütfen paneli yeniden başlatın</translation>
    </message>
    <message>
        <source>Too many Messages</source>
        <translation>Çok fazla mesaj</translation>
    </message>
    <message>
        <source>Too many the Programs</source>
        <translation>Çok fazla program</translation>
    </message>
    <message>
        <source>Control parameters have been locked, can&apos;t modify</source>
        <translation>Kontrol parametreleri kilitli, değiştirilemez</translation>
    </message>
    <message>
        <source>Upgrade file version is too low or error</source>
        <translation>Güncelleme dosyasının sürümü çok eski veya hatalı</translation>
    </message>
    <message>
        <source>Network busy</source>
        <translation>Ağ meşgul</translation>
    </message>
    <message>
        <source>No data to read back</source>
        <translation>Geri okunacak veri yok</translation>
    </message>
    <message>
        <source>Device password is not provided or does not match when sending programs</source>
        <translation>Program gönderilirken cihaz şifresi verilmedi veya eşleşmiyor</translation>
    </message>
    <message>
        <source>Can&apos;t recognize id when setting data</source>
        <translation>Veri ayarlanırken kimlik tanınamadı</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animasyon</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Geri Sayım</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Kronometre</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Sayaç</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>RAM Alanı</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Albüm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Cust</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>Eat left|Eat right|Butterfly left|Butterfly right|Wave|Word Rotate|Word Scale|Fly to Left|Fly to Right|Move Left|Roll to Left|Roll to Right|Swing|Sector|Word by word rolling</source>
        <translation>Sola yut|Sağa yut|Sola kelebek|Sağa kelebek|Dalga|Harf döndürme|Harf ölçekleme|Sola uç|Sağa uç|Sola kay|Sola yuvarla|Sağa yuvarla|Salınım|Yelpaze|Harf harf kaydırma</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Hava Durumu</translation>
    </message>
    <message>
        <source>--Countdown Error--</source>
        <translation>--Geri Sayım Hatası--</translation>
    </message>
    <message>
        <source>Tem</source>
        <translation>Sıc</translation>
    </message>
    <message>
        <source>Hum</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>No AP found</source>
        <translation>AP bulunamadı</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Failed to connect to AP</source>
        <translation>AP&apos;ye bağlanılamadı</translation>
    </message>
    <message>
        <source>Domain name resolution error</source>
        <translation>Alan adı çözümleme hatası</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Sunucuya bağlanıyor...</translation>
    </message>
    <message>
        <source>Network anomaly</source>
        <translation>Ağ sorunu</translation>
    </message>
    <message>
        <source>Iinsufficient memory</source>
        <translation>Yetersiz bellek</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>The file holds no pictures.</source>
        <translation>Dosya hiç görüntü içermiyor.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Dosya %1 MiB boyutundan büyük.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Dosya mevcut değil.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>The file is damaged or in a format that cannot be read.</source>
        <translation>Dosya bozuk veya okunamayan bir biçimde.</translation>
    </message>
    <message>
        <source>The disk is full: the export needs %1 and the disk has %2 for it.</source>
        <translation>Disk dolu: dışa aktarma %1 gerektiriyor, diskte bunun için %2 var.</translation>
    </message>
    <message>
        <source>The sign shows only the first %1 s of this video.</source>
        <translation>Ekran bu videonun yalnızca ilk %1 saniyesini gösterir.</translation>
    </message>
    <message>
        <source>The earlier export had been removed to make room for this one: the disk now holds no export.</source>
        <translation>Önceki dışa aktarma, buna yer açmak için silinmişti: diskte artık hiçbir dışa aktarma yok.</translation>
    </message>
    <message>
        <source>The disk holds a file named %1 where the export goes: it is left as it is, and the export cannot be written there.</source>
        <translation>Diskte, dışa aktarmanın gideceği yerde %1 adlı bir dosya var: dosyaya dokunulmadı ve dışa aktarma oraya yazılamaz.</translation>
    </message>
</context>
<context>
    <name>MobileFontDown</name>
    <message>
        <source>Get font list...</source>
        <translation>Yazı tipi listesi alınıyor...</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Yazı Tipi Adı</translation>
    </message>
    <message>
        <source>Get font list failed:</source>
        <translation>Yazı tipi listesi alınamadı:</translation>
    </message>
    <message>
        <source>Get font failed:</source>
        <translation>Yazı tipi alınamadı:</translation>
    </message>
    <message>
        <source>The list is not a font list.</source>
        <translation>Liste bir yazı tipi listesi değil.</translation>
    </message>
    <message>
        <source>The file is not a font.</source>
        <translation>Dosya bir yazı tipi değil.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirildi</translation>
    </message>
    <message>
        <source>%1 Fonts, %2 Downloaded.</source>
        <translation>%1 yazı tipi, %2 indirildi.</translation>
    </message>
</context>
<context>
    <name>MobileIpSetup</name>
    <message>
        <source>Remote IP:</source>
        <translation>Uzak IP:</translation>
    </message>
</context>
<context>
    <name>MobileMain</name>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
</context>
<context>
    <name>MobileMultiAreaPage</name>
    <message>
        <source>Can&apos;t remove last Program.</source>
        <translation>Son program kaldırılamaz.</translation>
    </message>
</context>
<context>
    <name>MobileRmPanelSetup</name>
    <message>
        <source>ModuleWrap:</source>
        <translation>Modül Katlama:</translation>
    </message>
    <message>
        <source>Scan Mode:</source>
        <translation>Tarama Modu:</translation>
    </message>
    <message>
        <source>Scan Optimize:</source>
        <translation>Tarama Optimizasyonu:</translation>
    </message>
</context>
<context>
    <name>MobileToolBox</name>
    <message>
        <source>WiFi Setup</source>
        <translation>WiFi Ayarı</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Ekranı Temizle</translation>
    </message>
</context>
<context>
    <name>PlayMode</name>
    <message>
        <source>Play mode:</source>
        <translation>Oynatma modu:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>QZ-KEL/DOV</source>
        <translation>QZ-KEL/DOV</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
</context>
<context>
    <name>ProgBorder</name>
    <message>
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>Random|Move as clockwise|Move as anticlockwise|White-black flash|Reverse Flash|Run as clockwise|Run as anticlockwise</source>
        <translation>Rastgele|Saat yönünde kay|Saat yönü tersine kay|Siyah-beyaz yanıp sönme|Ters yanıp sönme|Saat yönünde akış|Saat yönü tersine akış</translation>
    </message>
</context>
<context>
    <name>ProgDateTimeRange</name>
    <message>
        <source>Date range</source>
        <translation>Tarih aralığı</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zamanlı</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Program With Animate</source>
        <translation>Animasyonlu Program</translation>
    </message>
    <message>
        <source>Program With Text</source>
        <translation>Metinli Program</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Tarih ve Saat</translation>
    </message>
</context>
<context>
    <name>str</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Scan QR Code to share soft.</source>
        <translation>Yazılımı paylaşmak için QR kodunu tarayın.</translation>
    </message>
    <message>
        <source>Get New Version</source>
        <translation>Yeni Sürümü Al</translation>
    </message>
    <message>
        <source>Temporary file %1</source>
        <translation>Geçici dosya %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Hata Bildirimi</translation>
    </message>
    <message>
        <source>Enter your comments &amp; suggestions here, help us improve products.</source>
        <translation>Ürünlerimizi geliştirmemize yardımcı olmak için yorum ve önerilerinizi buraya yazın.</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>E-posta adresiniz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Lütfen yeni bir şifre girin</translation>
    </message>
    <message>
        <source>Please confirm the new password</source>
        <translation>Lütfen yeni şifreyi onaylayın</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Lütfen şifrenizi girin</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Modify password</source>
        <translation>Şifreyi değiştir</translation>
    </message>
    <message>
        <source>Please enter the old password</source>
        <translation>Lütfen eski şifreyi girin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The password file cannot be read.</source>
        <translation>Şifre dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>Inconsistent password input</source>
        <translation>Girilen şifreler aynı değil</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Şifre kaydedilemedi.</translation>
    </message>
    <message>
        <source>Start To</source>
        <translation>Açılışta</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Quick Text</source>
        <translation>Hızlı Metin</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zaman aşımı</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı Tipi</translation>
    </message>
    <message>
        <source>Time-like Page Default Hold</source>
        <translation>Zaman Sayfalarında Varsayılan Bekleme</translation>
    </message>
    <message>
        <source>Trim The Ending Space</source>
        <translation>Sondaki Boşlukları Kırp</translation>
    </message>
    <message>
        <source>Limit Video Size</source>
        <translation>Video Boyutunu Sınırla</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Yazılım Güncelleme</translation>
    </message>
    <message>
        <source>Smart Network</source>
        <translation>Akıllı Ağ</translation>
    </message>
    <message>
        <source>None|Auto|Force</source>
        <translation>Yok|Otomatik|Zorla</translation>
    </message>
    <message>
        <source>Weekly|Monthly|Never</source>
        <translation>Haftalık|Aylık|Asla</translation>
    </message>
    <message>
        <source>Disable|Smart|Always enable</source>
        <translation>Devre dışı|Akıllı|Her zaman etkin</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Current version is the latest.</source>
        <translation>Mevcut sürüm en güncel sürümdür.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Bekleme</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka Plan</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Rastgele</translation>
    </message>
    <message>
        <source>border</source>
        <translation>kenarlık</translation>
    </message>
    <message>
        <source>Time lags</source>
        <translation>Saat farkı</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef Zaman</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animasyon Hızı</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Dolgu rengi</translation>
    </message>
    <message>
        <source>Remove color</source>
        <translation>Rengi kaldır</translation>
    </message>
    <message>
        <source>Pixel limit</source>
        <translation>Piksel sınırı</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Başlangıç Değeri</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatife izin ver</translation>
    </message>
    <message>
        <source>Min-width</source>
        <translation>En az genişlik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Initial Time</source>
        <translation>Başlangıç Süresi</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı Çizili</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Sola Hizala</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Sağa Hizala</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Üste Hizala</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Alta Hizala</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Satır Ekle</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Satırı Sil</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Sütun Ekle</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Sütunu Sil</translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation>Hücreleri Birleştir</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>确定删除第%1-%2行吗？</source>
        <translation>%1-%2 arasındaki satırlar silinsin mi?</translation>
    </message>
    <message>
        <source>确定删除第%1-%2列吗？</source>
        <translation>%1-%2 arasındaki sütunlar silinsin mi?</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Dosyaya kaydet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1. Please try another place.</source>
        <translation>Tablo %1 konumuna kaydedilemiyor. Lütfen başka bir yer deneyin.</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Dosyadan aç</translation>
    </message>
    <message>
        <source>%1 cannot be read as a workbook. The table stays as it is.</source>
        <translation>%1 çalışma kitabı olarak okunamıyor. Tablo olduğu gibi kalıyor.</translation>
    </message>
    <message>
        <source>A-temperature only|B-Temper &amp; Humidity</source>
        <translation>A-Yalnızca sıcaklık|B-Sıcaklık ve Nem</translation>
    </message>
    <message>
        <source>Senser</source>
        <translation>Sensör Türü</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Çok satırlı</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Tek satır</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Humi</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Temp Unit</source>
        <translation>Sıcaklık Birimi</translation>
    </message>
    <message>
        <source>Keep width align</source>
        <translation>İki basamağa hizala</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source> is not a supported format</source>
        <translation> desteklenen bir biçim değil</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Clear Panel</source>
        <translation>Paneli Temizle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Tiny|Little|Small|Medium|Large</source>
        <translation>Çok küçük|Daha küçük|Küçük|Orta|Büyük</translation>
    </message>
    <message>
        <source>Count down|Timer</source>
        <translation>Geri sayım|İleri sayım</translation>
    </message>
    <message>
        <source>Conn</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Port numarası</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Adresi</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Panel ID</source>
        <translation>Panel Kimliği</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Kontrol Kartı</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Full Color(QZ-RZx)|Full Color &amp; Video(QZ-RNx/RYx/RKx/RDx)</source>
        <translation>Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Tam Renk(QZ-RZx)|Tam Renk ve Video(QZ-RNx/RYx/RKx/RDx)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>COM(RS232)</source>
        <translation>COM(RS232)</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM Portu</translation>
    </message>
    <message>
        <source>IP Address bad.</source>
        <translation>IP adresi hatalı.</translation>
    </message>
    <message>
        <source>Device Lock</source>
        <translation>Cihaz Kilidi</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Input password to continue</source>
        <translation>Devam etmek için şifre girin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Donanım Yazılımı Güncelleme</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Güncellemeyi Başlat</translation>
    </message>
    <message>
        <source>Udisk Update</source>
        <translation>USB Bellekle Güncelleme</translation>
    </message>
    <message>
        <source>Tip: Do not turn off the power when upgrading, try to keep the data cable and power cable stable.</source>
        <translation>İpucu: Güncelleme sırasında gücü kapatmayın, veri ve güç kablolarını sabit tutmaya çalışın.</translation>
    </message>
    <message>
        <source>Could not find the file or the file is bad</source>
        <translation>Dosya bulunamadı veya dosya bozuk</translation>
    </message>
    <message>
        <source>Must input a password</source>
        <translation>Şifre girilmesi zorunludur</translation>
    </message>
    <message>
        <source>Local|Remote</source>
        <translation>Yerel|Uzak</translation>
    </message>
    <message>
        <source>Default IP</source>
        <translation>Varsayılan IP</translation>
    </message>
    <message>
        <source>Panel Mac</source>
        <translation>Panel MAC</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>Otomatik IP</translation>
    </message>
    <message>
        <source>Assign IP for PC</source>
        <translation>PC için IP ata</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Çalışma Türü</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>Ağ Türü</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Cihaz Numarası</translation>
    </message>
    <message>
        <source>Cluster via 4G</source>
        <translation>4G ile Küme</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Cihaz Adı</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>Sunucu IP&apos;si veya alan adı</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Sunucu portu</translation>
    </message>
    <message>
        <source>Heartbeat Interval</source>
        <translation>Sinyal Aralığı</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>Yeni Kimlik</translation>
    </message>
    <message>
        <source>Current Panel IP is %1 (Assigned by DHCP)</source>
        <translation>Panelin mevcut IP&apos;si %1 (DHCP ile atandı)</translation>
    </message>
    <message>
        <source>Current baudrate is %1</source>
        <translation>Mevcut baud hızı %1</translation>
    </message>
    <message>
        <source>Please configrue the LAN parameter in web page!</source>
        <translation>Lütfen LAN parametrelerini web sayfasında yapılandırın!</translation>
    </message>
    <message>
        <source>Current Id is %1</source>
        <translation>Mevcut kimlik %1</translation>
    </message>
    <message>
        <source>RGB Order</source>
        <translation>RGB Sırası</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Renk Türü</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Tarama Türü</translation>
    </message>
    <message>
        <source>OE Polar</source>
        <translation>OE Polaritesi</translation>
    </message>
    <message>
        <source>Data Polar</source>
        <translation>Veri Polaritesi</translation>
    </message>
    <message>
        <source>Row Encoder</source>
        <translation>Satır Kod Çözücü</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Ayna</translation>
    </message>
    <message>
        <source>Mirror Spec</source>
        <translation>Ayna Özelliği</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Kullanıcı Verisi</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Karartma</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>DAHA FAZLA</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Tarama Ayarı</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlama</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BD</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Görev döngüsü</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Ekran Ayarı</translation>
    </message>
    <message>
        <source>None(7 colors)|4|8|16|32(32766 colors)|64(262144 colors)|128(2097152 colors)|256(True color)</source>
        <translation>Yok(7 renk)|4|8|16|32(32766 renk)|64(262144 renk)|128(2097152 renk)|256(Gerçek renk)</translation>
    </message>
    <message>
        <source>Equilibrium 1|Equilibrium 2|Image|Eliminate Dark Light</source>
        <translation>Denge 1|Denge 2|Resim|Koyu Açık Çizgiyi Gider</translation>
    </message>
    <message>
        <source>Frequency Priority|Normal|Brightness Priority</source>
        <translation>Frekans Önceliği|Normal|Parlaklık Önceliği</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>En az</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>En çok</translation>
    </message>
    <message>
        <source>Parameters has saved, please update the parameters by U-Disk.</source>
        <translation>Parametreler kaydedildi, lütfen parametreleri USB bellekle güncelleyin.</translation>
    </message>
    <message>
        <source>Total W:%1,Total H:%2</source>
        <translation>Toplam G:%1,Toplam Y:%2</translation>
    </message>
    <message>
        <source>RecvCard Row</source>
        <translation>Alıcı Kart Satırı</translation>
    </message>
    <message>
        <source>RecvCard Col</source>
        <translation>Alıcı Kart Sütunu</translation>
    </message>
    <message>
        <source>RecvCard W</source>
        <translation>Alıcı Kart G</translation>
    </message>
    <message>
        <source>RecvCard H</source>
        <translation>Alıcı Kart Y</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Tümünü Ayarla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Bir Adım Geri</translation>
    </message>
    <message>
        <source>Card:%1
Width:%2
Height:%3</source>
        <translation>Kart:%1
Genişlik:%2
Yükseklik:%3</translation>
    </message>
    <message>
        <source>The number of receive cards currently set does not match the number of detected receive cards, please reset.</source>
        <translation>Şu an ayarlanan alıcı kart sayısı algılanan alıcı kart sayısıyla uyuşmuyor, lütfen yeniden ayarlayın.</translation>
    </message>
    <message>
        <source>Did not complete the receive card connection settings,please finish the settings!</source>
        <translation>Alıcı kart bağlantı ayarları tamamlanmadı, lütfen ayarları bitirin!</translation>
    </message>
    <message>
        <source>Receive card total width and screen width does not match, continue to set?</source>
        <translation>Alıcı kartların toplam genişliği ekran genişliğiyle uyuşmuyor, ayara devam edilsin mi?</translation>
    </message>
    <message>
        <source>Receive card total height and screen height does not match, continue to set?</source>
        <translation>Alıcı kartların toplam yüksekliği ekran yüksekliğiyle uyuşmuyor, ayara devam edilsin mi?</translation>
    </message>
    <message>
        <source>Receive card total width&amp;height and screen width&amp;height does not match, continue to set?</source>
        <translation>Alıcı kartların toplam genişliği ve yüksekliği ekranın genişliği ve yüksekliğiyle uyuşmuyor, ayara devam edilsin mi?</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Non-specific Chip|MBI|PR|SUM</source>
        <translation>Genel Çip|MBI|PR|SUM</translation>
    </message>
    <message>
        <source>Basic Options</source>
        <translation>Temel Seçenekler</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Algılama</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Yenileme Hızı</translation>
    </message>
    <message>
        <source>Refresh Acceleration</source>
        <translation>Yenileme Hızlandırma</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Parlaklık Seviyesi</translation>
    </message>
    <message>
        <source>Priority Mode</source>
        <translation>Öncelik Modu</translation>
    </message>
    <message>
        <source>Hub Type</source>
        <translation>Hub Türü</translation>
    </message>
    <message>
        <source>Light Efficie</source>
        <translation>Işık Verimi</translation>
    </message>
    <message>
        <source>Min OE</source>
        <translation>En Az OE</translation>
    </message>
    <message>
        <source>Drive Type</source>
        <translation>Sürücü Türü</translation>
    </message>
    <message>
        <source>Parameters Info</source>
        <translation>Parametre Bilgisi</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>İpuçları</translation>
    </message>
    <message>
        <source>Send Card Setup</source>
        <translation>Gönderici Kart Ayarı</translation>
    </message>
    <message>
        <source>Receive Card Setup</source>
        <translation>Alıcı Kart Ayarı</translation>
    </message>
    <message>
        <source>Connection Setup</source>
        <translation>Bağlantı Ayarı</translation>
    </message>
    <message>
        <source>Brightness priority|Refresh rate priority|Grayscale priority</source>
        <translation>Parlaklık önceliği|Yenileme hızı önceliği|Gri tonlama önceliği</translation>
    </message>
    <message>
        <source>Low light|Normal|High light</source>
        <translation>Düşük ışık|Normal|Yüksek ışık</translation>
    </message>
    <message>
        <source>Can&apos;t connect to controller.</source>
        <translation>Kontrol kartına bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Effective width or height is too small,please adjust the parameters!</source>
        <translation>Etkin genişlik veya yükseklik çok küçük, lütfen parametreleri ayarlayın!</translation>
    </message>
    <message>
        <source>Min OE is too small,please asjust the parameters!</source>
        <translation>En az OE çok küçük, lütfen parametreleri ayarlayın!</translation>
    </message>
    <message>
        <source>Detecting the recv card, please be patient...</source>
        <translation>Alıcı kart algılanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Detection recv card is completed, a total of %1 cards found:</source>
        <translation>Alıcı kart algılama tamamlandı, toplam %1 kart bulundu:</translation>
    </message>
    <message>
        <source>Number %1 receive card, version number:%2</source>
        <translation>%1 numaralı alıcı kart, sürüm numarası: %2</translation>
    </message>
    <message>
        <source>-|+</source>
        <translation>-|+</translation>
    </message>
    <message>
        <source>R|RG|RGB</source>
        <translation>R|RG|RGB</translation>
    </message>
    <message>
        <source>With 138|None 138</source>
        <translation>138 ile|138 olmadan</translation>
    </message>
    <message>
        <source>Afterglow Polar</source>
        <translation>Art Işıma Polaritesi</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Renk Düzeltme</translation>
    </message>
    <message>
        <source>Red Correction</source>
        <translation>Kırmızı Düzeltme</translation>
    </message>
    <message>
        <source>Green Correction</source>
        <translation>Yeşil Düzeltme</translation>
    </message>
    <message>
        <source>Blue Correction</source>
        <translation>Mavi Düzeltme</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Çıkış Modu</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Faz</translation>
    </message>
    <message>
        <source>Normal output|Two separate output|Four separate output</source>
        <translation>Normal çıkış|İki ayrı çıkış|Dört ayrı çıkış</translation>
    </message>
    <message>
        <source>Warp mode</source>
        <translation>Katlama modu</translation>
    </message>
    <message>
        <source>Warp num</source>
        <translation>Katlama sayısı</translation>
    </message>
    <message>
        <source>Warp bit</source>
        <translation>Katlama biti</translation>
    </message>
    <message>
        <source>Smart Scan...</source>
        <translation>Akıllı Tarama...</translation>
    </message>
    <message>
        <source>Usb Scan Point...</source>
        <translation>USB Nokta Tarama...</translation>
    </message>
    <message>
        <source>The module could not be saved to %1: %2</source>
        <translation>Modül %1 konumuna kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Automatic sync time</source>
        <translation>Saati otomatik eşitle</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zamanlı</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Geri Oku</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Read failed:%1</source>
        <translation>Okuma başarısız: %1</translation>
    </message>
    <message>
        <source>Current brightness is: %1</source>
        <translation>Mevcut parlaklık: %1</translation>
    </message>
    <message>
        <source>Turn On/Off</source>
        <translation>Aç/Kapat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Please input the module information description</source>
        <translation>Lütfen modül bilgisi açıklamasını girin</translation>
    </message>
    <message>
        <source>Set the basic information</source>
        <translation>Temel bilgileri ayarla</translation>
    </message>
    <message>
        <source>Set the data polarity</source>
        <translation>Veri polaritesini ayarla</translation>
    </message>
    <message>
        <source>Set the OE polarity</source>
        <translation>OE polaritesini ayarla</translation>
    </message>
    <message>
        <source>Set the color channel</source>
        <translation>Renk kanalını ayarla</translation>
    </message>
    <message>
        <source>Determine the row height of a group of RGB</source>
        <translation>Bir RGB grubunun satır yüksekliğini belirle</translation>
    </message>
    <message>
        <source>Determine scan type</source>
        <translation>Tarama türünü belirle</translation>
    </message>
    <message>
        <source>Track point</source>
        <translation>Nokta izle</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Show state</source>
        <translation>Durumu göster</translation>
    </message>
    <message>
        <source>A on B off|B on A off</source>
        <translation>A açık B kapalı|B açık A kapalı</translation>
    </message>
    <message>
        <source>B is brighter than A|A is brighter than B|The same brightness</source>
        <translation>B, A&apos;dan parlak|A, B&apos;den parlak|Parlaklık aynı</translation>
    </message>
    <message>
        <source>Non-specific Chip</source>
        <translation>Genel Çip</translation>
    </message>
    <message>
        <source>Module Width</source>
        <translation>Modül Genişliği</translation>
    </message>
    <message>
        <source>Module Height</source>
        <translation>Modül Yüksekliği</translation>
    </message>
    <message>
        <source>Jump: Every</source>
        <translation>Atlama: Her</translation>
    </message>
    <message>
        <source>pixels jump</source>
        <translation>pikselde atla</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>Jump points</source>
        <translation>Atlama noktaları</translation>
    </message>
    <message>
        <source>&gt; 16 Scan</source>
        <translation>&gt; 16 Tarama</translation>
    </message>
    <message>
        <source>Chip Series</source>
        <translation>Çip Serisi</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Çip Türü</translation>
    </message>
    <message>
        <source>E signal|595 chip|5958 chip</source>
        <translation>E sinyali|595 çip|5958 çip</translation>
    </message>
    <message>
        <source>How many rows of light</source>
        <translation>Kaç satır yanıyor</translation>
    </message>
    <message>
        <source>Void Point</source>
        <translation>Boş Nokta</translation>
    </message>
    <message>
        <source>The first point of the line is a mistake.</source>
        <translation>Satırın ilk noktası hatalı.</translation>
    </message>
    <message>
        <source>Track point error, please track point again.</source>
        <translation>Nokta izleme hatası, lütfen noktayı yeniden izleyin.</translation>
    </message>
    <message>
        <source>Automatic switching</source>
        <translation>Otomatik geçiş</translation>
    </message>
    <message>
        <source>Controller&apos;s WiFi</source>
        <translation>Kontrol Kartının WiFi&apos;si</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>AP Modu</translation>
    </message>
    <message>
        <source>LAN Mode</source>
        <translation>LAN Modu</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>WiFi Adı:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>Yönlendirici SSID:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>Yönlendirici Şifresi:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>Metin Kodlaması:</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Şifreyi Hatırla</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Must connected to LED Screen first.</source>
        <translation>Önce LED ekrana bağlanılmalıdır.</translation>
    </message>
    <message>
        <source>Only WiFi controller card can use this function.</source>
        <translation>Bu işlevi yalnızca WiFi kontrol kartı kullanabilir.</translation>
    </message>
    <message>
        <source>This function can only be used when controller is under the AP mode.</source>
        <translation>Bu işlev yalnızca kontrol kartı AP modundayken kullanılabilir.</translation>
    </message>
    <message>
        <source>Password must be 8 characters.</source>
        <translation>Şifre 8 karakter olmalıdır.</translation>
    </message>
    <message>
        <source>New password is too simple(Don&apos;t use numbers only or letters only)</source>
        <translation>Yeni şifre çok basit (yalnızca rakam veya yalnızca harf kullanmayın)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The remembered passwords could not be saved: %1</source>
        <translation>Hatırlanan şifreler kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Connected </source>
        <translation>Bağlı </translation>
    </message>
    <message>
        <source>No u disk or no parameter file in u disk.Would you like to assign it ?</source>
        <translation>USB bellek yok veya USB bellekte parametre dosyası yok. Bir dosya belirtmek ister misiniz?</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>File Bad</source>
        <translation>Dosya Bozuk</translation>
    </message>
    <message>
        <source>Command succeed.</source>
        <translation>Komut başarılı.</translation>
    </message>
    <message>
        <source>WLAN settings</source>
        <translation>WLAN ayarları</translation>
    </message>
    <message>
        <source>
Please select a network which name begin with &quot;QZ-WIFI_xx&quot; in the %1 (Default password:%2).</source>
        <translation>
Lütfen %1 içinde adı &quot;QZ-WIFI_xx&quot; ile başlayan bir ağ seçin (varsayılan şifre: %2).</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pembe</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Yeni </translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Yeni proje</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Save the project with a new name.</source>
        <translation>Projeyi yeni bir adla kaydet.</translation>
    </message>
    <message>
        <source>Export to USB(*.qzu)...</source>
        <translation>USB&apos;ye Aktar(*.qzu)...</translation>
    </message>
    <message>
        <source>Export the project to USB disk</source>
        <translation>Projeyi USB belleğe aktar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>Uygulamadan çıkar.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Add Special Area</source>
        <translation>Özel Alan Ekle</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Connect Panel Manually</source>
        <translation>Panele Elle Bağlan</translation>
    </message>
    <message>
        <source>Panel Setup</source>
        <translation>Panel Ayarı</translation>
    </message>
    <message>
        <source>Advanced Panel Inner Setup</source>
        <translation>Gelişmiş Panel İç Ayarı</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>WiFi Ayarı</translation>
    </message>
    <message>
        <source>Reset panel</source>
        <translation>Paneli sıfırla</translation>
    </message>
    <message>
        <source>Reset panel parameters.</source>
        <translation>Panel parametrelerini sıfırla.</translation>
    </message>
    <message>
        <source>Import paramemter from file</source>
        <translation>Parametreleri dosyadan içe aktar</translation>
    </message>
    <message>
        <source>Import Screen Param From U Disk(*.qzr)...</source>
        <translation>Ekran Parametrelerini USB Bellekten İçe Aktar(*.qzr)...</translation>
    </message>
    <message>
        <source>Read back program</source>
        <translation>Programı geri oku</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Kullanım Kılavuzu</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened. The project on screen stays as it is.</source>
        <translation>%1 projesi açılamıyor. Ekrandaki proje olduğu gibi kalıyor.</translation>
    </message>
    <message>
        <source>The project cannot be saved to %1. Nothing has changed; please try another place.</source>
        <translation>Proje %1 konumuna kaydedilemiyor. Hiçbir şey değişmedi; lütfen başka bir yer deneyin.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 üzerindeki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Panel propertites</source>
        <translation>Panel özellikleri</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Color border</source>
        <translation>Renkli kenarlık</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete the current object.</source>
        <translation>Geçerli nesneyi sil.</translation>
    </message>
    <message>
        <source>Insert </source>
        <translation>Araya ekle: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Seçimi Kaldır</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>KLASÖR</translation>
    </message>
    <message>
        <source>Automatic pop-up U disk</source>
        <translation>USB belleği otomatik aç</translation>
    </message>
    <message>
        <source>Import type</source>
        <translation>İçe aktarma türü</translation>
    </message>
    <message>
        <source>U disk updates program|U disk plays program</source>
        <translation>USB bellek programı günceller|USB bellek programı oynatır</translation>
    </message>
    <message>
        <source>Sync time, adjust</source>
        <translation>Saati eşitle, ayarla</translation>
    </message>
    <message>
        <source>Include Wi-Fi parameters</source>
        <translation>Wi-Fi parametrelerini dahil et</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Parlaklığı Ayarla</translation>
    </message>
    <message>
        <source>Timing On/Off</source>
        <translation>Zamanlı Aç/Kapat</translation>
    </message>
    <message>
        <source>No change|Use timing sleep|Cancel timing sleep</source>
        <translation>Değişiklik yok|Zamanlı uykuyu kullan|Zamanlı uykuyu iptal et</translation>
    </message>
    <message>
        <source>Include panel parameters</source>
        <translation>Panel parametrelerini dahil et</translation>
    </message>
    <message>
        <source>Include module information</source>
        <translation>Modül bilgisini dahil et</translation>
    </message>
    <message>
        <source>Prompt characters</source>
        <translation>Uyarı karakterleri</translation>
    </message>
    <message>
        <source>Detected USB Disk.</source>
        <translation>USB bellek algılandı.</translation>
    </message>
    <message>
        <source>No USB disk be found.</source>
        <translation>USB bellek bulunamadı.</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>WiFi&apos;yi Sıfırla</translation>
    </message>
    <message>
        <source>The name and the password cannot contain &quot;&amp;&quot;.</source>
        <translation>Ad ve şifre &quot;&amp;&quot; içeremez.</translation>
    </message>
    <message>
        <source>(Just for U-disk control card)</source>
        <translation>(Yalnızca USB bellekli kontrol kartı için)</translation>
    </message>
    <message>
        <source>Detected U-disk insert.</source>
        <translation>USB bellek takıldığı algılandı.</translation>
    </message>
    <message>
        <source>Edit too many programs，exceed memory or U disk modified Logo data exceed limitaion aear.</source>
        <translation>Çok fazla program düzenlendi, bellek aşıldı veya USB bellekle değiştirilen Logo verisi sınır alanını aştı.</translation>
    </message>
    <message>
        <source>Reading the U-disk data.The percentage is reading schedule.</source>
        <translation>USB bellek verisi okunuyor. Yüzde, okuma ilerlemesini gösterir.</translation>
    </message>
    <message>
        <source>The screen is locked, can not be modified</source>
        <translation>Ekran kilitli, değiştirilemez</translation>
    </message>
    <message>
        <source>Control card is saving the screen parameter to U-disk,so that computer can read back the screen parameter from the U-disk.</source>
        <translation>Kontrol kartı, bilgisayarın ekran parametrelerini USB bellekten geri okuyabilmesi için parametreleri USB belleğe kaydediyor.</translation>
    </message>
    <message>
        <source>Control card have not read (copy) content from U-disk,or some documents missing.</source>
        <translation>Kontrol kartı USB bellekten içerik okumadı (kopyalamadı) veya bazı belgeler eksik.</translation>
    </message>
    <message>
        <source>Program copy done,please pull out the U-disk.</source>
        <translation>Program kopyalama tamamlandı, lütfen USB belleği çıkarın.</translation>
    </message>
    <message>
        <source>The control card read content from U-disk failed, please retry or replace another U-disk.</source>
        <translation>Kontrol kartı USB bellekten içerik okuyamadı, lütfen tekrar deneyin veya başka bir USB bellek takın.</translation>
    </message>
    <message>
        <source>U disk contains the upgrade data, control card ready to upgrade, do not power off or pull out the U disk.</source>
        <translation>USB bellekte güncelleme verisi var, kontrol kartı güncellemeye hazır; gücü kapatmayın ve USB belleği çıkarmayın.</translation>
    </message>
    <message>
        <source>The U-disk is special,control card cannot read.</source>
        <translation>Bu USB bellek özel, kontrol kartı okuyamıyor.</translation>
    </message>
    <message>
        <source>U disk data already be damaged.</source>
        <translation>USB bellek verisi zaten bozulmuş.</translation>
    </message>
    <message>
        <source>Unable to open the file allocation table.</source>
        <translation>Dosya ayırma tablosu açılamıyor.</translation>
    </message>
    <message>
        <source>Instruction is not recognized.</source>
        <translation>Komut tanınmadı.</translation>
    </message>
    <message>
        <source>Programs in u-disk are not suitable for the current control card.</source>
        <translation>USB bellekteki programlar bu kontrol kartına uygun değil.</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,choose wrong card serial or software version is not compatibel with fireware version.</source>
        <translation>USB bellekle parametre değiştirilirken yanlış kart serisi seçildi veya yazılım sürümü donanım yazılımı sürümüyle uyumlu değil.</translation>
    </message>
    <message>
        <source>Programs width in u-disk does not match the actual screen width.</source>
        <translation>USB bellekteki programın genişliği gerçek ekran genişliğiyle uyuşmuyor.</translation>
    </message>
    <message>
        <source>When using the U-disk to modify the screen parameter,screen parameter setting wrong(data disorder).</source>
        <translation>USB bellekle ekran parametreleri değiştirilirken ekran parametresi ayarı hatalı (veri karışık).</translation>
    </message>
    <message>
        <source>Programs height in u disk does not match the actual screen height.</source>
        <translation>USB bellekteki programın yüksekliği gerçek ekran yüksekliğiyle uyuşmuyor.</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Choose wrong control card mode when use U disk to import programs.</source>
        <translation>USB bellekle program içe aktarılırken yanlış kontrol kartı modu seçildi.</translation>
    </message>
    <message>
        <source>When use U disk to modify screen parameters, Screen width overstep.</source>
        <translation>USB bellekle ekran parametreleri değiştirilirken ekran genişliği sınırı aştı.</translation>
    </message>
    <message>
        <source>Fireware version of control card is not correct when use U disk to upgrade fireware version of control card.</source>
        <translation>USB bellekle kontrol kartının donanım yazılımı güncellenirken kartın donanım yazılımı sürümü doğru değil.</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters, Screen height overstep.</source>
        <translation>USB bellekle parametreler değiştirilirken ekran yüksekliği sınırı aştı.</translation>
    </message>
    <message>
        <source>Upgraded datas already be damaged when use U disk to upgrade fireware.</source>
        <translation>USB bellekle donanım yazılımı güncellenirken güncelleme verisi zaten bozulmuştu.</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,Total pixel beyond the range.</source>
        <translation>USB bellekle parametreler değiştirilirken toplam piksel sınırı aştı.</translation>
    </message>
    <message>
        <source>Control card is set “automatically obtain IP”, when boot will appear this prompt, means the control card is trying to get IP.(lan-port control card default IP is：192.168.1.252)</source>
        <translation>Kontrol kartı “IP&apos;yi otomatik al” olarak ayarlı; açılışta bu uyarı görünür, kartın IP almaya çalıştığı anlamına gelir. (LAN portlu kontrol kartının varsayılan IP&apos;si: 192.168.1.252)</translation>
    </message>
    <message>
        <source>The fifth generation U-disk control card uses the sixth generation software.</source>
        <translation>Beşinci nesil USB bellekli kontrol kartı altıncı nesil yazılımı kullanıyor.</translation>
    </message>
    <message>
        <source>The control card had set the timer switch,and arrived off time.</source>
        <translation>Kontrol kartında zamanlı aç/kapat ayarlı ve kapanma zamanı geldi.</translation>
    </message>
    <message>
        <source>Sub-area beyond the range.</source>
        <translation>Alt alan sınırı aşıyor.</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Sync Time</source>
        <translation>Saat Eşitle</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Aç/Kapa</translation>
    </message>
    <message>
        <source>Brig</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Border Image</source>
        <translation>Kenarlık Resmi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>%1 Images.</source>
        <translation>%1 Resim.</translation>
    </message>
    <message>
        <source>Image too large.</source>
        <translation>Resim çok büyük.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Kenarlık</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>Rastgele|Saat yönünde kay|Saat yönü tersine kay|Yanıp sönme|Ters yanıp sönme</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Communication type is not recognized, please upgrade your software.</source>
        <translation>İletişim türü tanınmadı, lütfen yazılımınızı güncelleyin.</translation>
    </message>
    <message>
        <source>Program type is not recognized, please upgrade your software.</source>
        <translation>Program türü tanınmadı, lütfen yazılımınızı güncelleyin.</translation>
    </message>
    <message>
        <source>Command failed: %1</source>
        <translation>Komut başarısız: %1</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Yavaş</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Yazı stili</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>Metni seçili renkle çiz</translation>
    </message>
    <message>
        <source>Create 3D Image</source>
        <translation>3D Resim Oluştur</translation>
    </message>
    <message>
        <source>Vertical Offset</source>
        <translation>Dikey Kaydırma</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Doku</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>High|Medium|Low</source>
        <translation>Yüksek|Orta|Düşük</translation>
    </message>
    <message>
        <source>3D Rotation|Flip Horizontal|Flip Vertical|Flip Incline</source>
        <translation>3D Döndürme|Yatay Çevir|Dikey Çevir|Eğik Çevir</translation>
    </message>
    <message>
        <source>Failed to create a 3D image</source>
        <translation>3D resim oluşturulamadı</translation>
    </message>
    <message>
        <source>Create a 3D image successfully</source>
        <translation>3D resim başarıyla oluşturuldu</translation>
    </message>
    <message>
        <source>please check the network</source>
        <translation>lütfen ağı kontrol edin</translation>
    </message>
    <message>
        <source>The 3D image could not be saved.</source>
        <translation>3D resim kaydedilemedi.</translation>
    </message>
    <message>
        <source>Failed to load resource</source>
        <translation>Kaynak yüklenemedi</translation>
    </message>
    <message>
        <source>Font Download</source>
        <translation>Yazı Tipi İndirme</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Program Edit</source>
        <translation>Program Düzenleme</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>Araç Kutusu</translation>
    </message>
    <message>
        <source>Reading back the program will overwrite the current program content, whether to continue?</source>
        <translation>Programı geri okumak mevcut program içeriğinin üzerine yazacak, devam edilsin mi?</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Özellik</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Seçenek</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>Ek Efekt</translation>
    </message>
    <message>
        <source>Do you want to delete &quot;%1&quot; ?</source>
        <translation>&quot;%1&quot; silinsin mi?</translation>
    </message>
    <message>
        <source>No web browser opened the help page. You can open it by hand: %1</source>
        <translation>Yardım sayfasını hiçbir web tarayıcısı açmadı. Sayfayı kendiniz açabilirsiniz: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>No file manager opened the folder. You can open it by hand: %1</source>
        <translation>Klasörü hiçbir dosya yöneticisi açmadı. Klasörü kendiniz açabilirsiniz: %1</translation>
    </message>
</context>
</TS>
