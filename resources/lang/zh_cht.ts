<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AnimateDlg</name>
    <message>
        <source>Type:</source>
        <translation>類型:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長:</translation>
    </message>
</context>
<context>
    <name>AutoTestDlg</name>
    <message>
        <source>IP：</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Log保存到文件：</source>
        <translation>Log儲存到檔案：</translation>
    </message>
</context>
<context>
    <name>BorderDlg</name>
    <message>
        <source>Edge:</source>
        <translation>邊框:</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>隨機|順時針移動|逆時針移動|閃爍|反色閃爍</translation>
    </message>
</context>
<context>
    <name>BottomToolBar</name>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>DecodeHostDlg</name>
    <message>
        <source>解码</source>
        <translation>解碼</translation>
    </message>
</context>
<context>
    <name>DlgBright</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選中</translation>
    </message>
    <message>
        <source>Note: Please be sure that you had connected brightness sensor before you select this.</source>
        <translation>注意：選擇此項前，請確認已連線亮度感測器。</translation>
    </message>
    <message>
        <source>Delicacy:</source>
        <translation>靈敏度:</translation>
    </message>
</context>
<context>
    <name>DlgImgSel</name>
    <message>
        <source>Local Images</source>
        <translation>本地圖片</translation>
    </message>
    <message>
        <source>Net Images</source>
        <translation>網路圖片</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>相簿</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>風格</translation>
    </message>
    <message>
        <source>%1 resources downloaded.</source>
        <translation>已下載 %1 個資源。</translation>
    </message>
    <message>
        <source>%1 new resources found</source>
        <translation>發現 %1 個新資源</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>點選此處下載</translation>
    </message>
</context>
<context>
    <name>DlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
</context>
<context>
    <name>DlgSelect</name>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
</context>
<context>
    <name>DlgSleep</name>
    <message>
        <source>Turn On Immediately</source>
        <translation>立即開屏</translation>
    </message>
    <message>
        <source>Turn Off Immediately</source>
        <translation>立即關屏</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>開屏時間:</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>關屏時間:</translation>
    </message>
    <message>
        <source>Cancel Timing</source>
        <translation>取消定時</translation>
    </message>
</context>
<context>
    <name>DlgSpace</name>
    <message>
        <source>Space</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Char Space:</source>
        <translation>字間距:</translation>
    </message>
    <message>
        <source>Line Space:</source>
        <translation>行間距:</translation>
    </message>
</context>
<context>
    <name>DlgWifi</name>
    <message>
        <source>AP Mode</source>
        <translation>AP模式</translation>
    </message>
    <message>
        <source>LAN Mode</source>
        <translation>區域網路模式</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>遠端</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>WiFi名稱:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>路由器SSID:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>路由器密碼:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>文字編碼:</translation>
    </message>
    <message>
        <source>Connect To:</source>
        <translation>連線到:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>裝置ID:</translation>
    </message>
</context>
<context>
    <name>EditClockDlg</name>
    <message>
        <source>Hour Dot:</source>
        <translation>時點:</translation>
    </message>
    <message>
        <source>Minute Dot:</source>
        <translation>分點:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>時針:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>分針:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>秒針:</translation>
    </message>
    <message>
        <source>Round|Rect</source>
        <translation>圓形|方形</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>數字</translation>
    </message>
</context>
<context>
    <name>EditClockLagDlg</name>
    <message>
        <source>Stroke</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>Ambl light:</source>
        <translation>環境光:</translation>
    </message>
</context>
<context>
    <name>EditClockTextDlg</name>
    <message>
        <source>Site:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>固定文字</translation>
    </message>
</context>
<context>
    <name>EditHelper</name>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>頂端對齊</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端對齊</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Select Text</source>
        <translation>選擇文字</translation>
    </message>
    <message>
        <source>Line &amp; Char Spaceing</source>
        <translation>行間距和字間距</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>用所選顏色繪製文字</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>擴展特效</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>抗鋸齒</translation>
    </message>
</context>
<context>
    <name>EditTableDlg</name>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>表格線顏色</translation>
    </message>
</context>
<context>
    <name>EditTimeDlg</name>
    <message>
        <source>Multi-line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>單行</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>順序:</translation>
    </message>
    <message>
        <source>Date/Week/Time|Date/Time/Week</source>
        <translation>日期/星期/時間|日期/時間/星期</translation>
    </message>
</context>
<context>
    <name>EditVideoDlg</name>
    <message>
        <source>Select Video</source>
        <translation>選擇影片</translation>
    </message>
</context>
<context>
    <name>ExEffect</name>
    <message>
        <source>Ambl light</source>
        <translation>環境光</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>擴展特效</translation>
    </message>
    <message>
        <source>Text Strokes</source>
        <translation>文字描邊</translation>
    </message>
</context>
<context>
    <name>FrmDebug</name>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Open file failed.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>timed out.</source>
        <translation>超時。</translation>
    </message>
</context>
<context>
    <name>HttpTransfer</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>伺服器返回狀態 %1。</translation>
    </message>
    <message>
        <source>No web service is set up.</source>
        <translation>未設定網路服務。</translation>
    </message>
