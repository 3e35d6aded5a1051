<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutText</name>
    <message>
        <source>Wiretach Version %1</source>
        <translation>Wiretach 版本 %1</translation>
    </message>
    <message>
        <source>Written by the Wiretach 2 developers</source>
        <translation>由 Wiretach 2 开发者编写</translation>
    </message>
    <message>
        <source>Website : not published yet</source>
        <translation>网站：尚未发布</translation>
    </message>
    <message>
        <source>Email      : not published yet</source>
        <translation>电子邮件：尚未发布</translation>
    </message>
    <message>
        <source>Check my website for more usefull stuff.</source>
        <translation>更多实用工具请访问我的网站。</translation>
    </message>
</context>
<context>
    <name>AppsText</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>其他用户的程序</translation>
    </message>
    <message>
        <source>Not attributed (UDP, QUIC, closed connections)</source>
        <translation>未归属（UDP、QUIC、已关闭的连接）</translation>
    </message>
    <message>
        <source>The system gives the bytes of each connection only to an administrator: the programs are listed with their connections, and their bytes count as not attributed. Start Wiretach as administrator to count them.</source>
        <translation>系统只向管理员提供每个连接的字节数：程序与其连接一起列出，其字节计入“未归属”。以管理员身份启动 Wiretach 即可统计。</translation>
    </message>
</context>
<context>
    <name>CaptionLines</name>
    <message>
        <source>Upload-(out)</source>
        <translation>上传-(出)</translation>
    </message>
    <message>
        <source>Download-(in)</source>
        <translation>下载-(入)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Total(Win)</source>
        <translation>总计(Win)</translation>
    </message>
</context>
<context>
    <name>ProgramCommand</name>
    <message>
        <source>all adapters</source>
        <translation>所有网络适配器</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2:</source>
        <translation>%1 按程序的用量，%2：</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2 to %3:</source>
        <translation>%1 按程序的用量，%2 至 %3：</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
</context>
<context>
    <name>ProgramReport</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>其他用户的程序</translation>
    </message>
    <message>
        <source>Not attributed</source>
        <translation>未归属</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Wiretach cannot read its settings from &quot;%1&quot;: it is not a regular file.
The program goes on with its default settings and leaves that file alone.</source>
        <translation>Wiretach 无法从“%1”读取设置：它不是普通文件。
程序将使用默认设置继续运行，并保持该文件不变。</translation>
    </message>
    <message>
        <source>Wiretach cannot save its settings to &quot;%1&quot;.
Changes will be lost when the program ends.</source>
        <translation>Wiretach 无法将设置保存到“%1”。
程序结束时，所做的更改将会丢失。</translation>
    </message>
</context>
<context>
    <name>SqliteUsageReader</name>
    <message>
        <source>No usage has been recorded yet (there is no %1).</source>
        <translation>尚未记录任何使用量（%1 不存在）。</translation>
    </message>
    <message>
        <source>Reading the usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.</source>
        <translation>读取使用记录需要 Qt 的 SQLite 驱动（Debian 软件包 libqt6sql6-sqlite），但它未安装。</translation>
    </message>
    <message>
        <source>The usage history %1 could not be read: %2.</source>
        <translation>无法读取使用记录 %1：%2。</translation>
    </message>
    <message>
        <source>No usage has been recorded yet (%1 holds no history).</source>
        <translation>尚未记录任何使用量（%1 中没有使用记录）。</translation>
    </message>
</context>
<context>
    <name>SqliteUsageStore</name>
    <message>
        <source>Wiretach goes on measuring and tries again in a minute.</source>
        <translation>Wiretach 将继续测量，并在一分钟后重试。</translation>
    </message>
    <message>
        <source>The usage history %1 is in use by another program and could not be %2.
%3</source>
        <translation>使用记录 %1 正被其他程序使用，无法%2。
%3</translation>
    </message>
    <message>
        <source>The disk that holds the usage history %1 is full; the history could not be %2.
