<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnimateDlg</name>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长:</translation>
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
        <translation>端口：</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>执行</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Log保存到文件：</source>
        <translation>Log保存到文件：</translation>
    </message>
</context>
<context>
    <name>BorderDlg</name>
    <message>
        <source>Edge:</source>
        <translation>边框:</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>随机|顺时针移动|逆时针移动|闪烁|反色闪烁</translation>
    </message>
</context>
<context>
    <name>BottomToolBar</name>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DecodeHostDlg</name>
    <message>
        <source>解码</source>
        <translation>解码</translation>
    </message>
</context>
<context>
    <name>DlgBright</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>Note: Please be sure that you had connected brightness sensor before you select this.</source>
        <translation>注意：选择此项前，请确认已连接亮度传感器。</translation>
    </message>
    <message>
        <source>Delicacy:</source>
        <translation>灵敏度:</translation>
    </message>
</context>
<context>
    <name>DlgImgSel</name>
    <message>
        <source>Local Images</source>
        <translation>本地图片</translation>
    </message>
    <message>
        <source>Net Images</source>
        <translation>网络图片</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>风格</translation>
    </message>
    <message>
        <source>%1 resources downloaded.</source>
        <translation>已下载 %1 个资源。</translation>
    </message>
    <message>
        <source>%1 new resources found</source>
        <translation>发现 %1 个新资源</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>点击此处下载</translation>
    </message>
</context>
<context>
    <name>DlgProgress</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>DlgSelect</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
</context>
<context>
    <name>DlgSleep</name>
    <message>
        <source>Turn On Immediately</source>
        <translation>立即开屏</translation>
    </message>
    <message>
        <source>Turn Off Immediately</source>
        <translation>立即关屏</translation>
    </message>
    <message>
        <source>Turn On:</source>
        <translation>开屏时间:</translation>
    </message>
    <message>
        <source>Turn Off:</source>
        <translation>关屏时间:</translation>
    </message>
    <message>
        <source>Cancel Timing</source>
        <translation>取消定时</translation>
    </message>
</context>
<context>
    <name>DlgSpace</name>
    <message>
        <source>Space</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Char Space:</source>
        <translation>字间距:</translation>
    </message>
    <message>
        <source>Line Space:</source>
        <translation>行间距:</translation>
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
        <translation>局域网模式</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>WiFi名称:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>路由器SSID:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>路由器密码:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>文本编码:</translation>
    </message>
    <message>
        <source>Connect To:</source>
        <translation>连接到:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备ID:</translation>
    </message>
</context>
<context>
    <name>EditClockDlg</name>
    <message>
        <source>Hour Dot:</source>
        <translation>时点:</translation>
    </message>
    <message>
        <source>Minute Dot:</source>
        <translation>分点:</translation>
    </message>
    <message>
        <source>Hour:</source>
        <translation>时针:</translation>
    </message>
    <message>
        <source>Minute:</source>
        <translation>分针:</translation>
    </message>
    <message>
        <source>Second:</source>
        <translation>秒针:</translation>
    </message>
    <message>
        <source>Round|Rect</source>
        <translation>圆形|方形</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数字</translation>
    </message>
</context>
<context>
    <name>EditClockLagDlg</name>
    <message>
        <source>Stroke</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Ambl light:</source>
        <translation>环境光:</translation>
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
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Select Text</source>
        <translation>选择文本</translation>
    </message>
    <message>
        <source>Line &amp; Char Spaceing</source>
        <translation>行间距和字间距</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>用所选颜色绘制文字</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>扩展特效</translation>
    </message>
    <message>
        <source>Antialias</source>
        <translation>抗锯齿</translation>
    </message>
</context>
<context>
    <name>EditTableDlg</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Grid Color</source>
        <translation>表格线颜色</translation>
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
        <translation>单行</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>顺序:</translation>
    </message>
    <message>
        <source>Date/Week/Time|Date/Time/Week</source>
        <translation>日期/星期/时间|日期/时间/星期</translation>
    </message>
</context>
<context>
    <name>EditVideoDlg</name>
    <message>
        <source>Select Video</source>
        <translation>选择视频</translation>
    </message>
</context>
<context>
    <name>ExEffect</name>
    <message>
        <source>Ambl light</source>
        <translation>环境光</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>扩展特效</translation>
    </message>
    <message>
        <source>Text Strokes</source>
        <translation>文字描边</translation>
    </message>
</context>
<context>
    <name>FrmDebug</name>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>timed out.</source>
        <translation>超时。</translation>
    </message>
</context>
<context>
    <name>HttpTransfer</name>
    <message>
        <source>The server answered with status %1.</source>
        <translation>服务器返回状态 %1。</translation>
    </message>
    <message>
        <source>No web service is set up.</source>
        <translation>未设置网络服务。</translation>
    </message>
