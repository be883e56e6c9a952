<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AnimateDlg</name>
    <message>
        <source>Type:</source>
        <translation>Jenis:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durasi:</translation>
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
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Muat</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Log保存到文件：</source>
        <translation>Simpan log ke file:</translation>
    </message>
</context>
<context>
    <name>BorderDlg</name>
    <message>
        <source>Edge:</source>
        <translation>Tepi:</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>Acak|Bergerak searah jarum jam|Bergerak berlawanan jarum jam|Berkedip|Kedip terbalik</translation>
    </message>
</context>
<context>
    <name>BottomToolBar</name>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>DecodeHostDlg</name>
    <message>
        <source>解码</source>
        <translation>Dekode</translation>
    </message>
</context>
<context>
    <name>DlgBright</name>
    <message>
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Dipilih</translation>
    </message>
    <message>
        <source>Note: Please be sure that you had connected brightness sensor before you select this.</source>
        <translation>Catatan: Pastikan sensor kecerahan sudah terpasang sebelum memilih ini.</translation>
    </message>
    <message>
        <source>Delicacy:</source>
        <translation>Kepekaan:</translation>
    </message>
</context>
<context>
    <name>DlgImgSel</name>
    <message>
        <source>Local Images</source>
        <translation>Gambar Lokal</translation>
    </message>
    <message>
        <source>Net Images</source>
        <translation>Gambar Daring</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Gaya</translation>
    </message>
    <message>
        <source>%1 resources downloaded.</source>
        <translation>%1 sumber daya telah diunduh.</translation>
    </message>
    <message>
        <source>%1 new resources found</source>
        <translation>%1 sumber daya baru ditemukan</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Klik di sini untuk mengunduh</translation>
    </message>
</context>
<context>
    <name>DlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>Kemajuan</translation>
    </message>
</context>
<context>
    <name>DlgSelect</name>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
</context>
<context>
    <name>DlgSleep</name>
    <message>
        <source>Turn On Immediately</source>
        <translation>Nyalakan Sekarang</translation>
    </message>
    <message>
        <source>Turn Off Immediately</source>
        <translation>Matikan Sekarang</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>Nyala:</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>Mati:</translation>
    </message>
    <message>
        <source>Cancel Timing</source>
        <translation>Batalkan Jadwal</translation>
    </message>
</context>
<context>
    <name>DlgSpace</name>
    <message>
        <source>Space</source>
        <translation>Jarak</translation>
    </message>
    <message>
        <source>Char Space:</source>
        <translation>Jarak Huruf:</translation>
    </message>
    <message>
        <source>Line Space:</source>
        <translation>Jarak Baris:</translation>
    </message>
</context>
<context>
    <name>DlgWifi</name>
    <message>
        <source>AP Mode</source>
        <translation>Mode AP</translation>
    </message>
    <message>
        <source>LAN Mode</source>
        <translation>Mode LAN</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Jarak Jauh</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>Nama WiFi:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>SSID Router:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>Kata Sandi Router:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>Pengodean Teks:</translation>
    </message>
    <message>
        <source>Connect To:</source>
        <translation>Sambungkan Ke:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>ID Perangkat:</translation>
    </message>
</context>
<context>
    <name>EditClockDlg</name>
    <message>
        <source>Hour Dot:</source>
        <translation>Titik Jam:</translation>
    </message>
    <message>
        <source>Minute Dot:</source>
        <translation>Titik Menit:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>Jarum Jam:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>Jarum Menit:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>Jarum Detik:</translation>
    </message>
    <message>
        <source>Round|Rect</source>
        <translation>Bulat|Persegi</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Angka</translation>
    </message>
</context>
<context>
    <name>EditClockLagDlg</name>
    <message>
        <source>Stroke</source>
        <translation>Garis Tepi</translation>
    </message>
    <message>
        <source>Ambl light:</source>
        <translation>Cahaya sekitar:</translation>
    </message>
</context>
<context>
    <name>EditClockTextDlg</name>
    <message>
        <source>Site:</source>
        <translation>Posisi:</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Teks tetap</translation>
    </message>
</context>
<context>
    <name>EditHelper</name>
    <message>
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Miring</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Garis Bawah</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Rata Kiri</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rata Kanan</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Rata Atas</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Rata Bawah</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Select Text</source>
        <translation>Pilih Teks</translation>
    </message>
    <message>
        <source>Line &amp; Char Spaceing</source>
        <translation>Jarak Baris &amp; Huruf</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>Gambar teks dengan warna yang dipilih</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>Efek Tambahan</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>Antialias</translation>
    </message>
</context>
<context>
    <name>EditTableDlg</name>
    <message>
        <source>Font</source>
        <translation>Huruf</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Warna Teks</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Warna Latar</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>Warna Garis Tabel</translation>
    </message>
</context>
<context>
    <name>EditTimeDlg</name>
    <message>
        <source>Multi-line</source>
        <translation>Multibaris</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Satu baris</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Urutan:</translation>
    </message>
    <message>
        <source>Date/Week/Time|Date/Time/Week</source>
        <translation>Tanggal/Hari/Waktu|Tanggal/Waktu/Hari</translation>
    </message>
</context>
<context>
    <name>EditVideoDlg</name>
    <message>
        <source>Select Video</source>
        <translation>Pilih Video</translation>
    </message>
</context>
<context>
    <name>ExEffect</name>
    <message>
        <source>Ambl light</source>
        <translation>Cahaya sekitar</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>Efek Tambahan</translation>
    </message>
    <message>
        <source>Text Strokes</source>
        <translation>Garis Tepi Teks</translation>
    </message>
</context>
<context>
    <name>FrmDebug</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Open file failed.</source>
        <translation>Gagal membuka file.</translation>
    </message>
    <message>
        <source>timed out.</source>
        <translation>waktu habis.</translation>
    </message>
</context>
<context>
    <name>HttpTransfer</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>Server menjawab dengan status %1.</translation>
    </message>
    <message>
        <source>No web service is set up.</source>
        <translation>Layanan web belum diatur.</translation>
    </message>