%3</source>
        <translation>存放使用记录 %1 的磁盘已满，无法%2使用记录。
%3</translation>
    </message>
    <message>
        <source>The usage history %1 could not be %2: %3.
%4</source>
        <translation>无法%2使用记录 %1：%3。
%4</translation>
    </message>
    <message>
        <source>Usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.
%1</source>
        <translation>使用记录需要 Qt 的 SQLite 驱动程序（Debian 软件包 libqt6sql6-sqlite），但它尚未安装。
%1</translation>
    </message>
    <message>
        <source>The folder %1 for the usage history cannot be made.
%2</source>
        <translation>无法创建存放使用记录的文件夹 %1。
%2</translation>
    </message>
    <message>
        <source>opened</source>
        <comment>the usage history could not be ...</comment>
        <translation>打开</translation>
    </message>
    <message>
        <source>read</source>
        <comment>the usage history could not be ...</comment>
        <translation>读取</translation>
    </message>
    <message>
        <source>The usage history %1 was written by a newer version of Wiretach; it is left as it is and no usage is recorded.</source>
        <translation>使用记录 %1 由更新版本的 Wiretach 写入；它将保持原样，不会记录使用量。</translation>
    </message>
    <message>
        <source>prepared</source>
        <comment>the usage history could not be ...</comment>
        <translation>准备</translation>
    </message>
    <message>
        <source>The usage history %1 is not a valid database and could not be moved aside.
%2</source>
        <translation>使用记录 %1 不是有效的数据库，且无法移到一旁。
%2</translation>
    </message>
    <message>
        <source>The usage history %1 was not a valid database. It was moved aside to %2 and a new history was started.</source>
        <translation>使用记录 %1 不是有效的数据库。它已被移到 %2，并已开始新的使用记录。</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the usage history could not be ...</comment>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>StepRunner</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
</context>
<context>
    <name>TopCommand</name>
    <message>
        <source>No adapter is chosen: name one with --adapter.</source>
        <translation>未选择网络适配器：请用 --adapter 指定一个。</translation>
    </message>
    <message>
        <source>There is no adapter %1 on this system.</source>
        <translation>此系统上没有网络适配器 %1。</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>无法读取系统的连接表。</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>%1 合计</translation>
    </message>
    <message>
        <source>What each program moved on %1 in %2 s, the most first:</source>
        <translation>各程序在 %2 秒内经 %1 传输的数据，最多者在前：</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
</context>
<context>
    <name>TrayFeedback</name>
    <message>
        <source>In: %1  Out: %2</source>
        <translation>下载：%1  上传：%2</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Reset Totals</source>
        <translation>重置总计</translation>
    </message>
    <message>
        <source>Use Windows Session Totals</source>
        <translation>使用 Windows 会话总计</translation>
    </message>
    <message>
        <source>Usage History...</source>
        <translation>使用记录...</translation>
    </message>
    <message>
        <source>About Wiretach</source>
        <translation>关于 Wiretach</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>未找到帮助文件“%1”。</translation>
    </message>
    <message>
        <source>No program to show the help file &quot;%1&quot; was found.
Install a viewer for .chm files (for example xchm) and try again.</source>
        <translation>未找到可以显示帮助文件“%1”的程序。
请安装 .chm 文件查看器（例如 xchm）后重试。</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>应用程序...</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>让点击穿透</translation>
    </message>
</context>
<context>
    <name>UsageChart</name>
    <message>
        <source>%1
Download: %2
Upload: %3
Total: %4</source>
        <comment>a day&apos;s figures: its date, then amounts</comment>
        <translation>%1
下载：%2
上传：%3
总计：%4</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date under a day&apos;s bar</comment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>MMM</source>
        <comment>month under a month&apos;s bar</comment>
        <translation>M月</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format of a month row</comment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>an hour: its start and end</comment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>start of an hour&apos;s tip</comment>
        <translation>M月d日 HH:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <comment>end of an hour&apos;s tip</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <comment>time under an hour&apos;s bar</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Labels: %1.</source>
        <translation>标签：%1。</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>已标记：%1。</translation>
    </message>
    <message>
        <source>Not measured: %1.</source>
        <translation>未测量：%1。</translation>
    </message>
    <message>
        <source>%1