</context>
<context>
    <name>Libstr</name>
    <message>
        <source>Incorrect password</source>
        <translation>密码错误</translation>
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
        <translation>正在处理：%1%...</translation>
    </message>
    <message>
        <source>The upgrade file does not match, or the file is corrupted. Please download the correct file.</source>
        <translation>升级文件不匹配或已损坏，请下载正确的文件。</translation>
    </message>
    <message>
        <source>Error on start command: %1</source>
        <translation>开始命令出错：%1</translation>
    </message>
    <message>
        <source>Error on finish command:%1</source>
        <translation>结束命令出错：%1</translation>
    </message>
    <message>
        <source>Reading back...</source>
        <translation>正在回读...</translation>
    </message>
    <message>
        <source>Finish reading back</source>
        <translation>回读完成</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在启动...</translation>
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
        <translation>正在编译...</translation>
    </message>
    <message>
        <source>Device locked</source>
        <translation>设备已锁定</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>正在写入 %1...</translation>
    </message>
    <message>
        <source>Finish writing</source>
        <translation>写入完成</translation>
    </message>
    <message>
        <source>Send finished</source>
        <translation>发送完成</translation>
    </message>
    <message>
        <source>Write data error</source>
        <translation>写入数据出错</translation>
    </message>
    <message>
        <source>Send data error</source>
        <translation>发送数据出错</translation>
    </message>
    <message>
        <source>Sending %1...</source>
        <translation>正在发送 %1...</translation>
    </message>
    <message>
        <source>Current software version is lower, please update</source>
        <translation>当前软件版本过低，请升级</translation>
    </message>
    <message>
        <source>Zone is overlap in: %1, do you want to edit it ?</source>
        <translation>%1 中的区域有重叠，是否编辑？</translation>
    </message>
    <message>
        <source>Compile data error</source>
        <translation>编译数据出错</translation>
    </message>
    <message>
        <source>Send data error:%1. Try again ?</source>
        <translation>发送数据出错：%1。是否重试？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Send timeout</source>
        <translation>发送超时</translation>
    </message>
    <message>
        <source>Recieve timeout</source>
        <translation>接收超时</translation>
    </message>
    <message>
        <source>Socket is invalid</source>
        <translation>网络连接无效</translation>
    </message>
    <message>
        <source>Network send error</source>
        <translation>网络发送出错</translation>
    </message>
    <message>
        <source>Netword recieve error</source>
        <translation>网络接收出错</translation>
    </message>
    <message>
        <source>Serial is invalid</source>
        <translation>串口无效</translation>
    </message>
    <message>
        <source>Serial send error</source>
        <translation>串口发送出错</translation>
    </message>
    <message>
        <source>Serial recieve error</source>
        <translation>串口接收出错</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>打开文件出错</translation>
    </message>
    <message>
        <source>Write file error</source>
        <translation>写入文件出错</translation>
    </message>
    <message>
        <source>Screen is not selected</source>
        <translation>未选择显示屏</translation>
    </message>
    <message>
        <source>Screen is not sendable</source>
        <translation>显示屏不可发送</translation>
    </message>
    <message>
        <source>Screen is disconnected</source>
        <translation>显示屏未连接</translation>
    </message>
    <message>
        <source>Draw content error</source>
        <translation>绘制内容出错</translation>
    </message>
    <message>
        <source>No data can be sent</source>
        <translation>没有可发送的数据</translation>
    </message>
    <message>
        <source>Wnds are overlapped</source>
        <translation>窗口有重叠</translation>
    </message>
    <message>
        <source>Current WIFI password is too simple, modify now?</source>
        <translation>当前WiFi密码过于简单，是否立即修改？</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通讯出错</translation>
    </message>
    <message>
        <source>Checksum error</source>
        <translation>校验出错</translation>
    </message>
    <message>
        <source>Unknow command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>Unsupported command</source>
        <translation>不支持的命令</translation>
    </message>
    <message>
        <source>Parameter error</source>
        <translation>参数错误</translation>
    </message>
    <message>
        <source>Bad data</source>
        <translation>数据错误</translation>
    </message>
    <message>
        <source>Command failed</source>
        <translation>命令执行失败</translation>
    </message>
    <message>
        <source>Too large the Width</source>
        <translation>宽度过大</translation>
    </message>
    <message>
        <source>Too large the Height</source>
        <translation>高度过大</translation>
    </message>
    <message>
        <source>Too large width or height</source>
        <translation>宽度或高度过大</translation>
    </message>
    <message>
        <source>Low power, Please restart the Panel</source>
        <translation>电量不足，请重启显示屏</translation>
    </message>
    <message>
        <source>Too many Messages</source>
        <translation>消息过多</translation>
    </message>
    <message>
        <source>Too many the Programs</source>
        <translation>节目过多</translation>
    </message>
    <message>
        <source>Control parameters have been locked, can&apos;t modify</source>
        <translation>控制参数已锁定，不能修改</translation>
    </message>
    <message>
        <source>Upgrade file version is too low or error</source>
        <translation>升级文件版本过低或有误</translation>
    </message>
    <message>
        <source>Network busy</source>
        <translation>网络忙</translation>
    </message>
    <message>
        <source>No data to read back</source>
        <translation>没有可回读的数据</translation>
    </message>
    <message>
        <source>Device password is not provided or does not match when sending programs</source>
        <translation>发送节目时未提供设备密码或密码不符</translation>
    </message>
    <message>
        <source>Can&apos;t recognize id when setting data</source>
        <translation>设置数据时无法识别ID</translation>
    </message>
    <message>
        <source>Unknow error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Animate</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Ram</source>
        <translation>内存区</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>相册</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>R</source>
        <translation>红</translation>
    </message>
    <message>
        <source>G</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>B</source>
        <translation>蓝</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>Eat left|Eat right|Butterfly left|Butterfly right|Wave|Word Rotate|Word Scale|Fly to Left|Fly to Right|Move Left|Roll to Left|Roll to Right|Swing|Sector|Word by word rolling</source>
        <translation>左吞噬|右吞噬|左蝶舞|右蝶舞|波浪|文字旋转|文字缩放|飞向左|飞向右|左移|向左滚动|向右滚动|摇摆|扇形|逐字滚动</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>--Countdown Error--</source>
        <translation>--倒计时错误--</translation>
    </message>
    <message>
        <source>Tem</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Hum</source>
        <translation>湿度</translation>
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
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Failed to connect to AP</source>
        <translation>连接AP失败</translation>
    </message>
    <message>
        <source>Domain name resolution error</source>
        <translation>域名解析错误</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>正在连接服务器...</translation>
    </message>
    <message>
        <source>Network anomaly</source>
        <translation>网络异常</translation>
    </message>
    <message>
        <source>Iinsufficient memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The file holds no pictures.</source>
        <translation>该文件不含画面。</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>该文件大于 %1 MiB。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>该文件是空的。</translation>
    </message>
    <message>
        <source>The file is damaged or in a format that cannot be read.</source>
        <translation>该文件已损坏，或其格式无法读取。</translation>
    </message>
    <message>
        <source>The disk is full: the export needs %1 and the disk has %2 for it.</source>
        <translation>磁盘已满：导出需要 %1，而磁盘只能为它提供 %2。</translation>
    </message>
    <message>
        <source>The sign shows only the first %1 s of this video.</source>
        <translation>显示屏只播放此视频的前 %1 秒。</translation>
    </message>
    <message>
        <source>The earlier export had been removed to make room for this one: the disk now holds no export.</source>
        <translation>为了腾出空间，之前导出的内容已被删除：磁盘上现在没有任何导出内容。</translation>
    </message>
    <message>
        <source>The disk holds a file named %1 where the export goes: it is left as it is, and the export cannot be written there.</source>
        <translation>磁盘上导出的位置有一个名为 %1 的文件：该文件保持原样，导出无法写入该处。</translation>
    </message>