</context>
<context>
    <name>Libstr</name>
    <message>
        <source>Incorrect password</source>
        <translation>Kata sandi salah</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Menunggu</translation>
    </message>
    <message>
        <source>Update Finish</source>
        <translation>Pembaruan Selesai</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>Menyelesaikan...</translation>
    </message>
    <message>
        <source>Processing: %1%...</source>
        <translation>Memproses: %1%...</translation>
    </message>
    <message>
        <source>The upgrade file does not match, or the file is corrupted. Please download the correct file.</source>
        <translation>File pembaruan tidak cocok atau rusak. Silakan unduh file yang benar.</translation>
    </message>
    <message>
        <source>Error on start command: %1</source>
        <translation>Kesalahan pada perintah mulai: %1</translation>
    </message>
    <message>
        <source>Error on finish command:%1</source>
        <translation>Kesalahan pada perintah selesai: %1</translation>
    </message>
    <message>
        <source>Reading back...</source>
        <translation>Membaca kembali...</translation>
    </message>
    <message>
        <source>Finish reading back</source>
        <translation>Selesai membaca kembali</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Memulai...</translation>
    </message>
    <message>
        <source>No Controller be found.</source>
        <translation>Kartu kontrol tidak ditemukan.</translation>
    </message>
    <message>
        <source>Found %1 %2 at %3</source>
        <translation>Ditemukan %1 %2 di %3</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>Mengompilasi...</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>Perangkat terkunci</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Menulis %1...</translation>
    </message>
    <message>
        <source>Finish writing</source>
        <translation>Selesai menulis</translation>
    </message>
    <message>
        <source>Send finished</source>
        <translation>Pengiriman selesai</translation>
    </message>
    <message>
        <source>Write data error</source>
        <translation>Kesalahan menulis data</translation>
    </message>
    <message>
        <source>Send data error</source>
        <translation>Kesalahan mengirim data</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>Mengirim %1...</translation>
    </message>
    <message>
        <source>Current software version is lower, please update</source>
        <translation>Versi perangkat lunak ini terlalu lama, silakan perbarui</translation>
    </message>
    <message>
        <source>Zone is overlap in: %1, do you want to edit it ?</source>
        <translation>Area tumpang tindih di: %1, ingin menyuntingnya?</translation>
    </message>
    <message>
        <source>Compile data error</source>
        <translation>Kesalahan kompilasi data</translation>
    </message>
    <message>
        <source>Send data error:%1. Try again ?</source>
        <translation>Kesalahan mengirim data: %1. Coba lagi?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Berhasil</translation>
    </message>
    <message>
        <source>Send timeout</source>
        <translation>Waktu kirim habis</translation>
    </message>
    <message>
        <source>Recieve timeout</source>
        <translation>Waktu terima habis</translation>
    </message>
    <message>
        <source>Socket is invalid</source>
        <translation>Soket tidak valid</translation>
    </message>
    <message>
        <source>Network send error</source>
        <translation>Kesalahan kirim jaringan</translation>
    </message>
    <message>
        <source>Netword recieve error</source>
        <translation>Kesalahan terima jaringan</translation>
    </message>
    <message>
        <source>Serial is invalid</source>
        <translation>Port serial tidak valid</translation>
    </message>
    <message>
        <source>Serial send error</source>
        <translation>Kesalahan kirim serial</translation>
    </message>
    <message>
        <source>Serial recieve error</source>
        <translation>Kesalahan terima serial</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>Kesalahan membuka file</translation>
    </message>
    <message>
        <source>Write file error</source>
        <translation>Kesalahan menulis file</translation>
    </message>
    <message>
        <source>Screen is not selected</source>
        <translation>Layar belum dipilih</translation>
    </message>
    <message>
        <source>Screen is not sendable</source>
        <translation>Layar tidak dapat dikirimi</translation>
    </message>
    <message>
        <source>Screen is disconnected</source>
        <translation>Layar tidak tersambung</translation>
    </message>
    <message>
        <source>Draw content error</source>
        <translation>Kesalahan menggambar isi</translation>
    </message>
    <message>
        <source>No data can be sent</source>
        <translation>Tidak ada data yang dapat dikirim</translation>
    </message>
    <message>
        <source>Wnds are overlapped</source>
        <translation>Jendela saling tumpang tindih</translation>
    </message>
    <message>
        <source>Current WIFI password is too simple, modify now?</source>
        <translation>Kata sandi WiFi saat ini terlalu sederhana, ubah sekarang?</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kesalahan komunikasi</translation>
    </message>
    <message>
        <source>Checksum error</source>
        <translation>Kesalahan checksum</translation>
    </message>
    <message>
        <source>Unknow command</source>
        <translation>Perintah tidak dikenal</translation>
    </message>
    <message>
        <source>Unsupported command</source>
        <translation>Perintah tidak didukung</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>Kesalahan parameter</translation>
    </message>
    <message>
        <source>Bad data</source>
        <translation>Data rusak</translation>
    </message>
    <message>
        <source>Command failed</source>
        <translation>Perintah gagal</translation>
    </message>
    <message>
        <source>Too large the Width</source>
        <translation>Lebar terlalu besar</translation>
    </message>
    <message>
        <source>Too large the Height</source>
        <translation>Tinggi terlalu besar</translation>
    </message>
    <message>
        <source>Too large width or height</source>
        <translation>Lebar atau tinggi terlalu besar</translation>
    </message>
    <message>
        <source>Low power, Please restart the Panel</source>
        <translation>Daya lemah, silakan nyalakan ulang layar</translation>
    </message>
    <message>
        <source>Too many Messages</source>
        <translation>Terlalu banyak pesan</translation>
    </message>
    <message>
        <source>Too many the Programs</source>
        <translation>Terlalu banyak program</translation>
    </message>
    <message>
        <source>Control parameters have been locked, can&apos;t modify</source>
        <translation>Parameter kontrol terkunci, tidak dapat diubah</translation>
    </message>
    <message>
        <source>Upgrade file version is too low or error</source>
        <translation>Versi file pembaruan terlalu lama atau salah</translation>
    </message>
    <message>
        <source>Network busy</source>
        <translation>Jaringan sibuk</translation>
    </message>
    <message>
        <source>No data to read back</source>
        <translation>Tidak ada data untuk dibaca kembali</translation>
    </message>
    <message>
        <source>Device password is not provided or does not match when sending programs</source>
        <translation>Kata sandi perangkat tidak diberikan atau tidak cocok saat mengirim program</translation>
    </message>
    <message>
        <source>Can&apos;t recognize id when setting data</source>
        <translation>ID tidak dikenali saat mengatur data</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>Kesalahan tidak dikenal</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>Animasi</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>Suhu</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Hitung Mundur</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Penghitung</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>Area RAM</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Hitam</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Merah</translation>
    </message>
    <message>
        <source>G</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>Kuning</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Sian</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>Putih</translation>
    </message>
    <message>
        <source>Cust</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyek</translation>
    </message>
    <message>
        <source>Eat left|Eat right|Butterfly left|Butterfly right|Wave|Word Rotate|Word Scale|Fly to Left|Fly to Right|Move Left|Roll to Left|Roll to Right|Swing|Sector|Word by word rolling</source>
        <translation>Makan ke kiri|Makan ke kanan|Kupu-kupu ke kiri|Kupu-kupu ke kanan|Gelombang|Putar huruf|Skala huruf|Terbang ke kiri|Terbang ke kanan|Geser ke kiri|Gulung ke kiri|Gulung ke kanan|Ayun|Kipas|Gulir per huruf</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Cuaca</translation>
    </message>
    <message>
        <source>--Countdown Error--</source>
        <translation>--Kesalahan Hitung Mundur--</translation>
    </message>
    <message>
        <source>Tem</source>
        <translation>Suhu</translation>
    </message>
    <message>
        <source>Hum</source>
        <translation>Lembap</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>No AP found</source>
        <translation>AP tidak ditemukan</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambungkan...</translation>
    </message>
    <message>
        <source>Failed to connect to AP</source>
        <translation>Gagal tersambung ke AP</translation>
    </message>
    <message>
        <source>Domain name resolution error</source>
        <translation>Kesalahan resolusi nama domain</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Menyambung ke server...</translation>
    </message>
    <message>
        <source>Network anomaly</source>
        <translation>Jaringan bermasalah</translation>
    </message>
    <message>
        <source>Iinsufficient memory</source>
        <translation>Memori tidak cukup</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>The file holds no pictures.</source>
        <translation>Berkas ini tidak berisi gambar.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Berkas ini lebih besar dari %1 MiB.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Berkas ini tidak ada.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Berkas ini kosong.</translation>
    </message>
    <message>
        <source>The file is damaged or in a format that cannot be read.</source>
        <translation>Berkas ini rusak atau formatnya tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The disk is full: the export needs %1 and the disk has %2 for it.</source>
        <translation>Disk penuh: ekspor memerlukan %1, sedangkan disk hanya punya %2 untuknya.</translation>
    </message>
    <message>
        <source>The sign shows only the first %1 s of this video.</source>
        <translation>Layar hanya menampilkan %1 detik pertama dari video ini.</translation>
    </message>
    <message>
        <source>The earlier export had been removed to make room for this one: the disk now holds no export.</source>
        <translation>Ekspor sebelumnya telah dihapus untuk memberi ruang bagi ekspor ini: disk sekarang tidak berisi ekspor apa pun.</translation>
    </message>
    <message>
        <source>The disk holds a file named %1 where the export goes: it is left as it is, and the export cannot be written there.</source>
        <translation>Disk berisi sebuah file bernama %1 di tempat tujuan ekspor: file itu dibiarkan apa adanya, dan ekspor tidak dapat ditulis di sana.</translation>
    </message>