Not measured: the meter did not read the counters then.</source>
        <comment>a bar&apos;s heading, then why it has no figures</comment>
        <translation>%1
未测量：Wiretach 当时未读取计数器。</translation>
    </message>
</context>
<context>
    <name>UsageCommand</name>
    <message>
        <source>The history has no usage of %1 in this time.</source>
        <translation>在此期间，使用记录中没有 %1 的使用量。</translation>
    </message>
    <message>
        <source>The history has no usage of %1 in this time; it has usage of %2.</source>
        <translation>在此期间，使用记录中没有 %1 的使用量；有使用量的是 %2。</translation>
    </message>
    <message>
        <source>all adapters</source>
        <translation>所有网络适配器</translation>
    </message>
    <message>
        <source>Usage of %1 by calendar month, newest first:</source>
        <translation>%1 按自然月的使用量，最新的在前：</translation>
    </message>
    <message>
        <source>Usage of %1 by day, newest first:</source>
        <translation>%1 按日的使用量，最新的在前：</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Usage of %1 by hour, newest first:</source>
        <translation>%1 按小时的使用量，最新的在前：</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>UsageRecorder</name>
    <message>
        <source>Monthly limit reached</source>
        <translation>已达到每月限额</translation>
    </message>
    <message>
        <source>90% of the monthly limit used</source>
        <translation>已用掉每月限额的 90%</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3.</source>
        <translation>自 %3 起已用 %1，限额 %2。</translation>
    </message>
    <message>
        <source>Month: %1 of %2, %3 at this pace</source>
        <translation>本月：%1 / %2，按此速度 %3</translation>
    </message>
    <message>
        <source>Month: %1 of %2</source>
        <translation>本月：%1 / %2</translation>
    </message>
    <message>
        <source>Heading past the monthly limit</source>
        <translation>预计将超出每月限额</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3; at this pace %4 by %5.</source>
        <translation>自 %3 起已用 %1，限额 %2；按此速度到 %5 将达 %4。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a program and what it used</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Most: %1</source>
        <comment>the programs that used most this month</comment>
        <translation>最多：%1</translation>
    </message>
</context>
<context>
    <name>frmApps</name>
    <message>
        <source>Wiretach Applications</source>
        <translation>Wiretach 应用程序</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Measuring from the next tick of the meter...</source>
        <translation>将从测量器的下一次读数开始测量...</translation>
    </message>
    <message>
        <source>No adapter is measured now.</source>
        <translation>当前未测量任何网络适配器。</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>无法读取系统的连接表。</translation>
    </message>
    <message>
        <source>TCP connections on %1 since this window opened. Programs of other users are shown together; UDP, QUIC, connections too short to be seen and the packets&apos; headers are not attributed.</source>
        <translation>自此窗口打开以来经 %1 的 TCP 连接。其他用户的程序合并显示；UDP、QUIC、过短而未被看到的连接以及数据包的报头不作归属。</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>Right-click to hide</source>
        <translation>右键单击可隐藏</translation>
    </message>
    <message>
        <source>Wiretach is already running!
Click on the icon in the taskbar to activate</source>
        <translation>Wiretach 已在运行！