</context>
<context>
    <name>MobileFontDown</name>
    <message>
        <source>Get font list...</source>
        <translation>正在获取字体列表...</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>字体名称</translation>
    </message>
    <message>
        <source>Get font list failed:</source>
        <translation>获取字体列表失败:</translation>
    </message>
    <message>
        <source>Get font failed:</source>
        <translation>获取字体失败:</translation>
    </message>
    <message>
        <source>The list is not a font list.</source>
        <translation>该列表不是字体列表。</translation>
    </message>
    <message>
        <source>The file is not a font.</source>
        <translation>该文件不是字体。</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>%1 Fonts, %2 Downloaded.</source>
        <translation>共 %1 个字体，已下载 %2 个。</translation>
    </message>
</context>
<context>
    <name>MobileIpSetup</name>
    <message>
        <source>Remote IP:</source>
        <translation>远程IP:</translation>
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
        <translation>不能删除最后一个节目。</translation>
    </message>
</context>
<context>
    <name>MobileRmPanelSetup</name>
    <message>
        <source>ModuleWrap:</source>
        <translation>模组折行:</translation>
    </message>
    <message>
        <source>Scan Mode:</source>
        <translation>扫描方式:</translation>
    </message>
    <message>
        <source>Scan Optimize:</source>
        <translation>扫描优化:</translation>
    </message>
</context>
<context>
    <name>MobileToolBox</name>
    <message>
        <source>WiFi Setup</source>
        <translation>WiFi设置</translation>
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
        <translation>时间:</translation>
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
        <translation>随机|顺时针移动|逆时针移动|黑白闪烁|反色闪烁|顺时针流水|逆时针流水</translation>
    </message>
</context>
<context>
    <name>ProgDateTimeRange</name>
    <message>
        <source>Date range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定时</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <source>Program With Animate</source>
        <translation>带动画的节目</translation>
    </message>
    <message>
        <source>Program With Text</source>
        <translation>带文本的节目</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