</context>
<context>
    <name>MobileFontDown</name>
    <message>
        <source>Get font list...</source>
        <translation>Mengambil daftar huruf...</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nama Huruf</translation>
    </message>
    <message>
        <source>Get font list failed:</source>
        <translation>Gagal mengambil daftar huruf:</translation>
    </message>
    <message>
        <source>Get font failed:</source>
        <translation>Gagal mengambil huruf:</translation>
    </message>
    <message>
        <source>The list is not a font list.</source>
        <translation>Daftar ini bukan daftar huruf.</translation>
    </message>
    <message>
        <source>The file is not a font.</source>
        <translation>File ini bukan huruf.</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Terunduh</translation>
    </message>
    <message>
        <source>%1 Fonts, %2 Downloaded.</source>
        <translation>%1 Huruf, %2 Terunduh.</translation>
    </message>
</context>
<context>
    <name>MobileIpSetup</name>
    <message>
        <source>Remote IP:</source>
        <translation>IP Jarak Jauh:</translation>
    </message>
</context>
<context>
    <name>MobileMain</name>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
</context>
<context>
    <name>MobileMultiAreaPage</name>
    <message>
        <source>Can&apos;t remove last Program.</source>
        <translation>Program terakhir tidak dapat dihapus.</translation>
    </message>
</context>
<context>
    <name>MobileRmPanelSetup</name>
    <message>
        <source>ModuleWrap:</source>
        <translation>Lipatan Modul:</translation>
    </message>
    <message>
        <source>Scan Mode:</source>
        <translation>Mode Pindai:</translation>
    </message>
    <message>
        <source>Scan Optimize:</source>
        <translation>Optimasi Pindai:</translation>
    </message>
</context>
<context>
    <name>MobileToolBox</name>
    <message>
        <source>WiFi Setup</source>
        <translation>Pengaturan WiFi</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Bersihkan Layar</translation>
    </message>
</context>
<context>
    <name>PlayMode</name>
    <message>
        <source>Play mode:</source>
        <translation>Mode putar:</translation>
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
        <translation>Waktu:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
</context>
<context>
    <name>ProgBorder</name>
    <message>
        <source>Flat</source>
        <translation>Datar</translation>
    </message>
    <message>
        <source>Random|Move as clockwise|Move as anticlockwise|White-black flash|Reverse Flash|Run as clockwise|Run as anticlockwise</source>
        <translation>Acak|Bergerak searah jarum jam|Bergerak berlawanan jarum jam|Kedip hitam-putih|Kedip terbalik|Berjalan searah jarum jam|Berjalan berlawanan jarum jam</translation>
    </message>
</context>
<context>
    <name>ProgDateTimeRange</name>
    <message>
        <source>Date range</source>
        <translation>Rentang tanggal</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Terjadwal</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Senin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Program With Animate</source>
        <translation>Program dengan Animasi</translation>
    </message>
    <message>
        <source>Program With Text</source>
        <translation>Program dengan Teks</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Tanggal &amp; Waktu</translation>
    </message>