</context>
<context>
    <name>Libstr</name>
    <message>
        <source>Incorrect password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Update Finish</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Finishing...</source>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>Processing: %1%...</source>
        <translation>正在處理：%1%...</translation>
    </message>
    <message>
        <source>The upgrade file does not match, or the file is corrupted. Please download the correct file.</source>
        <translation>升級檔案不匹配或已損壞，請下載正確的檔案。</translation>
    </message>
    <message>
        <source>Error on start command: %1</source>
        <translation>開始命令出錯：%1</translation>
    </message>
    <message>
        <source>Error on finish command:%1</source>
        <translation>結束命令出錯：%1</translation>
    </message>
    <message>
        <source>Reading back...</source>
        <translation>正在回讀...</translation>
    </message>
    <message>
        <source>Finish reading back</source>
        <translation>回讀完成</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
    <message>
        <source>No Controller be found.</source>
        <translation>未找到控制卡。</translation>
    </message>
    <message>
        <source>Found %1 %2 at %3</source>
        <translation>在 %3 找到 %1 %2</translation>
    </message>
    <message>
        <source>Compiling...</source>
        <translation>正在編譯...</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>裝置已鎖定</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>正在寫入 %1...</translation>
    </message>
    <message>
        <source>Finish writing</source>
        <translation>寫入完成</translation>
    </message>
    <message>
        <source>Send finished</source>
        <translation>傳送完成</translation>
    </message>
    <message>
        <source>Write data error</source>
        <translation>寫入資料出錯</translation>
    </message>
    <message>
        <source>Send data error</source>
        <translation>傳送資料出錯</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>正在傳送 %1...</translation>
    </message>
    <message>
        <source>Current software version is lower, please update</source>
        <translation>目前軟體版本過低，請升級</translation>
    </message>
    <message>
        <source>Zone is overlap in: %1, do you want to edit it ?</source>
        <translation>%1 中的區域有重疊，是否編輯？</translation>
    </message>
    <message>
        <source>Compile data error</source>
        <translation>編譯資料出錯</translation>
    </message>
    <message>
        <source>Send data error:%1. Try again ?</source>
        <translation>傳送資料出錯：%1。是否重試？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Send timeout</source>
        <translation>傳送超時</translation>
    </message>
    <message>
        <source>Recieve timeout</source>
        <translation>接收超時</translation>
    </message>
    <message>
        <source>Socket is invalid</source>
        <translation>網路連線無效</translation>
    </message>
    <message>
        <source>Network send error</source>
        <translation>網路傳送出錯</translation>
    </message>
    <message>
        <source>Netword recieve error</source>
        <translation>網路接收出錯</translation>
    </message>
    <message>
        <source>Serial is invalid</source>
        <translation>串列埠無效</translation>
    </message>
    <message>
        <source>Serial send error</source>
        <translation>串列埠傳送出錯</translation>
    </message>
    <message>
        <source>Serial recieve error</source>
        <translation>串列埠接收出錯</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>開啟檔案出錯</translation>
    </message>
    <message>
        <source>Write file error</source>
        <translation>寫入檔案出錯</translation>
    </message>
    <message>
        <source>Screen is not selected</source>
        <translation>未選擇顯示屏</translation>
    </message>
    <message>
        <source>Screen is not sendable</source>
        <translation>顯示屏不可傳送</translation>
    </message>
    <message>
        <source>Screen is disconnected</source>
        <translation>顯示屏未連線</translation>
    </message>
    <message>
        <source>Draw content error</source>
        <translation>繪製內容出錯</translation>
    </message>
    <message>
        <source>No data can be sent</source>
        <translation>沒有可傳送的資料</translation>
    </message>
    <message>
        <source>Wnds are overlapped</source>
        <translation>視窗有重疊</translation>
    </message>
    <message>
        <source>Current WIFI password is too simple, modify now?</source>
        <translation>目前WiFi密碼過於簡單，是否立即修改？</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通訊出錯</translation>
    </message>
    <message>
        <source>Checksum error</source>
        <translation>校驗出錯</translation>
    </message>
    <message>
        <source>Unknow command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>Unsupported command</source>
        <translation>不支援的命令</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>參數錯誤</translation>
    </message>
    <message>
        <source>Bad data</source>
        <translation>資料錯誤</translation>
    </message>
    <message>
        <source>Command failed</source>
        <translation>命令執行失敗</translation>
    </message>
    <message>
        <source>Too large the Width</source>
        <translation>寬度過大</translation>
    </message>
    <message>
        <source>Too large the Height</source>
        <translation>高度過大</translation>
    </message>
    <message>
        <source>Too large width or height</source>
        <translation>寬度或高度過大</translation>
    </message>
    <message>
        <source>Low power, Please restart the Panel</source>
        <translation>電量不足，請重啟顯示屏</translation>
    </message>
    <message>
        <source>Too many Messages</source>
        <translation>訊息過多</translation>
    </message>
    <message>
        <source>Too many the Programs</source>
        <translation>節目過多</translation>
    </message>
    <message>
        <source>Control parameters have been locked, can&apos;t modify</source>
        <translation>控制參數已鎖定，不能修改</translation>
    </message>
    <message>
        <source>Upgrade file version is too low or error</source>
        <translation>升級檔案版本過低或有誤</translation>
    </message>
    <message>
        <source>Network busy</source>
        <translation>網路忙</translation>
    </message>
    <message>
        <source>No data to read back</source>
        <translation>沒有可回讀的資料</translation>
    </message>
    <message>
        <source>Device password is not provided or does not match when sending programs</source>
        <translation>傳送節目時未提供裝置密碼或密碼不符</translation>
    </message>
    <message>
        <source>Can&apos;t recognize id when setting data</source>
        <translation>設定資料時無法識別ID</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>倒計時</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒錶</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>計數器</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>記憶體區</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>相簿</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>顯示屏</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>R</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>G</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>黃</translation>
    </message>
    <message>
        <source>B</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>青</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Cust</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Eat left|Eat right|Butterfly left|Butterfly right|Wave|Word Rotate|Word Scale|Fly to Left|Fly to Right|Move Left|Roll to Left|Roll to Right|Swing|Sector|Word by word rolling</source>
        <translation>左吞噬|右吞噬|左蝶舞|右蝶舞|波浪|文字旋轉|文字縮放|飛向左|飛向右|左移|向左滾動|向右滾動|搖擺|扇形|逐字滾動</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天氣</translation>
    </message>
    <message>
        <source>--Countdown Error--</source>
        <translation>--倒計時錯誤--</translation>
    </message>
    <message>
        <source>Tem</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Hum</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>No AP found</source>
        <translation>未找到AP</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
    <message>
        <source>Failed to connect to AP</source>
        <translation>連線AP失敗</translation>
    </message>
    <message>
        <source>Domain name resolution error</source>
        <translation>域名解析錯誤</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>正在連線伺服器...</translation>
    </message>
    <message>
        <source>Network anomaly</source>
        <translation>網路異常</translation>
    </message>
    <message>
        <source>Iinsufficient memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The file holds no pictures.</source>
        <translation>該檔案不含畫面。</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>該檔案大於 %1 MiB。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>該檔案不存在。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>該檔案是空的。</translation>
    </message>
    <message>
        <source>The file is damaged or in a format that cannot be read.</source>
        <translation>該檔案已損壞，或其格式無法讀取。</translation>
    </message>
    <message>
        <source>The disk is full: the export needs %1 and the disk has %2 for it.</source>
        <translation>磁碟已滿：匯出需要 %1，而磁碟只能為它提供 %2。</translation>
    </message>
    <message>
        <source>The sign shows only the first %1 s of this video.</source>
        <translation>顯示屏只播放此影片的前 %1 秒。</translation>
    </message>
    <message>
        <source>The earlier export had been removed to make room for this one: the disk now holds no export.</source>
        <translation>為了騰出空間，之前匯出的內容已被刪除：磁碟上現在沒有任何匯出內容。</translation>
    </message>
    <message>
        <source>The disk holds a file named %1 where the export goes: it is left as it is, and the export cannot be written there.</source>
        <translation>磁碟上匯出的位置有一個名為 %1 的檔案：該檔案保持原樣，匯出無法寫入該處。</translation>
    </message>