请单击任务栏中的图标将其激活</translation>
    </message>
    <message>
        <source>No adapter selected</source>
        <translation>未选择网络适配器</translation>
    </message>
    <message>
        <source>Click to choose one</source>
        <translation>单击此处选择</translation>
    </message>
    <message>
        <source>No adapter selected or adapter is no longer available</source>
        <translation>未选择网络适配器，或该适配器已不可用</translation>
    </message>
    <message>
        <source>Please select LAN adapter</source>
        <translation>请选择网络适配器</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Automatic (active connection)</source>
        <translation>自动（活动连接）</translation>
    </message>
    <message>
        <source>Current Out</source>
        <translation>当前上传</translation>
    </message>
    <message>
        <source>Maximum Out</source>
        <translation>最大上传</translation>
    </message>
    <message>
        <source>Average Out</source>
        <translation>平均上传</translation>
    </message>
    <message>
        <source>Total Out</source>
        <translation>上传总计</translation>
    </message>
    <message>
        <source>Current In</source>
        <translation>当前下载</translation>
    </message>
    <message>
        <source>Maximum In</source>
        <translation>最大下载</translation>
    </message>
    <message>
        <source>Average In</source>
        <translation>平均下载</translation>
    </message>
    <message>
        <source>Total In</source>
        <translation>下载总计</translation>
    </message>
    <message>
        <source>Wiretach Options</source>
        <translation>Wiretach 选项</translation>
    </message>
    <message>
        <source>Select Lan Adapter:</source>
        <translation>选择网络适配器：</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Refresh Time:</source>
        <translation>刷新间隔：</translation>
    </message>
    <message>
        <source>Calculate average over last:</source>
        <translation>平均值的计算范围：</translation>
    </message>
    <message>
        <source>Show Labels for:</source>
        <translation>显示以下数值：</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>启动时最小化</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Graph options</source>
        <translation>图表选项</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>显示图表</translation>
    </message>
    <message>
        <source>Show Upload</source>
        <translation>显示上传</translation>
    </message>
    <message>
        <source>Show Download</source>
        <translation>显示下载</translation>
    </message>
    <message>
        <source>Draw Type:</source>
        <translation>绘制方式：</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Update Speed:</source>
        <translation>滚动速度：</translation>
    </message>
    <message>
        <source>&lt; Pick color</source>
        <translation>&lt; 选择颜色</translation>
    </message>
    <message>
        <source>Graph backcolor:</source>
        <translation>图表背景色：</translation>
    </message>
    <message>
        <source>Grid color:</source>
        <translation>网格颜色：</translation>
    </message>
    <message>
        <source>Label Colors</source>
        <translation>数值颜色</translation>
    </message>
    <message>
        <source>Upload :</source>
        <translation>上传：</translation>
    </message>
    <message>
        <source>Upload backcolor:</source>
        <translation>上传背景色：</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下载：</translation>
    </message>
    <message>
        <source>Download backcolor:</source>
        <translation>下载背景色：</translation>
    </message>
    <message>
        <source> Note: You can resize the Wiretach window by dragging its edges !</source>
        <translation> 提示：拖动 Wiretach 窗口的边缘可以调整其大小！</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show rates in bits per second</source>
        <translation>以比特每秒显示速率</translation>
    </message>
    <message>
        <source>Monthly usage limit:</source>
        <translation>每月流量限额：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Month starts on day:</source>
        <translation>每月起始日：</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>最慢</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>No enabled Lan Adapters found, You can not use Wiretach on this computer</source>
        <translation>未找到已启用的网络适配器，无法在此计算机上使用 Wiretach</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>2 Second</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <source>3 Second</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>4 Second</source>
        <translation>4 秒</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>10% of total graph</source>
        <translation>整个图表的 10%</translation>
    </message>
    <message>
        <source>25% of total graph</source>
        <translation>整个图表的 25%</translation>
    </message>
    <message>
        <source>50% of total graph</source>
        <translation>整个图表的 50%</translation>
    </message>
    <message>
        <source>75% of total graph</source>
        <translation>整个图表的 75%</translation>
    </message>
    <message>
        <source>100% of total graph</source>
        <translation>整个图表的 100%</translation>
    </message>
    <message>
        <source>Automatic: no default route</source>
        <translation>自动：没有默认路由</translation>
    </message>
    <message>
        <source>Automatic follows: %1</source>
        <translation>自动跟随：%1</translation>
    </message>
    <message>
        <source>Please select an adapter first</source>
        <translation>请先选择网络适配器</translation>
    </message>
    <message>
        <source>No adapter selected!</source>
        <translation>未选择网络适配器！</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?</source>
        <translation>是否恢复默认设置？</translation>
    </message>
    <message>
        <source>Default Settings have been restored