</context>
<context>
    <name>str</name>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Scan QR Code to share soft.</source>
        <translation>Pindai kode QR untuk membagikan perangkat lunak.</translation>
    </message>
    <message>
        <source>Get New Version</source>
        <translation>Dapatkan Versi Baru</translation>
    </message>
    <message>
        <source>Temporary file %1</source>
        <translation>File sementara %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Laporan Masalah</translation>
    </message>
    <message>
        <source>Enter your comments &amp; suggestions here, help us improve products.</source>
        <translation>Tulis komentar &amp; saran Anda di sini untuk membantu kami menyempurnakan produk.</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>Alamat e-mail Anda:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message>
        <source>Please confirm the new password</source>
        <translation>Konfirmasi kata sandi baru</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>Masukkan kata sandi Anda</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>Modify password</source>
        <translation>Ubah kata sandi</translation>
    </message>
    <message>
        <source>Please enter the old password</source>
        <translation>Masukkan kata sandi lama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The password file cannot be read.</source>
        <translation>File kata sandi tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Inconsistent password input</source>
        <translation>Kata sandi yang dimasukkan tidak sama</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Kata sandi tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Start To</source>
        <translation>Tampilan Awal</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Beranda</translation>
    </message>
    <message>
        <source>Quick Text</source>
        <translation>Teks Cepat</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Batas waktu</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Huruf</translation>
    </message>
    <message>
        <source>Time-like Page Default Hold</source>
        <translation>Tahan Bawaan Halaman Waktu</translation>
    </message>
    <message>
        <source>Trim The Ending Space</source>
        <translation>Buang Spasi di Akhir</translation>
    </message>
    <message>
        <source>Limit Video Size</source>
        <translation>Batasi Ukuran Video</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>Smart Network</source>
        <translation>Jaringan Pintar</translation>
    </message>
    <message>
        <source>None|Auto|Force</source>
        <translation>Tidak ada|Otomatis|Paksa</translation>
    </message>
    <message>
        <source>Weekly|Monthly|Never</source>
        <translation>Mingguan|Bulanan|Tidak pernah</translation>
    </message>
    <message>
        <source>Disable|Smart|Always enable</source>
        <translation>Nonaktif|Pintar|Selalu aktif</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Current version is the latest.</source>
        <translation>Versi saat ini sudah yang terbaru.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tahan</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Kecepatan</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Cepat</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Efek</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Acak</translation>
    </message>
    <message>
        <source>border</source>
        <translation>bingkai</translation>
    </message>
    <message>
        <source>Time lags</source>
        <translation>Selisih waktu</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Menit</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Waktu Target</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Kecepatan Animasi</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotasi</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Warna isian</translation>
    </message>
    <message>
        <source>Remove color</source>
        <translation>Hapus warna</translation>
    </message>
    <message>
        <source>Pixel limit</source>
        <translation>Batas piksel</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>Nilai Awal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Izinkan negatif</translation>
    </message>
    <message>
        <source>Min-width</source>
        <translation>Lebar minimum</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nomor</translation>
    </message>
    <message>
        <source>Initial Time</source>
        <translation>Waktu Awal</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>Mulai otomatis</translation>
    </message>
    <message>
        <source> s</source>
        <translation> dtk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Miring</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Garis Bawah</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Rata Kiri</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rata Kanan</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>Rata Atas</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>Rata Bawah</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Tambah Baris</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Hapus Baris</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>Tambah Kolom</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Hapus Kolom</translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation>Gabung Sel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>确定删除第%1-%2行吗？</source>
        <translation>Yakin ingin menghapus baris %1-%2?</translation>
    </message>
    <message>
        <source>确定删除第%1-%2列吗？</source>
        <translation>Yakin ingin menghapus kolom %1-%2?</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Simpan ke file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1. Please try another place.</source>
        <translation>Tabel tidak dapat disimpan ke %1. Silakan coba tempat lain.</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>Buka dari file</translation>
    </message>
    <message>
        <source>%1 cannot be read as a workbook. The table stays as it is.</source>
        <translation>%1 tidak dapat dibaca sebagai buku kerja. Tabel tetap seperti semula.</translation>
    </message>
    <message>
        <source>A-temperature only|B-Temper &amp; Humidity</source>
        <translation>A-Hanya suhu|B-Suhu &amp; Kelembapan</translation>
    </message>
    <message>
        <source>Senser</source>
        <translation>Jenis Sensor</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Multibaris</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Satu baris</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>Suhu</translation>
    </message>
    <message>
        <source>Humi</source>
        <translation>Kelembapan</translation>
    </message>
    <message>
        <source>Temp Unit</source>
        <translation>Satuan Suhu</translation>
    </message>
    <message>
        <source>Keep width align</source>
        <translation>Rata dua digit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hari</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source> is not a supported format</source>
        <translation> bukan format yang didukung</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Langkah</translation>
    </message>
    <message>
        <source>Clear Panel</source>
        <translation>Kosongkan Panel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Atas</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bawah</translation>
    </message>
    <message>
        <source>Tiny|Little|Small|Medium|Large</source>
        <translation>Mungil|Lebih kecil|Kecil|Sedang|Besar</translation>
    </message>
    <message>
        <source>Count down|Timer</source>
        <translation>Hitung mundur|Hitung maju</translation>
    </message>
    <message>
        <source>Conn</source>
        <translation>Koneksi</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port serial</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>Nomor port</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Alamat IP</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Panel ID</source>
        <translation>ID Panel</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Kartu Kontrol</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Lebar</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Full Color(QZ-RZx)|Full Color &amp; Video(QZ-RNx/RYx/RKx/RDx)</source>
        <translation>Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Warna Penuh(QZ-RZx)|Warna Penuh &amp; Video(QZ-RNx/RYx/RKx/RDx)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Atur</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Jaringan</translation>
    </message>
    <message>
        <source>COM(RS232)</source>
        <translation>COM(RS232)</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>IP Address bad.</source>
        <translation>Alamat IP salah.</translation>
    </message>
    <message>
        <source>Device Lock</source>
        <translation>Kunci Perangkat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Input password to continue</source>
        <translation>Masukkan kata sandi untuk melanjutkan</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Pembaruan Firmware</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>Mulai Pembaruan</translation>
    </message>
    <message>
        <source>Udisk Update</source>
        <translation>Pembaruan lewat Flashdisk</translation>
    </message>
    <message>
        <source>Tip: Do not turn off the power when upgrading, try to keep the data cable and power cable stable.</source>
        <translation>Tips: Jangan matikan daya saat pembaruan, usahakan kabel data dan kabel daya tetap stabil.</translation>
    </message>
    <message>
        <source>Could not find the file or the file is bad</source>
        <translation>File tidak ditemukan atau rusak</translation>
    </message>
    <message>
        <source>Must input a password</source>
        <translation>Kata sandi wajib diisi</translation>
    </message>
    <message>
        <source>Local|Remote</source>
        <translation>Lokal|Jarak Jauh</translation>
    </message>
    <message>
        <source>Default IP</source>
        <translation>IP Bawaan</translation>
    </message>
    <message>
        <source>Panel Mac</source>
        <translation>MAC Panel</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>IP Otomatis</translation>
    </message>
    <message>
        <source>Assign IP for PC</source>
        <translation>Berikan IP untuk PC</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Mode Kerja</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>Jenis Jaringan</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Nomor Perangkat</translation>
    </message>
    <message>
        <source>Cluster via 4G</source>
        <translation>Kluster lewat 4G</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nama Perangkat</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>IP atau domain server</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Port server</translation>
    </message>
    <message>
        <source>Heartbeat Interval</source>
        <translation>Interval Heartbeat</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>ID Baru</translation>
    </message>
    <message>
        <source>Current Panel IP is %1 (Assigned by DHCP)</source>
        <translation>IP panel saat ini %1 (diberikan oleh DHCP)</translation>
    </message>
    <message>
        <source>Current baudrate is %1</source>
        <translation>Baudrate saat ini %1</translation>
    </message>
    <message>
        <source>Please configrue the LAN parameter in web page!</source>
        <translation>Silakan atur parameter LAN di halaman web!</translation>
    </message>
    <message>
        <source>Current Id is %1</source>
        <translation>ID saat ini %1</translation>
    </message>
    <message>
        <source>RGB Order</source>
        <translation>Urutan RGB</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>Jenis Warna</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>Jenis Pindai</translation>
    </message>
    <message>
        <source>OE Polar</source>
        <translation>Polaritas OE</translation>
    </message>
    <message>
        <source>Data Polar</source>
        <translation>Polaritas Data</translation>
    </message>
    <message>
        <source>Row Encoder</source>
        <translation>Dekoder Baris</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Cermin</translation>
    </message>
    <message>
        <source>Mirror Spec</source>
        <translation>Spesifikasi Cermin</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Data Pengguna</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekuensi</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Blanking</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>LAINNYA</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Pengaturan Pindai</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala abu-abu</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>Siklus kerja</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>Pengaturan Layar</translation>
    </message>
    <message>
        <source>None(7 colors)|4|8|16|32(32766 colors)|64(262144 colors)|128(2097152 colors)|256(True color)</source>
        <translation>Tidak ada(7 warna)|4|8|16|32(32766 warna)|64(262144 warna)|128(2097152 warna)|256(Warna asli)</translation>
    </message>
    <message>
        <source>Equilibrium 1|Equilibrium 2|Image|Eliminate Dark Light</source>
        <translation>Ekuilibrium 1|Ekuilibrium 2|Gambar|Hilangkan Garis Gelap-Terang</translation>
    </message>
    <message>
        <source>Frequency Priority|Normal|Brightness Priority</source>
        <translation>Prioritas Frekuensi|Normal|Prioritas Kecerahan</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Parameters has saved, please update the parameters by U-Disk.</source>
        <translation>Parameter telah disimpan, silakan perbarui parameter lewat flashdisk.</translation>
    </message>
    <message>
        <source>Total W:%1,Total H:%2</source>
        <translation>Total L:%1,Total T:%2</translation>
    </message>
    <message>
        <source>RecvCard Row</source>
        <translation>Baris Kartu Penerima</translation>
    </message>
    <message>
        <source>RecvCard Col</source>
        <translation>Kolom Kartu Penerima</translation>
    </message>
    <message>
        <source>RecvCard W</source>
        <translation>L Kartu Penerima</translation>
    </message>
    <message>
        <source>RecvCard H</source>
        <translation>T Kartu Penerima</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>Atur Semua</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>Mundur Satu Langkah</translation>
    </message>
    <message>
        <source>Card:%1