</context>
<context>
    <name>str</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Scan QR Code to share soft.</source>
        <translation>扫描二维码分享软件。</translation>
    </message>
    <message>
        <source>Get New Version</source>
        <translation>获取新版本</translation>
    </message>
    <message>
        <source>Temporary file %1</source>
        <translation>临时文件 %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>问题反馈</translation>
    </message>
    <message>
        <source>Enter your comments &amp; suggestions here, help us improve products.</source>
        <translation>请在此输入您的意见和建议，帮助我们改进产品。</translation>
    </message>
    <message>
        <source>Your e-mail address:</source>
        <translation>您的电子邮箱:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>Please confirm the new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Modify password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Please enter the old password</source>
        <translation>请输入旧密码</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The password file cannot be read.</source>
        <translation>无法读取密码文件。</translation>
    </message>
    <message>
        <source>Inconsistent password input</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>无法保存密码。</translation>
    </message>
    <message>
        <source>Start To</source>
        <translation>启动到</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Quick Text</source>
        <translation>快速文本</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Time-like Page Default Hold</source>
        <translation>时间类页面默认停留</translation>
    </message>
    <message>
        <source>Trim The Ending Space</source>
        <translation>去除末尾空格</translation>
    </message>
    <message>
        <source>Limit Video Size</source>
        <translation>限制视频大小</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Smart Network</source>
        <translation>智能网络</translation>
    </message>
    <message>
        <source>None|Auto|Force</source>
        <translation>无|自动|强制</translation>
    </message>
    <message>
        <source>Weekly|Monthly|Never</source>
        <translation>每周|每月|从不</translation>
    </message>
    <message>
        <source>Disable|Smart|Always enable</source>
        <translation>禁用|智能|始终启用</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Current version is the latest.</source>
        <translation>当前已是最新版本。</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>特技</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Time lags</source>
        <translation>时差</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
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
        <translation>目标时间</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>计时类型</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>动画速度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Remove color</source>
        <translation>去除颜色</translation>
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
        <translation>允许负数</translation>
    </message>
    <message>
        <source>Min-width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Initial Time</source>
        <translation>初始时间</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自动开始</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Add Column</source>
        <translation>添加列</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>删除列</translation>
    </message>
    <message>
        <source>Merge Cells</source>
        <translation>合并单元格</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>确定删除第%1-%2行吗？</source>
        <translation>确定删除第%1-%2行吗？</translation>
    </message>
    <message>
        <source>确定删除第%1-%2列吗？</source>
        <translation>确定删除第%1-%2列吗？</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The table cannot be saved to %1. Please try another place.</source>
        <translation>无法将表格保存到 %1，请换一个位置。</translation>
    </message>
    <message>
        <source>Open from file</source>
        <translation>从文件打开</translation>
    </message>
    <message>
        <source>%1 cannot be read as a workbook. The table stays as it is.</source>
        <translation>无法将 %1 作为工作簿读取，表格保持不变。</translation>
    </message>
    <message>
        <source>A-temperature only|B-Temper &amp; Humidity</source>
        <translation>A型-单温度|B型-温度+湿度</translation>
    </message>
    <message>
        <source>Senser</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>单行</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humi</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Temp Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Keep width align</source>
        <translation>数字两位对齐</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source> is not a supported format</source>
        <translation> 不是支持的格式</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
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
        <translation>超小|较小|小|中|大</translation>
    </message>
    <message>
        <source>Count down|Timer</source>
        <translation>倒计时|正计时</translation>
    </message>
    <message>
        <source>Conn</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Panel ID</source>
        <translation>屏号</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制卡</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Normal(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|Full Color(QZ-RZx)|Full Color &amp; Video(QZ-RNx/RYx/RKx/RDx)</source>
        <translation>普通(QZ-G3x/K3x/N3x/D3x/W3x/V3x/PHx)|全彩(QZ-RZx)|全彩视频(QZ-RNx/RYx/RKx/RDx)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>COM(RS232)</source>
        <translation>串口(RS232)</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>串口号</translation>
    </message>
    <message>
        <source>IP Address bad.</source>
        <translation>IP地址有误。</translation>
    </message>
    <message>
        <source>Device Lock</source>
        <translation>设备锁</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Input password to continue</source>
        <translation>请输入密码以继续</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Start Update</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <source>Udisk Update</source>
        <translation>U盘升级</translation>
    </message>
    <message>
        <source>Tip: Do not turn off the power when upgrading, try to keep the data cable and power cable stable.</source>
        <translation>提示：升级过程中请勿断电，并保持数据线和电源线稳定。</translation>
    </message>
    <message>
        <source>Could not find the file or the file is bad</source>
        <translation>找不到文件或文件已损坏</translation>
    </message>
    <message>
        <source>Must input a password</source>
        <translation>必须输入密码</translation>
    </message>
    <message>
        <source>Local|Remote</source>
        <translation>本地|远程</translation>
    </message>
    <message>
        <source>Default IP</source>
        <translation>默认IP</translation>
    </message>
    <message>
        <source>Panel Mac</source>
        <translation>控制卡MAC</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>自动获取IP</translation>
    </message>
    <message>
        <source>Assign IP for PC</source>
        <translation>为电脑分配IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工作方式</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>网络类型</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Cluster via 4G</source>
        <translation>4G集群</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Server IP or domain</source>
        <translation>服务器IP或域名</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Heartbeat Interval</source>
        <translation>心跳间隔</translation>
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
        <translation>当前控制卡IP为 %1（由DHCP分配）</translation>
    </message>
    <message>
        <source>Current baudrate is %1</source>
        <translation>当前波特率为 %1</translation>
    </message>
    <message>
        <source>Please configrue the LAN parameter in web page!</source>
        <translation>请在网页中配置局域网参数！</translation>
    </message>
    <message>
        <source>Current Id is %1</source>
        <translation>当前ID为 %1</translation>
    </message>
    <message>
        <source>RGB Order</source>
        <translation>RGB顺序</translation>
    </message>
    <message>
        <source>Color Type</source>
        <translation>颜色类型</translation>
    </message>
    <message>
        <source>Scan Type</source>
        <translation>扫描方式</translation>
    </message>
    <message>
        <source>OE Polar</source>
        <translation>OE极性</translation>
    </message>
    <message>
        <source>Data Polar</source>
        <translation>数据极性</translation>
    </message>
    <message>
        <source>Row Encoder</source>
        <translation>行译码</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Mirror Spec</source>
        <translation>镜像规格</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>消隐</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>扫描设置</translation>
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
        <translation>占空比</translation>
    </message>
    <message>
        <source>Screen Setup</source>
        <translation>显示屏设置</translation>
    </message>
    <message>
        <source>None(7 colors)|4|8|16|32(32766 colors)|64(262144 colors)|128(2097152 colors)|256(True color)</source>
        <translation>无(7色)|4|8|16|32(32766色)|64(262144色)|128(2097152色)|256(真彩色)</translation>
    </message>
    <message>
        <source>Equilibrium 1|Equilibrium 2|Image|Eliminate Dark Light</source>
        <translation>均衡1|均衡2|图像|消除暗亮线</translation>
    </message>
    <message>
        <source>Frequency Priority|Normal|Brightness Priority</source>
        <translation>频率优先|正常|亮度优先</translation>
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
        <translation>参数已保存，请通过U盘更新参数。</translation>
    </message>
    <message>
        <source>Total W:%1,Total H:%2</source>
        <translation>总宽:%1,总高:%2</translation>
    </message>
    <message>
        <source>RecvCard Row</source>
        <translation>接收卡行数</translation>
    </message>
    <message>
        <source>RecvCard Col</source>
        <translation>接收卡列数</translation>
    </message>
    <message>
        <source>RecvCard W</source>
        <translation>接收卡宽度</translation>
    </message>
    <message>
        <source>RecvCard H</source>
        <translation>接收卡高度</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>全部设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Card:%1
Width:%2
Height:%3</source>
        <translation>卡:%1
宽:%2
高:%3</translation>
    </message>
    <message>
        <source>The number of receive cards currently set does not match the number of detected receive cards, please reset.</source>
        <translation>当前设置的接收卡数量与检测到的接收卡数量不符，请重新设置。</translation>
    </message>
    <message>
        <source>Did not complete the receive card connection settings,please finish the settings!</source>
        <translation>接收卡连接设置尚未完成，请完成设置！</translation>
    </message>
    <message>
        <source>Receive card total width and screen width does not match, continue to set?</source>
        <translation>接收卡总宽度与显示屏宽度不符，是否继续设置？</translation>
    </message>
    <message>
        <source>Receive card total height and screen height does not match, continue to set?</source>
        <translation>接收卡总高度与显示屏高度不符，是否继续设置？</translation>
    </message>
    <message>
        <source>Receive card total width&amp;height and screen width&amp;height does not match, continue to set?</source>
        <translation>接收卡总宽度和高度与显示屏宽度和高度不符，是否继续设置？</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Non-specific Chip|MBI|PR|SUM</source>
        <translation>通用芯片|MBI|PR|SUM</translation>
    </message>
    <message>
        <source>Basic Options</source>
        <translation>基本选项</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>Refresh Acceleration</source>
        <translation>刷新加速</translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation>亮度等级</translation>
    </message>
    <message>
        <source>Priority Mode</source>
        <translation>优先模式</translation>
    </message>
    <message>
        <source>Hub Type</source>
        <translation>HUB类型</translation>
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
        <translation>驱动类型</translation>
    </message>
    <message>
        <source>Parameters Info</source>
        <translation>参数信息</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Send Card Setup</source>
        <translation>发送卡设置</translation>
    </message>
    <message>
        <source>Receive Card Setup</source>
        <translation>接收卡设置</translation>
    </message>
    <message>
        <source>Connection Setup</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Brightness priority|Refresh rate priority|Grayscale priority</source>
        <translation>亮度优先|刷新率优先|灰度优先</translation>
    </message>
    <message>
        <source>Low light|Normal|High light</source>
        <translation>低亮|正常|高亮</translation>
    </message>
    <message>
        <source>Can&apos;t connect to controller.</source>
        <translation>无法连接到控制卡。</translation>
    </message>
    <message>
        <source>Effective width or height is too small,please adjust the parameters!</source>
        <translation>有效宽度或高度过小，请调整参数！</translation>
    </message>
    <message>
        <source>Min OE is too small,please asjust the parameters!</source>
        <translation>最小OE过小，请调整参数！</translation>
    </message>
    <message>
        <source>Detecting the recv card, please be patient...</source>
        <translation>正在检测接收卡，请耐心等待...</translation>
    </message>
    <message>
        <source>Detection recv card is completed, a total of %1 cards found:</source>
        <translation>接收卡检测完成，共找到 %1 张卡：</translation>
    </message>
    <message>
        <source>Number %1 receive card, version number:%2</source>
        <translation>第 %1 张接收卡，版本号：%2</translation>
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
        <translation>带138|无138</translation>
    </message>
    <message>
        <source>Afterglow Polar</source>
        <translation>余辉极性</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>颜色校正</translation>
    </message>
    <message>
        <source>Red Correction</source>
        <translation>红色校正</translation>
    </message>
    <message>
        <source>Green Correction</source>
        <translation>绿色校正</translation>
    </message>
    <message>
        <source>Blue Correction</source>
        <translation>蓝色校正</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>输出模式</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Normal output|Two separate output|Four separate output</source>
        <translation>普通输出|两路分开输出|四路分开输出</translation>
    </message>
    <message>
        <source>Warp mode</source>
        <translation>折行方式</translation>
    </message>
    <message>
        <source>Warp num</source>
        <translation>折行数</translation>
    </message>
    <message>
        <source>Warp bit</source>
        <translation>折行位</translation>
    </message>
    <message>
        <source>Smart Scan...</source>
        <translation>智能扫描...</translation>
    </message>
    <message>
        <source>Usb Scan Point...</source>
        <translation>USB描点...</translation>
    </message>
    <message>
        <source>The module could not be saved to %1: %2</source>
        <translation>无法将模组保存到 %1：%2</translation>
    </message>
    <message>
        <source>Automatic sync time</source>
        <translation>自动同步时间</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>时间间隔</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Read failed:%1</source>
        <translation>读取失败：%1</translation>
    </message>
    <message>
        <source>Current brightness is: %1</source>
        <translation>当前亮度为：%1</translation>
    </message>
    <message>
        <source>Turn On/Off</source>
        <translation>开关屏</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Please input the module information description</source>
        <translation>请输入模组信息描述</translation>
    </message>
    <message>
        <source>Set the basic information</source>
        <translation>设置基本信息</translation>
    </message>
    <message>
        <source>Set the data polarity</source>
        <translation>设置数据极性</translation>
    </message>
    <message>
        <source>Set the OE polarity</source>
        <translation>设置OE极性</translation>
    </message>
    <message>
        <source>Set the color channel</source>
        <translation>设置颜色通道</translation>
    </message>
    <message>
        <source>Determine the row height of a group of RGB</source>
        <translation>确定一组RGB的行高</translation>
    </message>
    <message>
        <source>Determine scan type</source>
        <translation>确定扫描方式</translation>
    </message>
    <message>
        <source>Track point</source>
        <translation>描点</translation>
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
        <translation>显示状态</translation>
    </message>
    <message>
        <source>A on B off|B on A off</source>
        <translation>A亮B灭|B亮A灭</translation>
    </message>
    <message>
        <source>B is brighter than A|A is brighter than B|The same brightness</source>
        <translation>B比A亮|A比B亮|亮度相同</translation>
    </message>
    <message>
        <source>Non-specific Chip</source>
        <translation>通用芯片</translation>
    </message>
    <message>
        <source>Module Width</source>
        <translation>模组宽度</translation>
    </message>
    <message>
        <source>Module Height</source>
        <translation>模组高度</translation>
    </message>
    <message>
        <source>Jump: Every</source>
        <translation>跳点：每</translation>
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
        <translation>跳点数</translation>
    </message>
    <message>
        <source>&gt; 16 Scan</source>
        <translation>&gt; 16扫</translation>
    </message>
    <message>
        <source>Chip Series</source>
        <translation>芯片系列</translation>
    </message>
    <message>
        <source>Chip Type</source>
        <translation>芯片型号</translation>
    </message>
    <message>
        <source>E signal|595 chip|5958 chip</source>
        <translation>E信号|595芯片|5958芯片</translation>
    </message>
    <message>
        <source>How many rows of light</source>
        <translation>亮了多少行</translation>
    </message>
    <message>
        <source>Void Point</source>
        <translation>空点</translation>
    </message>
    <message>
        <source>The first point of the line is a mistake.</source>
        <translation>该行的第一个点有误。</translation>
    </message>
    <message>
        <source>Track point error, please track point again.</source>
        <translation>描点有误，请重新描点。</translation>
    </message>
    <message>
        <source>Automatic switching</source>
        <translation>自动切换</translation>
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
        <translation>局域网模式</translation>
    </message>
    <message>
        <source>WiFi Name:</source>
        <translation>WiFi名称:</translation>
    </message>
    <message>
        <source>Router SSID:</source>
        <translation>路由器SSID:</translation>
    </message>
    <message>
        <source>Router Password:</source>
        <translation>路由器密码:</translation>
    </message>
    <message>
        <source>Text Encoding:</source>
        <translation>文本编码:</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Must connected to LED Screen first.</source>
        <translation>请先连接LED显示屏。</translation>
    </message>
    <message>
        <source>Only WiFi controller card can use this function.</source>
        <translation>只有WiFi控制卡才能使用此功能。</translation>
    </message>
    <message>
        <source>This function can only be used when controller is under the AP mode.</source>
        <translation>只有控制卡处于AP模式时才能使用此功能。</translation>
    </message>
    <message>
        <source>Password must be 8 characters.</source>
        <translation>密码必须为8个字符。</translation>
    </message>
    <message>
        <source>New password is too simple(Don&apos;t use numbers only or letters only)</source>
        <translation>新密码过于简单（不要只用数字或只用字母）</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The remembered passwords could not be saved: %1</source>
        <translation>无法保存记住的密码：%1</translation>
    </message>
    <message>
        <source>Connected </source>
        <translation>已连接 </translation>
    </message>
    <message>
        <source>No u disk or no parameter file in u disk.Would you like to assign it ?</source>
        <translation>没有U盘或U盘中没有参数文件，是否指定一个？</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>File Bad</source>
        <translation>文件损坏</translation>
    </message>
    <message>
        <source>Command succeed.</source>
        <translation>命令执行成功。</translation>
    </message>
    <message>
        <source>WLAN settings</source>
        <translation>WLAN设置</translation>
    </message>
    <message>
        <source>
Please select a network which name begin with &quot;QZ-WIFI_xx&quot; in the %1 (Default password:%2).</source>
        <translation>
请在%1中选择名称以&quot;QZ-WIFI_xx&quot;开头的网络（默认密码：%2）。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>添加</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save the project with a new name.</source>
        <translation>以新名称保存工程。</translation>
    </message>
    <message>
        <source>Export to USB(*.qzu)...</source>
        <translation>导出到U盘(*.qzu)...</translation>
    </message>
    <message>
        <source>Export the project to USB disk</source>
        <translation>将工程导出到U盘</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Quits the application.</source>
        <translation>退出应用程序。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add Special Area</source>
        <translation>添加特殊区域</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Connect Panel Manually</source>
        <translation>手动连接显示屏</translation>
    </message>
    <message>
        <source>Panel Setup</source>
        <translation>显示屏设置</translation>
    </message>
    <message>
        <source>Advanced Panel Inner Setup</source>
        <translation>显示屏高级内部设置</translation>
    </message>
    <message>
        <source>WIFI Setup</source>
        <translation>WiFi设置</translation>
    </message>
    <message>
        <source>Reset panel</source>
        <translation>复位显示屏</translation>
    </message>
    <message>
        <source>Reset panel parameters.</source>
        <translation>复位显示屏参数。</translation>
    </message>
    <message>
        <source>Import paramemter from file</source>
        <translation>从文件导入参数</translation>
    </message>
    <message>
        <source>Import Screen Param From U Disk(*.qzr)...</source>
        <translation>从U盘导入屏参(*.qzr)...</translation>
    </message>
    <message>
        <source>Read back program</source>
        <translation>回读节目</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>The project %1 cannot be opened. The project on screen stays as it is.</source>
        <translation>无法打开工程 %1，当前工程保持不变。</translation>
    </message>
    <message>
        <source>The project cannot be saved to %1. Nothing has changed; please try another place.</source>
        <translation>无法将工程保存到 %1。未做任何更改，请换一个位置。</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>Panel propertites</source>
        <translation>显示屏属性</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Color border</source>
        <translation>彩色边框</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the current object.</source>
        <translation>删除当前对象。</translation>
    </message>
    <message>
        <source>Insert </source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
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
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Automatic pop-up U disk</source>
        <translation>自动弹出U盘</translation>
    </message>
    <message>
        <source>Import type</source>
        <translation>导入方式</translation>
    </message>
    <message>
        <source>U disk updates program|U disk plays program</source>
        <translation>U盘更新节目|U盘播放节目</translation>
    </message>
    <message>
        <source>Sync time, adjust</source>
        <translation>同步时间，校时</translation>
    </message>
    <message>
        <source>Include Wi-Fi parameters</source>
        <translation>包含WiFi参数</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>调节亮度</translation>
    </message>
    <message>
        <source>Timing On/Off</source>
        <translation>定时开关屏</translation>
    </message>
    <message>
        <source>No change|Use timing sleep|Cancel timing sleep</source>
        <translation>不更改|使用定时休眠|取消定时休眠</translation>
    </message>
    <message>
        <source>Include panel parameters</source>
        <translation>包含屏参</translation>
    </message>
    <message>
        <source>Include module information</source>
        <translation>包含模组信息</translation>
    </message>
    <message>
        <source>Prompt characters</source>
        <translation>提示字符</translation>
    </message>
    <message>
        <source>Detected USB Disk.</source>
        <translation>已检测到U盘。</translation>
    </message>
    <message>
        <source>No USB disk be found.</source>
        <translation>未找到U盘。</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>重置WiFi</translation>
    </message>
    <message>
        <source>The name and the password cannot contain &quot;&amp;&quot;.</source>
        <translation>名称和密码不能包含&quot;&amp;&quot;。</translation>
    </message>
    <message>
        <source>(Just for U-disk control card)</source>
        <translation>（仅用于U盘控制卡）</translation>
    </message>
    <message>
        <source>Detected U-disk insert.</source>
        <translation>检测到U盘插入。</translation>
    </message>
    <message>
        <source>Edit too many programs，exceed memory or U disk modified Logo data exceed limitaion aear.</source>
        <translation>编辑的节目过多，超出内存，或U盘修改的Logo数据超出限制区域。</translation>
    </message>
    <message>
        <source>Reading the U-disk data.The percentage is reading schedule.</source>
        <translation>正在读取U盘数据，百分比为读取进度。</translation>
    </message>
    <message>
        <source>The screen is locked, can not be modified</source>
        <translation>显示屏已锁定，不能修改</translation>
    </message>
    <message>
        <source>Control card is saving the screen parameter to U-disk,so that computer can read back the screen parameter from the U-disk.</source>
        <translation>控制卡正在将屏参保存到U盘，以便电脑从U盘回读屏参。</translation>
    </message>
    <message>
        <source>Control card have not read (copy) content from U-disk,or some documents missing.</source>
        <translation>控制卡未从U盘读取（复制）内容，或部分文件缺失。</translation>
    </message>
    <message>
        <source>Program copy done,please pull out the U-disk.</source>
        <translation>节目复制完成，请拔出U盘。</translation>
    </message>
    <message>
        <source>The control card read content from U-disk failed, please retry or replace another U-disk.</source>
        <translation>控制卡从U盘读取内容失败，请重试或更换U盘。</translation>
    </message>
    <message>
        <source>U disk contains the upgrade data, control card ready to upgrade, do not power off or pull out the U disk.</source>
        <translation>U盘中含有升级数据，控制卡准备升级，请勿断电或拔出U盘。</translation>
    </message>
    <message>
        <source>The U-disk is special,control card cannot read.</source>
        <translation>U盘特殊，控制卡无法读取。</translation>
    </message>
    <message>
        <source>U disk data already be damaged.</source>
        <translation>U盘数据已损坏。</translation>
    </message>
    <message>
        <source>Unable to open the file allocation table.</source>
        <translation>无法打开文件分配表。</translation>
    </message>
    <message>
        <source>Instruction is not recognized.</source>
        <translation>无法识别的指令。</translation>
    </message>
    <message>
        <source>Programs in u-disk are not suitable for the current control card.</source>
        <translation>U盘中的节目不适用于当前控制卡。</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,choose wrong card serial or software version is not compatibel with fireware version.</source>
        <translation>用U盘修改参数时，选错了控制卡系列，或软件版本与固件版本不兼容。</translation>
    </message>
    <message>
        <source>Programs width in u-disk does not match the actual screen width.</source>
        <translation>U盘中的节目宽度与实际屏宽不符。</translation>
    </message>
    <message>
        <source>When using the U-disk to modify the screen parameter,screen parameter setting wrong(data disorder).</source>
        <translation>用U盘修改屏参时，屏参设置错误（数据错乱）。</translation>
    </message>
    <message>
        <source>Programs height in u disk does not match the actual screen height.</source>
        <translation>U盘中的节目高度与实际屏高不符。</translation>
    </message>
    <message>
        <source>Upgrade failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Choose wrong control card mode when use U disk to import programs.</source>
        <translation>用U盘导入节目时选错了控制卡型号。</translation>
    </message>
    <message>
        <source>When use U disk to modify screen parameters, Screen width overstep.</source>
        <translation>用U盘修改屏参时，屏宽超出范围。</translation>
    </message>
    <message>
        <source>Fireware version of control card is not correct when use U disk to upgrade fireware version of control card.</source>
        <translation>用U盘升级控制卡固件时，控制卡的固件版本不正确。</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters, Screen height overstep.</source>
        <translation>用U盘修改参数时，屏高超出范围。</translation>
    </message>
    <message>
        <source>Upgraded datas already be damaged when use U disk to upgrade fireware.</source>
        <translation>用U盘升级固件时，升级数据已损坏。</translation>
    </message>
    <message>
        <source>When use U disk to modify parameters,Total pixel beyond the range.</source>
        <translation>用U盘修改参数时，总像素超出范围。</translation>
    </message>
    <message>
        <source>Control card is set “automatically obtain IP”, when boot will appear this prompt, means the control card is trying to get IP.(lan-port control card default IP is：192.168.1.252)</source>
        <translation>控制卡设置了“自动获取IP”，开机时会出现此提示，表示控制卡正在获取IP。（网口控制卡默认IP为：192.168.1.252）</translation>
    </message>
    <message>
        <source>The fifth generation U-disk control card uses the sixth generation software.</source>
        <translation>第五代U盘控制卡使用了第六代软件。</translation>
    </message>
    <message>
        <source>The control card had set the timer switch,and arrived off time.</source>
        <translation>控制卡设置了定时开关屏，且已到关屏时间。</translation>
    </message>
    <message>
        <source>Sub-area beyond the range.</source>
        <translation>分区超出范围。</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Sync Time</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Brig</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Exp</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Border Image</source>
        <translation>边框图片</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>%1 Images.</source>
        <translation>%1 张图片。</translation>
    </message>
    <message>
        <source>Image too large.</source>
        <translation>图片过大。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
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
        <translation>边框</translation>
    </message>
    <message>
        <source>Random|Clockwise move|Anticlockwise move|Flash|Reverse Flash</source>
        <translation>随机|顺时针移动|逆时针移动|闪烁|反色闪烁</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Communication type is not recognized, please upgrade your software.</source>
        <translation>无法识别通讯类型，请升级软件。</translation>
    </message>
    <message>
        <source>Program type is not recognized, please upgrade your software.</source>
        <translation>无法识别节目类型，请升级软件。</translation>
    </message>
    <message>
        <source>Command failed: %1</source>
        <translation>命令执行失败：%1</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Render the text with the selected color</source>
        <translation>用所选颜色绘制文字</translation>
    </message>
    <message>
        <source>Create 3D Image</source>
        <translation>生成3D图片</translation>
    </message>
    <message>
        <source>Vertical Offset</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>帧数</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>High|Medium|Low</source>
        <translation>高|中|低</translation>
    </message>
    <message>
        <source>3D Rotation|Flip Horizontal|Flip Vertical|Flip Incline</source>
        <translation>3D旋转|水平翻转|垂直翻转|倾斜翻转</translation>
    </message>
    <message>
        <source>Failed to create a 3D image</source>
        <translation>生成3D图片失败</translation>
    </message>
    <message>
        <source>Create a 3D image successfully</source>
        <translation>生成3D图片成功</translation>
    </message>
    <message>
        <source>please check the network</source>
        <translation>请检查网络</translation>
    </message>
    <message>
        <source>The 3D image could not be saved.</source>
        <translation>无法保存3D图片。</translation>
    </message>
    <message>
        <source>Failed to load resource</source>
        <translation>加载资源失败</translation>
    </message>
    <message>
        <source>Font Download</source>
        <translation>字体下载</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Program Edit</source>
        <translation>节目编辑</translation>
    </message>
    <message>
        <source>Tool Box</source>
        <translation>工具箱</translation>
    </message>
    <message>
        <source>Reading back the program will overwrite the current program content, whether to continue?</source>
        <translation>回读节目将覆盖当前节目内容，是否继续？</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Ex Effect</source>
        <translation>扩展特效</translation>
    </message>
    <message>
        <source>Do you want to delete &quot;%1&quot; ?</source>
        <translation>确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>No web browser opened the help page. You can open it by hand: %1</source>
        <translation>没有网页浏览器打开帮助页面。您可以手动打开它：%1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>No file manager opened the folder. You can open it by hand: %1</source>
        <translation>没有文件管理器打开该文件夹。您可以手动打开它：%1</translation>
    </message>
</context>
</TS>