</context>
<context>
    <name>MobileFontDown</name>
    <message>
        <source>Get font list...</source>
        <translation>正在取得字型列表...</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>字型名稱</translation>
    </message>
    <message>
        <source>Get font list failed:</source>
        <translation>取得字型列表失敗:</translation>
    </message>
    <message>
        <source>Get font failed:</source>
        <translation>取得字型失敗:</translation>
    </message>
    <message>
        <source>The list is not a font list.</source>
        <translation>該列表不是字型列表。</translation>
    </message>
    <message>
        <source>The file is not a font.</source>
        <translation>該檔案不是字型。</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>%1 Fonts, %2 Downloaded.</source>
        <translation>共 %1 個字型，已下載 %2 個。</translation>
    </message>
</context>
<context>
    <name>MobileIpSetup</name>
    <message>
        <source>Remote IP:</source>
        <translation>遠端IP:</translation>
    </message>
</context>
<context>
    <name>MobileMain</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>MobileMultiAreaPage</name>
    <message>
        <source>Can&apos;t remove last Program.</source>
        <translation>不能刪除最後一個節目。</translation>
    </message>
</context>
<context>
    <name>MobileRmPanelSetup</name>
    <message>
        <source>ModuleWrap:</source>
        <translation>模組折行:</translation>
    </message>
    <message>
        <source>Scan Mode:</source>
        <translation>掃描方式:</translation>
    </message>
    <message>
        <source>Scan Optimize:</source>
        <translation>掃描最佳化:</translation>
    </message>
</context>
<context>
    <name>MobileToolBox</name>
    <message>
        <source>WiFi Setup</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>清屏</translation>
    </message>
</context>
<context>
    <name>PlayMode</name>
    <message>
        <source>Play mode:</source>
        <translation>播放方式:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>QZ-KEL/DOV</source>
        <translation>QZ-KEL/DOV</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>ProgBorder</name>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Random|Move as clockwise|Move as anticlockwise|White-black flash|Reverse Flash|Run as clockwise|Run as anticlockwise</source>
        <translation>隨機|順時針移動|逆時針移動|黑白閃爍|反色閃爍|順時針流水|逆時針流水</translation>
    </message>
</context>
<context>
    <name>ProgDateTimeRange</name>
    <message>
        <source>Date range</source>
        <translation>日期範圍</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Program With Animate</source>
        <translation>帶動畫的節目</translation>
    </message>
    <message>
        <source>Program With Text</source>
        <translation>帶文本的節目</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期時間</translation>
    </message>