Width:%2
Height:%3</source>
        <translation>Kartu:%1
Lebar:%2
Tinggi:%3</translation>
    </message>
    <message>
        <source>The number of receive cards currently set does not match the number of detected receive cards, please reset.</source>
        <translation>Jumlah kartu penerima yang diatur tidak sama dengan jumlah kartu penerima yang terdeteksi, silakan atur ulang.</translation>
    </message>
    <message>
        <source>Did not complete the receive card connection settings,please finish the settings!</source>
        <translation>Pengaturan sambungan kartu penerima belum selesai, silakan selesaikan pengaturannya!</translation>
    </message>
    <message>
        <source>Receive card total width and screen width does not match, continue to set?</source>
        <translation>Total lebar kartu penerima tidak sama dengan lebar layar, lanjutkan pengaturan?</translation>
    </message>
    <message>
        <source>Receive card total height and screen height does not match, continue to set?</source>
        <translation>Total tinggi kartu penerima tidak sama dengan tinggi layar, lanjutkan pengaturan?</translation>
    </message>
    <message>
        <source>Receive card total width&amp;height and screen width&amp;height does not match, continue to set?</source>
        <translation>Total lebar &amp; tinggi kartu penerima tidak sama dengan lebar &amp; tinggi layar, lanjutkan pengaturan?</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Terputus</translation>
    </message>
    <message>
        <source>Non-specific Chip|MBI|PR|SUM</source>
        <translation>Chip Umum|MBI|PR|SUM</translation>
    </message>
    <message>
        <source>Basic Options</source>
        <translation>Opsi Dasar</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Deteksi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Refresh Rate</translation>
    </message>
    <message>
        <source>Refresh Acceleration</source>
        <translation>Akselerasi Refresh</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>Tingkat Kecerahan</translation>
    </message>
    <message>
        <source>Priority Mode</source>
        <translation>Mode Prioritas</translation>
    </message>
    <message>
        <source>Hub Type</source>
        <translation>Jenis Hub</translation>
    </message>
    <message>
        <source>Light Efficie</source>
        <translation>Efisiensi Cahaya</translation>
    </message>
    <message>
        <source>Min OE</source>
        <translation>OE Minimum</translation>
    </message>
    <message>
        <source>Drive Type</source>
        <translation>Jenis Driver</translation>
    </message>
    <message>
        <source>Parameters Info</source>
        <translation>Info Parameter</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Send Card Setup</source>
        <translation>Pengaturan Kartu Pengirim</translation>
    </message>
    <message>
        <source>Receive Card Setup</source>
        <translation>Pengaturan Kartu Penerima</translation>
    </message>
    <message>
        <source>Connection Setup</source>
        <translation>Pengaturan Sambungan</translation>
    </message>
    <message>
        <source>Brightness priority|Refresh rate priority|Grayscale priority</source>
        <translation>Prioritas kecerahan|Prioritas refresh rate|Prioritas skala abu-abu</translation>
    </message>
    <message>
        <source>Low light|Normal|High light</source>
        <translation>Cahaya rendah|Normal|Cahaya tinggi</translation>
    </message>
    <message>
        <source>Can&apos;t connect to controller.</source>
        <translation>Tidak dapat tersambung ke kartu kontrol.</translation>
    </message>
    <message>
        <source>Effective width or height is too small,please adjust the parameters!</source>
        <translation>Lebar atau tinggi efektif terlalu kecil, silakan sesuaikan parameternya!</translation>
    </message>
    <message>
        <source>Min OE is too small,please asjust the parameters!</source>
        <translation>OE minimum terlalu kecil, silakan sesuaikan parameternya!</translation>
    </message>
    <message>
        <source>Detecting the recv card, please be patient...</source>
        <translation>Mendeteksi kartu penerima, mohon tunggu...</translation>
    </message>
    <message>
        <source>Detection recv card is completed, a total of %1 cards found:</source>
        <translation>Deteksi kartu penerima selesai, ditemukan total %1 kartu:</translation>
    </message>
    <message>
        <source>Number %1 receive card, version number:%2</source>
        <translation>Kartu penerima nomor %1, nomor versi: %2</translation>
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
        <translation>Dengan 138|Tanpa 138</translation>
    </message>
    <message>
        <source>Afterglow Polar</source>
        <translation>Polaritas Afterglow</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Koreksi Warna</translation>
    </message>
    <message>
        <source>Red Correction</source>
        <translation>Koreksi Merah</translation>
    </message>
    <message>
        <source>Green Correction</source>
        <translation>Koreksi Hijau</translation>
    </message>
    <message>
        <source>Blue Correction</source>
        <translation>Koreksi Biru</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>Mode Keluaran</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Normal output|Two separate output|Four separate output</source>
        <translation>Keluaran normal|Dua keluaran terpisah|Empat keluaran terpisah</translation>
    </message>
    <message>
        <source>Warp mode</source>
        <translation>Mode lipatan</translation>
    </message>
    <message>
        <source>Warp num</source>
        <translation>Jumlah lipatan</translation>
    </message>
    <message>
        <source>Warp bit</source>
        <translation>Bit lipatan</translation>
    </message>
    <message>
        <source>Smart Scan...</source>
        <translation>Pindai Pintar...</translation>
    </message>
    <message>
        <source>Usb Scan Point...</source>
        <translation>Titik Pindai USB...</translation>
    </message>
    <message>
        <source>The module could not be saved to %1: %2</source>
        <translation>Modul tidak dapat disimpan ke %1: %2</translation>
    </message>
    <message>
        <source>Automatic sync time</source>
        <translation>Sinkronisasi waktu otomatis</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Siaran</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Interval waktu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Terjadwal</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Tingkat</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Baca Kembali</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>Read failed:%1</source>
        <translation>Gagal membaca: %1</translation>
    </message>
    <message>
        <source>Current brightness is: %1</source>
        <translation>Kecerahan saat ini: %1</translation>
    </message>
    <message>
        <source>Turn On/Off</source>
        <translation>Nyala/Mati</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message>
        <source>Please input the module information description</source>
        <translation>Masukkan deskripsi informasi modul</translation>
    </message>
    <message>
        <source>Set the basic information</source>
        <translation>Atur informasi dasar</translation>
    </message>
    <message>
        <source>Set the data polarity</source>
        <translation>Atur polaritas data</translation>
    </message>
    <message>
        <source>Set the OE polarity</source>
        <translation>Atur polaritas OE</translation>
    </message>
    <message>
        <source>Set the color channel</source>
        <translation>Atur kanal warna</translation>
    </message>
    <message>
        <source>Determine the row height of a group of RGB</source>
        <translation>Tentukan tinggi baris satu kelompok RGB</translation>
    </message>
    <message>
        <source>Determine scan type</source>
        <translation>Tentukan jenis pindai</translation>
    </message>
    <message>
        <source>Track point</source>
        <translation>Lacak titik</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Show state</source>
        <translation>Tampilkan keadaan</translation>
    </message>
    <message>
        <source>A on B off|B on A off</source>
        <translation>A nyala B mati|B nyala A mati</translation>
    </message>
    <message>
        <source>B is brighter than A|A is brighter than B|The same brightness</source>
        <translation>B lebih terang dari A|A lebih terang dari B|Kecerahan sama</translation>
    </message>
    <message>
        <source>Non-specific Chip</source>
        <translation>Chip Umum</translation>
    </message>
    <message>
        <source>Module Width</source>
        <translation>Lebar Modul</translation>
    </message>
    <message>
        <source>Module Height</source>
        <translation>Tinggi Modul</translation>
    </message>
    <message>
        <source>Jump: Every</source>
        <translation>Lompat: Setiap</translation>
    </message>
    <message>
        <source>pixels jump</source>
        <translation>piksel lompat</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
    <message>
        <source>Jump points</source>
        <translation>Titik lompat</translation>
    </message>
    <message>
        <source>&gt; 16 Scan</source>
        <translation>&gt; 16 Pindai</translation>
    </message>
    <message>
        <source>Chip Series</source>
        <translation>Seri Chip</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>Tipe Chip</translation>
    </message>
    <message>
        <source>E signal|595 chip|5958 chip</source>
        <translation>Sinyal E|Chip 595|Chip 5958</translation>
    </message>
    <message>
        <source>How many rows of light</source>
        <translation>Berapa baris yang menyala</translation>
    </message>
    <message>
        <source>Void Point</source>
        <translation>Titik Kosong</translation>
    </message>
    <message>
        <source>The first point of the line is a mistake.</source>
        <translation>Titik pertama baris ini salah.</translation>
    </message>
    <message>
        <source>Track point error, please track point again.</source>
        <translation>Kesalahan lacak titik, silakan lacak titik lagi.</translation>
    </message>
    <message>
        <source>Automatic switching</source>
        <translation>Beralih otomatis</translation>
    </message>
    <message>
        <source>Controller&apos;s WiFi</source>
        <translation>WiFi Kartu Kontrol</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>Mode AP</translation>
    </message>
    <message>
        <source>LAN Mode</source>
        <translation>Mode LAN</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>Nama WiFi:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>SSID Router:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>Kata Sandi Router:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>Pengodean Teks:</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Keadaan</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Ingat Kata Sandi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lihat</translation>
    </message>
    <message>
        <source>Must connected to LED Screen first.</source>
        <translation>Harus tersambung ke layar LED terlebih dahulu.</translation>
    </message>
    <message>
        <source>Only WiFi controller card can use this function.</source>
        <translation>Hanya kartu kontrol WiFi yang dapat memakai fungsi ini.</translation>
    </message>
    <message>
        <source>This function can only be used when controller is under the AP mode.</source>
        <translation>Fungsi ini hanya dapat dipakai saat kartu kontrol dalam mode AP.</translation>
    </message>
    <message>
        <source>Password must be 8 characters.</source>
        <translation>Kata sandi harus 8 karakter.</translation>
    </message>
    <message>
        <source>New password is too simple(Don&apos;t use numbers only or letters only)</source>
        <translation>Kata sandi baru terlalu sederhana (jangan hanya angka atau hanya huruf)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>The remembered passwords could not be saved: %1</source>
        <translation>Kata sandi yang diingat tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <source>Connected </source>
        <translation>Tersambung </translation>
    </message>
    <message>
        <source>No u disk or no parameter file in u disk.Would you like to assign it ?</source>
        <translation>Tidak ada flashdisk atau tidak ada file parameter di flashdisk. Ingin menentukannya?</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>File Bad</source>
        <translation>File Rusak</translation>
    </message>
    <message>
        <source>Command succeed.</source>
        <translation>Perintah berhasil.</translation>
    </message>
    <message>
        <source>WLAN settings</source>
        <translation>Pengaturan WLAN</translation>
    </message>
    <message>
        <source>