Click &apos;Apply&apos; to commit the changes</source>
        <translation>已恢复默认设置
请单击“应用”以保存更改</translation>
    </message>
    <message>
        <source>Start Wiretach when I log in</source>
        <translation>登录时启动 Wiretach</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be written: %2</source>
        <translation>无法写入登录启动项“%1”：%2</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be removed: %2</source>
        <translation>无法删除登录启动项“%1”：%2</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>使用记录</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>托盘图标</translation>
    </message>
    <message>
        <source>Tray icon shows:</source>
        <translation>托盘图标显示：</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Keep a history per program</source>
        <translation>按程序保留历史记录</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Lock position</source>
        <translation>锁定位置</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>让点击穿透</translation>
    </message>
    <message>
        <source>Hide while a program is full screen on its screen</source>
        <translation>所在屏幕上有程序全屏时隐藏</translation>
    </message>
    <message>
        <source>This desktop does not tell programs which window is full screen.</source>
        <translation>此桌面不告诉程序哪个窗口处于全屏状态。</translation>
    </message>
    <message>
        <source>Clicks can pass through the window only while a notification area shows Wiretach&apos;s icon: its menu is the way back to the window.</source>
        <translation>只有当通知区域显示 Wiretach 的图标时，点击才能穿透窗口：它的菜单是回到窗口的途径。</translation>
    </message>
    <message>
        <source>Show the rates beside the tray icon (panels that support it)</source>
        <translation>在托盘图标旁显示速率（支持的面板）</translation>
    </message>
</context>
<context>
    <name>frmUsage</name>
    <message>
        <source>All adapters</source>
        <translation>所有网络适配器</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Wiretach Usage History</source>
        <translation>Wiretach 使用记录</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>网络适配器：</translation>
    </message>
    <message>
        <source>Usage of the last 31 days</source>
        <translation>最近 31 天的使用量</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>最近 31 天</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>最近 12 个月</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format of a month row</comment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件 %1：%2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of a gap&apos;s start and end</comment>
        <translation>M月d日 HH:mm</translation>
    </message>
    <message>
        <source>%1 includes %2 counted after a gap from %3 to %4</source>
        <translation>%1 包含在 %3 至 %4 的间隔之后计入的 %2</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>最近 24 小时</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of an hour&apos;s row</comment>
        <translation>M月d日 HH:mm</translation>
    </message>
    <message>
        <source>At this pace: known after a day</source>
        <translation>按此速度：一天后可知</translation>
    </message>
    <message>
        <source>At this pace (days measured: %1)</source>
        <comment>this month&apos;s forecast</comment>
        <translation>按此速度（已测量天数：%1）</translation>
    </message>
    <message>
        <source>Where this month is heading at the pace of the days the meter read so far; days it did not read are left out of the pace.</source>
        <translation>按目前已测量天数的速度推算本月的走向；未测量的天数不计入速度。</translation>
    </message>
    <message>
        <source>Usage of the last 12 months</source>
        <translation>最近 12 个月的使用量</translation>
    </message>
    <message>
        <source>Usage of the last 24 hours</source>
        <translation>最近 24 小时的使用量</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>What each program used, %1 (choose a day, a month or an hour in the other tabs):</source>
        <translation>每个程序的用量，%1（在其他标签页中选择一天、一个月或一小时）：</translation>
    </message>
    <message>
        <source>Keeping a history per program is off in Options: nothing new is recorded.</source>
        <translation>选项中已关闭按程序保留历史记录：不再记录新的数据。</translation>
    </message>
    <message>
        <source>Windows gives the connections&apos; bytes only to an administrator: what the programs move is not attributed while Wiretach runs without those rights.</source>
        <translation>Windows 只向管理员提供连接的字节数：Wiretach 在没有这些权限时运行，程序传输的数据不会被归属。</translation>
    </message>
</context>
</TS>