</context>
<context>
    <name>str</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Scan QR Code to share soft.</source>
        <translation>掃描二維碼分享軟體。</translation>
    </message>
    <message>
        <source>Get New Version</source>
        <translation>取得新版本</translation>
    </message>
    <message>
        <source>Temporary file %1</source>
        <translation>臨時檔案 %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>問題回報</translation>
    </message>
    <message>
        <source>Enter your comments &amp; suggestions here, help us improve products.</source>
        <translation>請在此輸入您的意見和建議，幫助我們改進產品。</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>您的電子郵件地址:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message>
        <source>Please confirm the new password</source>
        <translation>請確認新密碼</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Modify password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Please enter the old password</source>
        <translation>請輸入舊密碼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The password file cannot be read.</source>
        <translation>無法讀取密碼檔案。</translation>
    </message>
    <message>
        <source>Inconsistent password input</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>無法儲存密碼。</translation>
    </message>
    <message>
        <source>Start To</source>
        <translation>啟動到</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主頁</translation>
    </message>
    <message>
        <source>Quick Text</source>
        <translation>快速文字</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超時</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Time-like Page Default Hold</source>
        <translation>時間類頁面預設停留</translation>
    </message>
    <message>
        <source>Trim The Ending Space</source>
        <translation>去除末尾空格</translation>
    </message>
    <message>
        <source>Limit Video Size</source>
        <translation>限制影片大小</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Smart Network</source>
        <translation>智慧網路</translation>
    </message>
    <message>
        <source>None|Auto|Force</source>
        <translation>無|自動|強制</translation>
    </message>
    <message>
        <source>Weekly|Monthly|Never</source>
        <translation>每週|每月|從不</translation>
    </message>
    <message>
        <source>Disable|Smart|Always enable</source>
        <translation>禁用|智慧|始終啟用</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version is the latest.</source>
        <translation>目前已是最新版本。</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>停留</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>特技</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>border</source>
        <translation>邊框</translation>
    </message>
    <message>
        <source>Time lags</source>
        <translation>時差</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標時間</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>計時類型</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>動畫速度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充顏色</translation>
    </message>
    <message>
        <source>Remove color</source>
        <translation>去除顏色</translation>
    </message>
    <message>
        <source>Pixel limit</source>
        <translation>像素限制</translation>
    </message>
    <message>
        <source>Initial Value</source>
        <translation>初始值</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>允許負數</translation>
    </message>
    <message>
        <source>Min-width</source>
        <translation>最小寬度</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Initial Time</source>
        <translation>初始時間</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動開始</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>頂端對齊</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端對齊</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>新增行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>刪除行</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>新增列</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>刪除列</translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation>合併單元格</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>确定删除第%1-%2行吗？</source>
        <translation>確定刪除第%1-%2行嗎？</translation>
    </message>
    <message>
        <source>确定删除第%1-%2列吗？</source>
        <translation>確定刪除第%1-%2列嗎？</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>儲存到檔案</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1. Please try another place.</source>
        <translation>無法將表格儲存到 %1，請換一個位置。</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>從檔案開啟</translation>
    </message>
    <message>
        <source>%1 cannot be read as a workbook. The table stays as it is.</source>
        <translation>無法將 %1 作為工作簿讀取，表格保持不變。</translation>
    </message>
    <message>
        <source>A-temperature only|B-Temper &amp; Humidity</source>
        <translation>A型-單溫度|B型-溫度+濕度</translation>
    </message>
    <message>
        <source>Senser</source>
        <translation>模組類型</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>單行</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Humi</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Temp Unit</source>
        <translation>溫度單位</translation>
    </message>
    <message>
        <source>Keep width align</source>
        <translation>數字兩位對齊</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source> is not a supported format</source>
        <translation> 不是支援的格式</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步長</translation>
    </message>
    <message>
        <source>Clear Panel</source>
        <translation>清空面板</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Tiny|Little|Small|Medium|Large</source>
        <translation>超小|較小|小|中|大</translation>
    </message>
    <message>
        <source>Count down|Timer</source>
        <translation>倒計時|正計時</translation>
    </message>
    <message>
        <source>Conn</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串列埠</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>連接埠號</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Panel ID</source>
        <translation>屏號</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制卡</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Full Color(QZ-RZx)|Full Color &amp; Video(QZ-RNx/RYx/RKx/RDx)</source>
        <translation>普通(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|全彩(QZ-RZx)|全彩影片(QZ-RNx/RYx/RKx/RDx)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>COM(RS232)</source>
        <translation>串列埠(RS232)</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>串列埠號</translation>
    </message>
    <message>
        <source>IP Address bad.</source>
        <translation>IP位址有誤。</translation>
    </message>
    <message>
        <source>Device Lock</source>
        <translation>裝置鎖</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Input password to continue</source>
        <translation>請輸入密碼以繼續</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>開始升級</translation>
    </message>
    <message>
        <source>Udisk Update</source>
        <translation>隨身碟升級</translation>
    </message>
    <message>
        <source>Tip: Do not turn off the power when upgrading, try to keep the data cable and power cable stable.</source>
        <translation>提示：升級過程中請勿斷電，並保持資料線和電源線穩定。</translation>
    </message>
    <message>
        <source>Could not find the file or the file is bad</source>
        <translation>找不到檔案或檔案已損壞</translation>
    </message>
    <message>
        <source>Must input a password</source>
        <translation>必須輸入密碼</translation>
    </message>
    <message>
        <source>Local|Remote</source>
        <translation>本地|遠端</translation>
    </message>
    <message>
        <source>Default IP</source>
        <translation>預設IP</translation>
    </message>
    <message>
        <source>Panel Mac</source>
        <translation>控制卡MAC</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>自動取得IP</translation>
    </message>
    <message>
        <source>Assign IP for PC</source>
        <translation>為電腦分配IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工作方式</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>網路類型</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>裝置編號</translation>
    </message>
    <message>
        <source>Cluster via 4G</source>
        <translation>4G叢集</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>伺服器IP或域名</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>伺服器連接埠</translation>
    </message>
    <message>
        <source>Heartbeat Interval</source>
        <translation>心跳間隔</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>New ID</source>
        <translation>新ID</translation>
    </message>
    <message>
        <source>Current Panel IP is %1 (Assigned by DHCP)</source>
        <translation>目前控制卡IP為 %1（由DHCP分配）</translation>
    </message>
    <message>
        <source>Current baudrate is %1</source>
        <translation>目前波特率為 %1</translation>
    </message>
    <message>
        <source>Please configrue the LAN parameter in web page!</source>
        <translation>請在網頁中配置區域網路參數！</translation>
    </message>
    <message>
        <source>Current Id is %1</source>
        <translation>目前ID為 %1</translation>
    </message>
    <message>
        <source>RGB Order</source>
        <translation>RGB順序</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>顏色類型</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>掃描方式</translation>
    </message>
    <message>
        <source>OE Polar</source>
        <translation>OE極性</translation>
    </message>
    <message>
        <source>Data Polar</source>
        <translation>資料極性</translation>
    </message>
    <message>
        <source>Row Encoder</source>
        <translation>行譯碼</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mirror Spec</source>
        <translation>鏡像規格</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>使用者資料</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>消隱</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>掃描設定</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <translation>佔空比</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>顯示屏設定</translation>
    </message>
    <message>
        <source>None(7 colors)|4|8|16|32(32766 colors)|64(262144 colors)|128(2097152 colors)|256(True color)</source>
        <translation>無(7色)|4|8|16|32(32766色)|64(262144色)|128(2097152色)|256(真彩色)</translation>
    </message>
    <message>
        <source>Equilibrium 1|Equilibrium 2|Image|Eliminate Dark Light</source>
        <translation>均衡1|均衡2|影像|消除暗亮線</translation>
    </message>
    <message>
        <source>Frequency Priority|Normal|Brightness Priority</source>
        <translation>頻率優先|正常|亮度優先</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Parameters has saved, please update the parameters by U-Disk.</source>
        <translation>參數已儲存，請透過隨身碟更新參數。</translation>
    </message>
    <message>
        <source>Total W:%1,Total H:%2</source>
        <translation>總寬:%1,總高:%2</translation>
    </message>
    <message>
        <source>RecvCard Row</source>
        <translation>接收卡行數</translation>
    </message>
    <message>
        <source>RecvCard Col</source>
        <translation>接收卡列數</translation>
    </message>
    <message>
        <source>RecvCard W</source>
        <translation>接收卡寬度</translation>
    </message>
    <message>
        <source>RecvCard H</source>
        <translation>接收卡高度</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>全部設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>後退一步</translation>
    </message>
    <message>
        <source>Card:%1
Width:%2
Height:%3</source>
        <translation>卡:%1
寬:%2
高:%3</translation>
    </message>
    <message>
        <source>The number of receive cards currently set does not match the number of detected receive cards, please reset.</source>
        <translation>目前設定的接收卡數量與檢測到的接收卡數量不符，請重新設定。</translation>
    </message>
    <message>
        <source>Did not complete the receive card connection settings,please finish the settings!</source>
        <translation>接收卡連線設定尚未完成，請完成設定！</translation>
    </message>
    <message>
        <source>Receive card total width and screen width does not match, continue to set?</source>
        <translation>接收卡總寬度與顯示屏寬度不符，是否繼續設定？</translation>
    </message>
    <message>
        <source>Receive card total height and screen height does not match, continue to set?</source>
        <translation>接收卡總高度與顯示屏高度不符，是否繼續設定？</translation>
    </message>
    <message>
        <source>Receive card total width&amp;height and screen width&amp;height does not match, continue to set?</source>
        <translation>接收卡總寬度和高度與顯示屏寬度和高度不符，是否繼續設定？</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Non-specific Chip|MBI|PR|SUM</source>
        <translation>通用晶片|MBI|PR|SUM</translation>
    </message>
    <message>
        <source>Basic Options</source>
        <translation>基本選項</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>檢測</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>更新率</translation>
    </message>
    <message>
        <source>Refresh Acceleration</source>
        <translation>更新加速</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>亮度等級</translation>
    </message>
    <message>
        <source>Priority Mode</source>
        <translation>優先模式</translation>
    </message>
    <message>
        <source>Hub Type</source>
        <translation>HUB類型</translation>
    </message>
    <message>
        <source>Light Efficie</source>
        <translation>光效</translation>
    </message>
    <message>
        <source>Min OE</source>
        <translation>最小OE</translation>
    </message>
    <message>
        <source>Drive Type</source>
        <translation>驅動類型</translation>
    </message>
    <message>
        <source>Parameters Info</source>
        <translation>參數資訊</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Send Card Setup</source>
        <translation>傳送卡設定</translation>
    </message>
    <message>
        <source>Receive Card Setup</source>
        <translation>接收卡設定</translation>
    </message>
    <message>
        <source>Connection Setup</source>
        <translation>連線設定</translation>
    </message>
    <message>
        <source>Brightness priority|Refresh rate priority|Grayscale priority</source>
        <translation>亮度優先|更新率優先|灰度優先</translation>
    </message>
    <message>
        <source>Low light|Normal|High light</source>
        <translation>低亮|正常|高亮</translation>
    </message>
    <message>
        <source>Can&apos;t connect to controller.</source>
        <translation>無法連線到控制卡。</translation>
    </message>
    <message>
        <source>Effective width or height is too small,please adjust the parameters!</source>
        <translation>有效寬度或高度過小，請調整參數！</translation>
    </message>
    <message>
        <source>Min OE is too small,please asjust the parameters!</source>
        <translation>最小OE過小，請調整參數！</translation>
    </message>
    <message>
        <source>Detecting the recv card, please be patient...</source>
        <translation>正在檢測接收卡，請耐心等待...</translation>
    </message>
    <message>
        <source>Detection recv card is completed, a total of %1 cards found:</source>
        <translation>接收卡檢測完成，共找到 %1 張卡：</translation>
    </message>
    <message>
        <source>Number %1 receive card, version number:%2</source>
        <translation>第 %1 張接收卡，版本號：%2</translation>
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
        <translation>帶138|無138</translation>
    </message>
    <message>
        <source>Afterglow Polar</source>
        <translation>餘輝極性</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>顏色校正</translation>
    </message>
    <message>
        <source>Red Correction</source>
        <translation>紅色校正</translation>
    </message>
    <message>
        <source>Green Correction</source>
        <translation>綠色校正</translation>
    </message>
    <message>
        <source>Blue Correction</source>
        <translation>藍色校正</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>輸出模式</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Normal output|Two separate output|Four separate output</source>
        <translation>普通輸出|兩路分開輸出|四路分開輸出</translation>
    </message>
    <message>
        <source>Warp mode</source>
        <translation>折行方式</translation>
    </message>
    <message>
        <source>Warp num</source>
        <translation>折行數</translation>
    </message>
    <message>
        <source>Warp bit</source>
        <translation>折行位</translation>
    </message>
    <message>
        <source>Smart Scan...</source>
        <translation>智慧掃描...</translation>
    </message>
    <message>
        <source>Usb Scan Point...</source>
        <translation>USB描點...</translation>
    </message>
    <message>
        <source>The module could not be saved to %1: %2</source>
        <translation>無法將模組儲存到 %1：%2</translation>
    </message>
    <message>
        <source>Automatic sync time</source>
        <translation>自動同步時間</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>廣播</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>時間間隔</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>回讀</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Read failed:%1</source>
        <translation>讀取失敗：%1</translation>
    </message>
    <message>
        <source>Current brightness is: %1</source>
        <translation>目前亮度為：%1</translation>
    </message>
    <message>
        <source>Turn On/Off</source>
        <translation>開關屏</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Please input the module information description</source>
        <translation>請輸入模組資訊描述</translation>
    </message>
    <message>
        <source>Set the basic information</source>
        <translation>設定基本資訊</translation>
    </message>
    <message>
        <source>Set the data polarity</source>
        <translation>設定資料極性</translation>
    </message>
    <message>
        <source>Set the OE polarity</source>
        <translation>設定OE極性</translation>
    </message>
    <message>
        <source>Set the color channel</source>
        <translation>設定顏色通道</translation>
    </message>
    <message>
        <source>Determine the row height of a group of RGB</source>
        <translation>確定一組RGB的行高</translation>
    </message>
    <message>
        <source>Determine scan type</source>
        <translation>確定掃描方式</translation>
    </message>
    <message>
        <source>Track point</source>
        <translation>描點</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Show state</source>
        <translation>顯示狀態</translation>
    </message>
    <message>
        <source>A on B off|B on A off</source>
        <translation>A亮B滅|B亮A滅</translation>
    </message>
    <message>
        <source>B is brighter than A|A is brighter than B|The same brightness</source>
        <translation>B比A亮|A比B亮|亮度相同</translation>
    </message>
    <message>
        <source>Non-specific Chip</source>
        <translation>通用晶片</translation>
    </message>
    <message>
        <source>Module Width</source>
        <translation>模組寬度</translation>
    </message>
    <message>
        <source>Module Height</source>
        <translation>模組高度</translation>
    </message>
    <message>
        <source>Jump: Every</source>
        <translation>跳點：每</translation>
    </message>
    <message>
        <source>pixels jump</source>
        <translation>像素跳一次</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Jump points</source>
        <translation>跳點數</translation>
    </message>
    <message>
        <source>&gt; 16 Scan</source>
        <translation>&gt; 16掃</translation>
    </message>
    <message>
        <source>Chip Series</source>
        <translation>晶片系列</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>晶片型號</translation>
    </message>
    <message>
        <source>E signal|595 chip|5958 chip</source>
        <translation>E訊號|595晶片|5958晶片</translation>
    </message>
    <message>
        <source>How many rows of light</source>
        <translation>亮了多少行</translation>
    </message>
    <message>
        <source>Void Point</source>
        <translation>空點</translation>
    </message>
    <message>
        <source>The first point of the line is a mistake.</source>
        <translation>該行的第一個點有誤。</translation>
    </message>
    <message>
        <source>Track point error, please track point again.</source>
        <translation>描點有誤，請重新描點。</translation>
    </message>
    <message>
        <source>Automatic switching</source>
        <translation>自動切換</translation>
    </message>
    <message>
        <source>Controller&apos;s WiFi</source>
        <translation>控制卡WiFi</translation>
    </message>
    <message>
        <source>AP Mode</source>
        <translation>AP模式</translation>
    </message>
    <message>
        <source>LAN Mode</source>
        <translation>區域網路模式</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>WiFi名稱:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>路由器SSID:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>路由器密碼:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>文字編碼:</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Must connected to LED Screen first.</source>
        <translation>請先連線LED顯示屏。</translation>
    </message>
    <message>
        <source>Only WiFi controller card can use this function.</source>
        <translation>只有WiFi控制卡才能使用此功能。</translation>
    </message>
    <message>
        <source>This function can only be used when controller is under the AP mode.</source>
        <translation>只有控制卡處於AP模式時才能使用此功能。</translation>
    </message>
    <message>
        <source>Password must be 8 characters.</source>
        <translation>密碼必須為8個字元。</translation>
    </message>
    <message>
        <source>New password is too simple(Don&apos;t use numbers only or letters only)</source>
        <translation>新密碼過於簡單（不要只用數字或只用字母）</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The remembered passwords could not be saved: %1</source>
        <translation>無法儲存記住的密碼：%1</translation>
    </message>
    <message>
        <source>Connected </source>
        <translation>已連線 </translation>
    </message>
    <message>
        <source>No u disk or no parameter file in u disk.Would you like to assign it ?</source>
        <translation>沒有隨身碟或隨身碟中沒有參數檔案，是否指定一個？</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>File Bad</source>
        <translation>檔案損壞</translation>
    </message>
    <message>
        <source>Command succeed.</source>
        <translation>命令執行成功。</translation>
    </message>
    <message>
        <source>WLAN settings</source>
        <translation>WLAN設定</translation>
    </message>
    <message>
        <source>
Please select a network which name begin with &quot;QZ-WIFI_xx&quot; in the %1 (Default password:%2).</source>
        <translation>
請在%1中選擇名稱以&quot;QZ-WIFI_xx&quot;開頭的網路（預設密碼：%2）。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>新建專案</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存為</translation>
    </message>
    <message>
        <source>Save the project with a new name.</source>
        <translation>以新名稱儲存專案。</translation>
    </message>
    <message>
        <source>Export to USB(*.qzu)...</source>
        <translation>匯出到隨身碟(*.qzu)...</translation>
    </message>
    <message>
        <source>Export the project to USB disk</source>
        <translation>將專案匯出到隨身碟</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>退出應用程式。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Add Special Area</source>
        <translation>新增特殊區域</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Connect Panel Manually</source>
        <translation>手動連線顯示屏</translation>
    </message>
    <message>
        <source>Panel Setup</source>
        <translation>顯示屏設定</translation>
    </message>
    <message>
        <source>Advanced Panel Inner Setup</source>
        <translation>顯示屏進階內部設定</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>Reset panel</source>
        <translation>重設顯示屏</translation>
    </message>
    <message>
        <source>Reset panel parameters.</source>
        <translation>重設顯示屏參數。</translation>
    </message>
    <message>
        <source>Import paramemter from file</source>
        <translation>從檔案匯入參數</translation>
    </message>
    <message>
        <source>Import Screen Param From U Disk(*.qzr)...</source>
        <translation>從隨身碟匯入屏參(*.qzr)...</translation>
    </message>
    <message>
        <source>Read back program</source>
        <translation>回讀節目</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>幫助</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>使用者手冊</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened. The project on screen stays as it is.</source>
        <translation>無法開啟專案 %1，目前專案保持不變。</translation>
    </message>
    <message>
        <source>The project cannot be saved to %1. Nothing has changed; please try another place.</source>
        <translation>無法將專案儲存到 %1。未做任何更改，請換一個位置。</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否儲存對 %1 的更改？</translation>
    </message>
    <message>
        <source>Panel propertites</source>
        <translation>顯示屏屬性</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通訊</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Color border</source>
        <translation>彩色邊框</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the current object.</source>
        <translation>刪除目前物件。</translation>
    </message>
    <message>
        <source>Insert </source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>Automatic pop-up U disk</source>
        <translation>自動彈出隨身碟</translation>
    </message>
    <message>
        <source>Import type</source>
        <translation>匯入方式</translation>
    </message>
    <message>
        <source>U disk updates program|U disk plays program</source>
        <translation>隨身碟更新節目|隨身碟播放節目</translation>
    </message>
    <message>
        <source>Sync time, adjust</source>
        <translation>同步時間，校時</translation>
    </message>
    <message>
        <source>Include Wi-Fi parameters</source>
        <translation>包含WiFi參數</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>調節亮度</translation>
    </message>
    <message>
        <source>Timing On/Off</source>
        <translation>定時開關屏</translation>
    </message>
    <message>
        <source>No change|Use timing sleep|Cancel timing sleep</source>
        <translation>不更改|使用定時休眠|取消定時休眠</translation>
    </message>
    <message>
        <source>Include panel parameters</source>
        <translation>包含屏參</translation>
    </message>
    <message>
        <source>Include module information</source>
        <translation>包含模組資訊</translation>
    </message>
    <message>
        <source>Prompt characters</source>
        <translation>提示字元</translation>
    </message>
    <message>
        <source>Detected USB Disk.</source>
        <translation>已檢測到隨身碟。</translation>
    </message>
    <message>
        <source>No USB disk be found.</source>
        <translation>未找到隨身碟。</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>重置WiFi</translation>
    </message>
    <message>
        <source>The name and the password cannot contain &quot;&amp;&quot;.</source>
        <translation>名稱和密碼不能包含&quot;&amp;&quot;。</translation>
    </message>
    <message>
        <source>(Just for U-disk control card)</source>
        <translation>（僅用於隨身碟控制卡）</translation>
    </message>
    <message>
        <source>Detected U-disk insert.</source>
        <translation>檢測到隨身碟插入。</translation>
    </message>
    <message>
        <source>Edit too many programs，exceed memory or U disk modified Logo data exceed limitaion aear.</source>
        <translation>編輯的節目過多，超出記憶體，或隨身碟修改的Logo資料超出限制區域。</translation>
    </message>
    <message>
        <source>Reading the U-disk data.The percentage is reading schedule.</source>
        <translation>正在讀取隨身碟資料，百分比為讀取進度。</translation>
    </message>
    <message>
        <source>The screen is locked, can not be modified</source>
        <translation>顯示屏已鎖定，不能修改</translation>
    </message>
    <message>
        <source>Control card is saving the screen parameter to U-disk,so that computer can read back the screen parameter from the U-disk.</source>
        <translation>控制卡正在將屏參儲存到隨身碟，以便電腦從隨身碟回讀屏參。</translation>
    </message>
    <message>
        <source>Control card have not read (copy) content from U-disk,or some documents missing.</source>
        <translation>控制卡未從隨身碟讀取（複製）內容，或部分檔案缺失。</translation>
    </message>
    <message>
        <source>Program copy done,please pull out the U-disk.</source>
        <translation>節目複製完成，請拔出隨身碟。</translation>
    </message>
    <message>
        <source>The control card read content from U-disk failed, please retry or replace another U-disk.</source>
        <translation>控制卡從隨身碟讀取內容失敗，請重試或更換隨身碟。</translation>
    </message>
    <message>
        <source>U disk contains the upgrade data, control card ready to upgrade, do not power off or pull out the U disk.</source>
        <translation>隨身碟中含有升級資料，控制卡準備升級，請勿斷電或拔出隨身碟。</translation>
    </message>
    <message>
        <source>The U-disk is special,control card cannot read.</source>
        <translation>隨身碟特殊，控制卡無法讀取。</translation>
    </message>
    <message>
        <source>U disk data already be damaged.</source>
        <translation>隨身碟資料已損壞。</translation>
    </message>
    <message>
        <source>Unable to open the file allocation table.</source>
        <translation>無法開啟檔案分配表。</translation>
    </message>
    <message>
        <source>Instruction is not recognized.</source>
        <translation>無法識別的指令。</translation>
    </message>
    <message>
        <source>Programs in u-disk are not suitable for the current control card.</source>
        <translation>隨身碟中的節目不適用於目前控制卡。</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,choose wrong card serial or software version is not compatibel with fireware version.</source>
        <translation>用隨身碟修改參數時，選錯了控制卡系列，或軟體版本與韌體版本不相容。</translation>
    </message>
    <message>
        <source>Programs width in u-disk does not match the actual screen width.</source>
        <translation>隨身碟中的節目寬度與實際屏寬不符。</translation>
    </message>
    <message>
        <source>When using the U-disk to modify the screen parameter,screen parameter setting wrong(data disorder).</source>
        <translation>用隨身碟修改屏參時，屏參設定錯誤（資料錯亂）。</translation>
    </message>
    <message>
        <source>Programs height in u disk does not match the actual screen height.</source>
        <translation>隨身碟中的節目高度與實際屏高不符。</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>升級失敗</translation>
    </message>
    <message>
        <source>Choose wrong control card mode when use U disk to import programs.</source>
        <translation>用隨身碟匯入節目時選錯了控制卡型號。</translation>
    </message>
    <message>
        <source>When use U disk to modify screen parameters, Screen width overstep.</source>
        <translation>用隨身碟修改屏參時，屏寬超出範圍。</translation>
    </message>
    <message>
        <source>Fireware version of control card is not correct when use U disk to upgrade fireware version of control card.</source>
        <translation>用隨身碟升級控制卡韌體時，控制卡的韌體版本不正確。</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters, Screen height overstep.</source>
        <translation>用隨身碟修改參數時，屏高超出範圍。</translation>
    </message>
    <message>
        <source>Upgraded datas already be damaged when use U disk to upgrade fireware.</source>
        <translation>用隨身碟升級韌體時，升級資料已損壞。</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,Total pixel beyond the range.</source>
        <translation>用隨身碟修改參數時，總像素超出範圍。</translation>
    </message>
    <message>
        <source>Control card is set “automatically obtain IP”, when boot will appear this prompt, means the control card is trying to get IP.(lan-port control card default IP is：192.168.1.252)</source>
        <translation>控制卡設定了“自動取得IP”，開機時會出現此提示，表示控制卡正在取得IP。（網口控制卡預設IP為：192.168.1.252）</translation>
    </message>
    <message>
        <source>The fifth generation U-disk control card uses the sixth generation software.</source>
        <translation>第五代隨身碟控制卡使用了第六代軟體。</translation>
    </message>
    <message>
        <source>The control card had set the timer switch,and arrived off time.</source>
        <translation>控制卡設定了定時開關屏，且已到關屏時間。</translation>
    </message>
    <message>
        <source>Sub-area beyond the range.</source>
        <translation>分區超出範圍。</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Sync Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>開關</translation>
    </message>
    <message>
        <source>Brig</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Border Image</source>
        <translation>邊框圖片</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>%1 Images.</source>
        <translation>%1 張圖片。</translation>
    </message>
    <message>
        <source>Image too large.</source>
        <translation>圖片過大。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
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
        <translation>邊框</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>隨機|順時針移動|逆時針移動|閃爍|反色閃爍</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Communication type is not recognized, please upgrade your software.</source>
        <translation>無法識別通訊類型，請升級軟體。</translation>
    </message>
    <message>
        <source>Program type is not recognized, please upgrade your software.</source>
        <translation>無法識別節目類型，請升級軟體。</translation>
    </message>
    <message>
        <source>Command failed: %1</source>
        <translation>命令執行失敗：%1</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常規</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>用所選顏色繪製文字</translation>
    </message>
    <message>
        <source>Create 3D Image</source>
        <translation>生成3D圖片</translation>
    </message>
    <message>
        <source>Vertical Offset</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>幀數</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>High|Medium|Low</source>
        <translation>高|中|低</translation>
    </message>
    <message>
        <source>3D Rotation|Flip Horizontal|Flip Vertical|Flip Incline</source>
        <translation>3D旋轉|水平翻轉|垂直翻轉|傾斜翻轉</translation>
    </message>
    <message>
        <source>Failed to create a 3D image</source>
        <translation>生成3D圖片失敗</translation>
    </message>
    <message>
        <source>Create a 3D image successfully</source>
        <translation>生成3D圖片成功</translation>
    </message>
    <message>
        <source>please check the network</source>
        <translation>請檢查網路</translation>
    </message>
    <message>
        <source>The 3D image could not be saved.</source>
        <translation>無法儲存3D圖片。</translation>
    </message>
    <message>
        <source>Failed to load resource</source>
        <translation>載入資源失敗</translation>
    </message>
    <message>
        <source>Font Download</source>
        <translation>字型下載</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Program Edit</source>
        <translation>節目編輯</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>工具箱</translation>
    </message>
    <message>
        <source>Reading back the program will overwrite the current program content, whether to continue?</source>
        <translation>回讀節目將覆蓋目前節目內容，是否繼續？</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>擴展特效</translation>
    </message>
    <message>
        <source>Do you want to delete &quot;%1&quot; ?</source>
        <translation>確定要刪除「%1」嗎？</translation>
    </message>
    <message>
        <source>No web browser opened the help page. You can open it by hand: %1</source>
        <translation>沒有網頁瀏覽器開啟說明頁面。您可以手動開啟它：%1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>No file manager opened the folder. You can open it by hand: %1</source>
        <translation>沒有檔案管理員開啟該資料夾。您可以手動開啟它：%1</translation>
    </message>
</context>
</TS>