Please select a network which name begin with &quot;QZ-WIFI_xx&quot; in the %1 (Default password:%2).</source>
        <translation>
Silakan pilih jaringan yang namanya diawali &quot;QZ-WIFI_xx&quot; di %1 (kata sandi bawaan: %2).</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Merah Muda</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Tambah </translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Proyek baru</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Buka proyek</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Simpan proyek</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpan Sebagai</translation>
    </message>
    <message>
        <source>Save the project with a new name.</source>
        <translation>Simpan proyek dengan nama baru.</translation>
    </message>
    <message>
        <source>Export to USB(*.qzu)...</source>
        <translation>Ekspor ke USB(*.qzu)...</translation>
    </message>
    <message>
        <source>Export the project to USB disk</source>
        <translation>Ekspor proyek ke flashdisk</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>Keluar dari aplikasi.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Add Special Area</source>
        <translation>Tambah Area Khusus</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Connect Panel Manually</source>
        <translation>Sambungkan Panel Secara Manual</translation>
    </message>
    <message>
        <source>Panel Setup</source>
        <translation>Pengaturan Panel</translation>
    </message>
    <message>
        <source>Advanced Panel Inner Setup</source>
        <translation>Pengaturan Internal Panel Lanjutan</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>Pengaturan WiFi</translation>
    </message>
    <message>
        <source>Reset panel</source>
        <translation>Atur ulang panel</translation>
    </message>
    <message>
        <source>Reset panel parameters.</source>
        <translation>Atur ulang parameter panel.</translation>
    </message>
    <message>
        <source>Import paramemter from file</source>
        <translation>Impor parameter dari file</translation>
    </message>
    <message>
        <source>Import Screen Param From U Disk(*.qzr)...</source>
        <translation>Impor Parameter Layar dari Flashdisk(*.qzr)...</translation>
    </message>
    <message>
        <source>Read back program</source>
        <translation>Baca kembali program</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Panduan Pengguna</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened. The project on screen stays as it is.</source>
        <translation>Proyek %1 tidak dapat dibuka. Proyek di layar tetap seperti semula.</translation>
    </message>
    <message>
        <source>The project cannot be saved to %1. Nothing has changed; please try another place.</source>
        <translation>Proyek tidak dapat disimpan ke %1. Tidak ada yang berubah; silakan coba tempat lain.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Simpan perubahan pada %1?</translation>
    </message>
    <message>
        <source>Panel propertites</source>
        <translation>Properti panel</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikasi</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Color border</source>
        <translation>Bingkai warna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Delete the current object.</source>
        <translation>Hapus objek ini.</translation>
    </message>
    <message>
        <source>Insert </source>
        <translation>Sisipkan </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Naikkan</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Turunkan</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Batalkan Semua Pilihan</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Automatic pop-up U disk</source>
        <translation>Munculkan flashdisk otomatis</translation>
    </message>
    <message>
        <source>Import type</source>
        <translation>Jenis impor</translation>
    </message>
    <message>
        <source>U disk updates program|U disk plays program</source>
        <translation>Flashdisk memperbarui program|Flashdisk memutar program</translation>
    </message>
    <message>
        <source>Sync time, adjust</source>
        <translation>Sinkronkan waktu, setel</translation>
    </message>
    <message>
        <source>Include Wi-Fi parameters</source>
        <translation>Sertakan parameter Wi-Fi</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Atur Kecerahan</translation>
    </message>
    <message>
        <source>Timing On/Off</source>
        <translation>Jadwal Nyala/Mati</translation>
    </message>
    <message>
        <source>No change|Use timing sleep|Cancel timing sleep</source>
        <translation>Tidak berubah|Pakai jadwal tidur|Batalkan jadwal tidur</translation>
    </message>
    <message>
        <source>Include panel parameters</source>
        <translation>Sertakan parameter panel</translation>
    </message>
    <message>
        <source>Include module information</source>
        <translation>Sertakan informasi modul</translation>
    </message>
    <message>
        <source>Prompt characters</source>
        <translation>Karakter petunjuk</translation>
    </message>
    <message>
        <source>Detected USB Disk.</source>
        <translation>Flashdisk terdeteksi.</translation>
    </message>
    <message>
        <source>No USB disk be found.</source>
        <translation>Flashdisk tidak ditemukan.</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Atur Ulang WiFi</translation>
    </message>
    <message>
        <source>The name and the password cannot contain &quot;&amp;&quot;.</source>
        <translation>Nama dan kata sandi tidak boleh berisi &quot;&amp;&quot;.</translation>
    </message>
    <message>
        <source>(Just for U-disk control card)</source>
        <translation>(Hanya untuk kartu kontrol flashdisk)</translation>
    </message>
    <message>
        <source>Detected U-disk insert.</source>
        <translation>Flashdisk terdeteksi dicolokkan.</translation>
    </message>
    <message>
        <source>Edit too many programs，exceed memory or U disk modified Logo data exceed limitaion aear.</source>
        <translation>Terlalu banyak program disunting, melebihi memori, atau data Logo yang diubah lewat flashdisk melebihi area batas.</translation>
    </message>
    <message>
        <source>Reading the U-disk data.The percentage is reading schedule.</source>
        <translation>Membaca data flashdisk. Persentase menunjukkan kemajuan pembacaan.</translation>
    </message>
    <message>
        <source>The screen is locked, can not be modified</source>
        <translation>Layar terkunci, tidak dapat diubah</translation>
    </message>
    <message>
        <source>Control card is saving the screen parameter to U-disk,so that computer can read back the screen parameter from the U-disk.</source>
        <translation>Kartu kontrol sedang menyimpan parameter layar ke flashdisk agar komputer dapat membacanya kembali dari flashdisk.</translation>
    </message>
    <message>
        <source>Control card have not read (copy) content from U-disk,or some documents missing.</source>
        <translation>Kartu kontrol belum membaca (menyalin) isi dari flashdisk, atau ada dokumen yang hilang.</translation>
    </message>
    <message>
        <source>Program copy done,please pull out the U-disk.</source>
        <translation>Penyalinan program selesai, silakan cabut flashdisk.</translation>
    </message>
    <message>
        <source>The control card read content from U-disk failed, please retry or replace another U-disk.</source>
        <translation>Kartu kontrol gagal membaca isi dari flashdisk, silakan coba lagi atau ganti flashdisk lain.</translation>
    </message>
    <message>
        <source>U disk contains the upgrade data, control card ready to upgrade, do not power off or pull out the U disk.</source>
        <translation>Flashdisk berisi data pembaruan, kartu kontrol siap diperbarui, jangan matikan daya atau mencabut flashdisk.</translation>
    </message>
    <message>
        <source>The U-disk is special,control card cannot read.</source>
        <translation>Flashdisk ini khusus, kartu kontrol tidak dapat membacanya.</translation>
    </message>
    <message>
        <source>U disk data already be damaged.</source>
        <translation>Data flashdisk sudah rusak.</translation>
    </message>
    <message>
        <source>Unable to open the file allocation table.</source>
        <translation>Tabel alokasi file tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>Instruction is not recognized.</source>
        <translation>Instruksi tidak dikenali.</translation>
    </message>
    <message>
        <source>Programs in u-disk are not suitable for the current control card.</source>
        <translation>Program di flashdisk tidak cocok untuk kartu kontrol ini.</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,choose wrong card serial or software version is not compatibel with fireware version.</source>
        <translation>Saat mengubah parameter lewat flashdisk, seri kartu yang dipilih salah atau versi perangkat lunak tidak cocok dengan versi firmware.</translation>
    </message>
    <message>
        <source>Programs width in u-disk does not match the actual screen width.</source>
        <translation>Lebar program di flashdisk tidak sama dengan lebar layar sebenarnya.</translation>
    </message>
    <message>
        <source>When using the U-disk to modify the screen parameter,screen parameter setting wrong(data disorder).</source>
        <translation>Saat mengubah parameter layar lewat flashdisk, pengaturan parameter layar salah (data kacau).</translation>
    </message>
    <message>
        <source>Programs height in u disk does not match the actual screen height.</source>
        <translation>Tinggi program di flashdisk tidak sama dengan tinggi layar sebenarnya.</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>Pembaruan gagal</translation>
    </message>
    <message>
        <source>Choose wrong control card mode when use U disk to import programs.</source>
        <translation>Mode kartu kontrol yang dipilih salah saat mengimpor program lewat flashdisk.</translation>
    </message>
    <message>
        <source>When use U disk to modify screen parameters, Screen width overstep.</source>
        <translation>Saat mengubah parameter layar lewat flashdisk, lebar layar melampaui batas.</translation>
    </message>
    <message>
        <source>Fireware version of control card is not correct when use U disk to upgrade fireware version of control card.</source>
        <translation>Versi firmware kartu kontrol tidak benar saat memperbarui firmware kartu kontrol lewat flashdisk.</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters, Screen height overstep.</source>
        <translation>Saat mengubah parameter lewat flashdisk, tinggi layar melampaui batas.</translation>
    </message>
    <message>
        <source>Upgraded datas already be damaged when use U disk to upgrade fireware.</source>
        <translation>Data pembaruan sudah rusak saat memperbarui firmware lewat flashdisk.</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,Total pixel beyond the range.</source>
        <translation>Saat mengubah parameter lewat flashdisk, total piksel melampaui batas.</translation>
    </message>
    <message>
        <source>Control card is set “automatically obtain IP”, when boot will appear this prompt, means the control card is trying to get IP.(lan-port control card default IP is：192.168.1.252)</source>
        <translation>Kartu kontrol diatur “dapatkan IP otomatis”; petunjuk ini muncul saat menyala, artinya kartu kontrol sedang mencoba mendapatkan IP. (IP bawaan kartu kontrol port LAN: 192.168.1.252)</translation>
    </message>
    <message>
        <source>The fifth generation U-disk control card uses the sixth generation software.</source>
        <translation>Kartu kontrol flashdisk generasi kelima memakai perangkat lunak generasi keenam.</translation>
    </message>
    <message>
        <source>The control card had set the timer switch,and arrived off time.</source>
        <translation>Kartu kontrol memiliki jadwal nyala/mati, dan waktu mati telah tiba.</translation>
    </message>
    <message>
        <source>Sub-area beyond the range.</source>
        <translation>Sub-area melampaui batas.</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Sync Time</source>
        <translation>Sinkron</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Nyala</translation>
    </message>
    <message>
        <source>Brig</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Border Image</source>
        <translation>Gambar Bingkai</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>%1 Images.</source>
        <translation>%1 Gambar.</translation>
    </message>
    <message>
        <source>Image too large.</source>
        <translation>Gambar terlalu besar.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Selesai</translation>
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
        <translation>Bingkai</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>Acak|Bergerak searah jarum jam|Bergerak berlawanan jarum jam|Berkedip|Kedip terbalik</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Jendela</translation>
    </message>
    <message>
        <source>Communication type is not recognized, please upgrade your software.</source>
        <translation>Jenis komunikasi tidak dikenali, silakan perbarui perangkat lunak Anda.</translation>
    </message>
    <message>
        <source>Program type is not recognized, please upgrade your software.</source>
        <translation>Jenis program tidak dikenali, silakan perbarui perangkat lunak Anda.</translation>
    </message>
    <message>
        <source>Command failed: %1</source>
        <translation>Perintah gagal: %1</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Geser</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lambat</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Biasa</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Gaya huruf</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>Gambar teks dengan warna yang dipilih</translation>
    </message>
    <message>
        <source>Create 3D Image</source>
        <translation>Buat Gambar 3D</translation>
    </message>
    <message>
        <source>Vertical Offset</source>
        <translation>Geser Vertikal</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Tekstur</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>High|Medium|Low</source>
        <translation>Tinggi|Sedang|Rendah</translation>
    </message>
    <message>
        <source>3D Rotation|Flip Horizontal|Flip Vertical|Flip Incline</source>
        <translation>Rotasi 3D|Balik Horizontal|Balik Vertikal|Balik Miring</translation>
    </message>
    <message>
        <source>Failed to create a 3D image</source>
        <translation>Gagal membuat gambar 3D</translation>
    </message>
    <message>
        <source>Create a 3D image successfully</source>
        <translation>Gambar 3D berhasil dibuat</translation>
    </message>
    <message>
        <source>please check the network</source>
        <translation>silakan periksa jaringan</translation>
    </message>
    <message>
        <source>The 3D image could not be saved.</source>
        <translation>Gambar 3D tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Failed to load resource</source>
        <translation>Gagal memuat sumber daya</translation>
    </message>
    <message>
        <source>Font Download</source>
        <translation>Unduh Huruf</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ambil</translation>
    </message>
    <message>
        <source>Program Edit</source>
        <translation>Sunting Program</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>Kotak Alat</translation>
    </message>
    <message>
        <source>Reading back the program will overwrite the current program content, whether to continue?</source>
        <translation>Membaca kembali program akan menimpa isi program saat ini, lanjutkan?</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Properti</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rentang</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Posisi</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efek</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>Efek Tambahan</translation>
    </message>
    <message>
        <source>Do you want to delete &quot;%1&quot; ?</source>
        <translation>Yakin ingin menghapus &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>No web browser opened the help page. You can open it by hand: %1</source>
        <translation>Tidak ada peramban web yang membuka halaman bantuan. Anda dapat membukanya sendiri: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>No file manager opened the folder. You can open it by hand: %1</source>
        <translation>Tidak ada pengelola berkas yang membuka folder ini. Anda dapat membukanya sendiri: %1</translation>
    </message>
</context>
</TS>
