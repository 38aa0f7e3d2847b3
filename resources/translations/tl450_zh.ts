<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppSaveDialog</name>
    <message>
        <source>Preset Name</source>
        <translation>预置名称</translation>
    </message>
    <message>
        <source>Save the current setting to preset:</source>
        <translation>保存当前设置到预置:</translation>
    </message>
    <message>
        <source>Save the current setting to preset file:</source>
        <translation>保存当前设置到预置文件:</translation>
    </message>
    <message>
        <source>Save all device setting to device file:</source>
        <translation>保存全部设备设置到设备文件:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Preset File(*.preset);; All files (*.*)</source>
        <translation>预置文件(*.preset);; 所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Device File(*.device);; All files (*.*)</source>
        <translation>设备文件(*.device);; 所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>BoxButtons</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceSettingDialog</name>
    <message>
        <source>Mic Max Volume</source>
        <translation>麦克风最大音量</translation>
    </message>
    <message>
        <source>Mic Init Volume</source>
        <translation>麦克风初始音量</translation>
    </message>
    <message>
        <source>Effect Max Volume</source>
        <translation>效果最大音量</translation>
    </message>
    <message>
        <source>Effect Init Volume</source>
        <translation>效果初始音量</translation>
    </message>
    <message>
        <source>Music Max Volume</source>
        <translation>音乐最大音量</translation>
    </message>
    <message>
        <source>Music Init Volume</source>
        <translation>音乐初始音量</translation>
    </message>
    <message>
        <source>Volume Setting</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock Setting</source>
        <translation>前面板按键自动锁定设置</translation>
    </message>
    <message>
        <source>Auto-lock time</source>
        <translation>自动锁定时间</translation>
    </message>
    <message>
        <source>Initial Preset</source>
        <translation>初始预置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Auto Lock Enable</source>
        <translation>启用自动锁定</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>设备选项</translation>
    </message>
</context>
<context>
    <name>EQEditDialog</name>
    <message>
        <source>Band Pass Filter</source>
        <translation>带通滤波器</translation>
    </message>
    <message>
        <source>EQ Filter - %1</source>
        <translation>EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>已旁通</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>带通</translation>
    </message>
    <message>
        <source>EQ Filter</source>
        <translation>EQ 滤波器</translation>
    </message>
    <message>
        <source>EQ Filter Select</source>
        <translation>EQ 滤波器选择</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>滤波器类型</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>Current Preset:</source>
        <translation>当前预置:</translation>
    </message>
    <message>
        <source>Default Flat</source>
        <translation>默认平直</translation>
    </message>
    <message>
        <source>Parametic EQ</source>
        <translation>参量均衡</translation>
    </message>
    <message>
        <source>Low Shelf EQ</source>
        <translation>低架均衡</translation>
    </message>
    <message>
        <source>High Shelf EQ</source>
        <translation>高架均衡</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open From...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to delete the EQ Filter-%1?</source>
        <translation>确定要删除均衡滤波器-%1吗？</translation>
    </message>
</context>
<context>
    <name>EQFilterWidget</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>EQ Filter - %1</source>
        <translation>EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>带通</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>已旁通</translation>
    </message>
    <message>
        <source>EQ Filter</source>
        <translation>EQ 滤波器</translation>
    </message>
    <message>
        <source>EQ Filter Select</source>
        <translation>EQ 滤波器选择</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>滤波器类型</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>Parametic EQ</source>
        <translation>参量均衡</translation>
    </message>
    <message>
        <source>Low Shelf EQ</source>
        <translation>低架均衡</translation>
    </message>
    <message>
        <source>High Shelf EQ</source>
        <translation>高架均衡</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to delete the EQ Filter-%1?</source>
        <translation>确定要删除均衡滤波器-%1吗？</translation>
    </message>
</context>
<context>
    <name>EQWidget</name>
    <message>
        <source>EQ Enabled</source>
        <translation>均衡已启用</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>L/R EQ Link</source>
        <translation>左/右均衡联动</translation>
    </message>
    <message>
        <source>L CH</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>R CH</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>CH A/B Link (MIC 1, 2, 3, 4)</source>
        <translation>A/B通道联动 (麦克风 1, 2, 3, 4)</translation>
    </message>
    <message>
        <source>CH A (MIC 1, 2, 3)</source>
        <translation>A通道 (麦克风 1, 2, 3)</translation>
    </message>
    <message>
        <source>CH B (MIC 4)</source>
        <translation>B通道 (麦克风 4)</translation>
    </message>
    <message>
        <source>EQ Bypassed</source>
        <translation>均衡已旁通</translation>
    </message>
    <message>
        <source>Delete Current EQ Filter</source>
        <translation>删除当前均衡滤波器</translation>
    </message>
    <message>
        <source>Copy R CH to L CH</source>
        <translation>复制右声道到左声道</translation>
    </message>
    <message>
        <source>Copy L CH to R CH</source>
        <translation>复制左声道到右声道</translation>
    </message>
    <message>
        <source>Delete EQ Filter-%1</source>
        <translation>删除均衡滤波器-%1</translation>
    </message>
    <message>
        <source>Bypass All</source>
        <translation>全部旁通</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to delete all of the EQ Filters?</source>
        <translation>确定要删除所有均衡滤波器吗？</translation>
    </message>
    <message>
        <source>Do you want to delete the EQ Filter-%1?</source>
        <translation>确定要删除均衡滤波器-%1吗？</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source>(Disabled)</source>
        <translation>(已禁用)</translation>
    </message>
    <message>
        <source>L-SH</source>
        <translation>L-SH</translation>
    </message>
    <message>
        <source>H-SH</source>
        <translation>H-SH</translation>
    </message>
</context>
<context>
    <name>ERConfigureDialog</name>
    <message>
        <source>Music +</source>
        <translation>音乐 +</translation>
    </message>
    <message>
        <source>Music -</source>
        <translation>音乐 -</translation>
    </message>
    <message>
        <source>Mic +</source>
        <translation>麦克风 +</translation>
    </message>
    <message>
        <source>Mic -</source>
        <translation>麦克风 -</translation>
    </message>
    <message>
        <source>Effect +</source>
        <translation>效果 +</translation>
    </message>
    <message>
        <source>Effect -</source>
        <translation>效果 -</translation>
    </message>
    <message>
        <source>Echo +</source>
        <translation>回声 +</translation>
    </message>
    <message>
        <source>Echo -</source>
        <translation>回声 -</translation>
    </message>
    <message>
        <source>Reverb +</source>
        <translation>混响 +</translation>
    </message>
    <message>
        <source>Reverb -</source>
        <translation>混响 -</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IRDA: based on standard IRDA protocol</source>
        <translation>红外: 基于标准红外协议</translation>
    </message>
    <message>
        <source>User Code</source>
        <translation>用户码</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>调用预置</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>External Remote Configuration</source>
        <translation>遥控器选项</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>预置 %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The Value of %1 and %2 are the same</source>
        <translation>%1 和 %2 的值相同</translation>
    </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>Mic Dry Level</source>
        <translation>麦克风干声电平</translation>
    </message>
    <message>
        <source>Echo Level</source>
        <translation>回声电平</translation>
    </message>
    <message>
        <source>PreDelay</source>
        <translation>预延时</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延时时间</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>R CH PreDelay</source>
        <translation>右声道预延时</translation>
    </message>
    <message>
        <source>R CH Delay</source>
        <translation>右声道延时</translation>
    </message>
    <message>
        <source>Echo Control</source>
        <translation>回声控制</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>GACWidget</name>
    <message>
        <source>Music Volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Effect Volume</source>
        <translation>效果音量</translation>
    </message>
    <message>
        <source>General Volume Control</source>
        <translation>总音量控制</translation>
    </message>
</context>
<context>
    <name>LRLinkDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as CH A</source>
        <translation>联动均衡保留为A通道</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as CH B</source>
        <translation>联动均衡保留为B通道</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as current MIC CH</source>
        <translation>联动均衡保留为当前麦克风通道</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as L CH</source>
        <translation>联动均衡保留为左声道</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as R CH</source>
        <translation>联动均衡保留为右声道</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as current CH</source>
        <translation>联动均衡保留为当前声道</translation>
    </message>
</context>
<context>
    <name>MSSaveDialog</name>
    <message>
        <source>Preset Name</source>
        <translation>预置名称</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>保存到预置</translation>
    </message>
    <message>
        <source>Save to this filename (Click Select to choose File)</source>
        <translation>保存到此文件 (点击“选择”选取文件)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Device File...</source>
        <translation>设备文件...</translation>
    </message>
    <message>
        <source>Preset File...</source>
        <translation>预置文件...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Device Setting...</source>
        <translation>设备选项...</translation>
    </message>
    <message>
        <source>Export Current Setting</source>
        <translation>输出当前设置</translation>
    </message>
    <message>
        <source>Show System Diagram</source>
        <translation>系统流程图</translation>
    </message>
    <message>
        <source>Preset Store Configuration...</source>
        <translation>保存预置选项...</translation>
    </message>
    <message>
        <source>Ext Remote Configuration...</source>
        <translation>遥控器选项...</translation>
    </message>
    <message>
        <source>Set Installer Password...</source>
        <translation>设置安装者密码...</translation>
    </message>
    <message>
        <source>Restore Factory Setting</source>
        <translation>恢复工厂设置</translation>
    </message>
    <message>
        <source>Save AFE</source>
        <translation>保存当前反馈抑制</translation>
    </message>
    <message>
        <source>Clear AFE</source>
        <translation>清除当前反馈抑制</translation>
    </message>
    <message>
        <source>Mic/Speaker setting</source>
        <translation>Mic/Speaker setting</translation>
    </message>
    <message>
        <source>Mic Type Setting...</source>
        <translation>麦克风选项...</translation>
    </message>
    <message>
        <source>Speaker Type Setting...</source>
        <translation>音箱选项...</translation>
    </message>
    <message>
        <source>Get DSP Log...</source>
        <translation>Get DSP Log...</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回声</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>混响</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主音箱</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中置</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>超低音</translation>
    </message>
    <message>
        <source>Surr</source>
        <translation>环绕</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>  用户预设</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>TL450 - Zeltrano Entertainment</source>
        <translation>TL450 - Zeltrano Entertainment</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>AFE</source>
        <translation>反馈抑制</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>About</source>
        <translation> 关于</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>&lt;h2&gt;TL450 Version %1&lt;/h2&gt;&lt;p&gt;This is the GUI application that used to set the parameters for the device of TL450.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;TL450 版本 %1&lt;/h2&gt;&lt;p&gt;本程序用于设置 TL450 设备的参数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Build Time: %1 %2</source>
        <translation>编译时间: %1 %2</translation>
    </message>
    <message>
        <source>About TL450</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset Store Configuration</source>
        <translation>保存预置选项</translation>
    </message>
    <message>
        <source>Do you want to save the current AFE as default room AFE?</source>
        <translation>确定要将当前反馈抑制保存为默认房间反馈抑制吗？</translation>
    </message>
    <message>
        <source>AFE is Saved successfully!</source>
        <translation>反馈抑制保存成功!</translation>
    </message>
    <message>
        <source>Do you want to clear the current AFE?</source>
        <translation>确定要清除当前反馈抑制吗？</translation>
    </message>
    <message>
        <source>AFE is cleared successfully!</source>
        <translation>反馈抑制清除成功!</translation>
    </message>
    <message>
        <source>Exit TL450 Application</source>
        <translation>退出 TL450 程序</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current preset or device setting before exiting</source>
        <translation>警告: 退出前是否保存当前预置或设备设置</translation>
    </message>
    <message>
        <source>Open Device File</source>
        <translation>打开设备文件</translation>
    </message>
    <message>
        <source>Device File(*.device);; All files (*.*)</source>
        <translation>设备文件(*.device);; 所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Save Device File</source>
        <translation>保存设备文件</translation>
    </message>
    <message>
        <source>Open Preset File</source>
        <translation>打开预置文件</translation>
    </message>
    <message>
        <source>Preset File(*.preset);; All files (*.*)</source>
        <translation>预置文件(*.preset);; 所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Save Preset File</source>
        <translation>保存预置文件</translation>
    </message>
    <message>
        <source>Cannot open the device file: %1.</source>
        <translation>无法打开设备文件: %1。</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid device type file</source>
        <translation>无法打开文件: %1, 不是有效的设备类型文件</translation>
    </message>
    <message>
        <source>Cannot open the preset file: %1.</source>
        <translation>无法打开预置文件: %1。</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid preset type file</source>
        <translation>无法打开文件: %1, 不是有效的预置类型文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is damaged or incomplete</source>
        <translation>无法打开文件: %1, 文件已损坏或不完整</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, the file version does not matched this software</source>
        <translation>无法打开文件: %1, 文件版本与本软件不匹配</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>保存文件错误</translation>
    </message>
    <message>
        <source>Cannot save the device settings to file: %1.</source>
        <translation>无法将设备设置保存到文件: %1。</translation>
    </message>
    <message>
        <source>Cannot save the preset settings to file: %1.</source>
        <translation>无法将预置设置保存到文件: %1。</translation>
    </message>
    <message>
        <source>TL450 setting is restored successfully. Please restart TL450 device to make the setting effective!</source>
        <translation>TL450 设置恢复成功。请重新启动 TL450 设备使设置生效!</translation>
    </message>
    <message>
        <source>Setting TL450 device failed, we need to disconnect the TL450</source>
        <translation>设置 TL450 设备失败, 需要断开 TL450</translation>
    </message>
    <message>
        <source>Do you want to copy the data of the file to the device?</source>
        <translation>确定要将文件中的数据复制到设备吗？</translation>
    </message>
    <message>
        <source>Do you want to restore this TL450 device to factory default setting?</source>
        <translation>确定要将此 TL450 设备恢复为工厂默认设置吗？</translation>
    </message>
    <message>
        <source>Reading TL450 device failed, we need to disconnect the TL450</source>
        <translation>读取 TL450 设备失败, 需要断开 TL450</translation>
    </message>
    <message>
        <source>Setting current preset failed, we need to disconnect the TL450</source>
        <translation>设置当前预置失败, 需要断开 TL450</translation>
    </message>
    <message>
        <source>[General Setting]</source>
        <translation>[通用设置]</translation>
    </message>
    <message>
        <source>[Current Preset]</source>
        <translation>[当前预置]</translation>
    </message>
    <message>
        <source>Cannot save the current settings to file: %1.</source>
        <translation>无法将当前设置保存到文件: %1。</translation>
    </message>
    <message>
        <source>Recall Preset</source>
        <translation>调用预置</translation>
    </message>
    <message>
        <source>Store Preset</source>
        <translation>保存预置</translation>
    </message>
    <message>
        <source>Can not find any TL450 device connected with this PC!</source>
        <translation>找不到与本电脑连接的 TL450 设备!</translation>
    </message>
    <message>
        <source>Do you want to disconnect the device?</source>
        <translation>确定要断开设备吗？</translation>
    </message>
    <message>
        <source>TL450 Device is disconnected from the PC!</source>
        <translation>TL450 设备已与电脑断开!</translation>
    </message>
    <message>
        <source>Failed to communicate with MCU!</source>
        <translation>与 MCU 通信失败!</translation>
    </message>
    <message>
        <source>Software Version not matched!</source>
        <translation>软件版本不匹配!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Which MIC EQs do you want to edit?</source>
        <translation>要编辑哪个麦克风的均衡？</translation>
    </message>
    <message>
        <source>MIC A</source>
        <translation>麦克风 A</translation>
    </message>
    <message>
        <source>MIC B</source>
        <translation>麦克风 B</translation>
    </message>
    <message>
        <source>Cannot show the file %1: no program to show it could be started.</source>
        <translation>无法显示文件 %1: 无法启动显示它的程序。</translation>
    </message>
</context>
<context>
    <name>MicEQEditDialog</name>
    <message>
        <source>Mic Type Setting</source>
        <translation>麦克风选项</translation>
    </message>
    <message>
        <source>Mic Built-in EQ Editor</source>
        <translation>麦克风内置均衡编辑器</translation>
    </message>
    <message>
        <source>Mic Recall Preset</source>
        <translation>调用麦克风预置</translation>
    </message>
    <message>
        <source>Mic Store Preset</source>
        <translation>保存麦克风预置</translation>
    </message>
    <message>
        <source>Cannot open the mic settings: %1.</source>
        <translation>无法打开麦克风设置: %1。</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid mic type file</source>
        <translation>无法打开文件: %1, 不是有效的麦克风类型文件</translation>
    </message>
    <message>
        <source>Cannot save the mic settings to file: %1.</source>
        <translation>无法将麦克风设置保存到文件: %1。</translation>
    </message>
    <message>
        <source>Exit MIC Type Editor</source>
        <translation>退出麦克风类型编辑器</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current Mic built-in parameters before closing this window now?</source>
        <translation>警告: 关闭此窗口前是否保存当前麦克风内置参数？</translation>
    </message>
</context>
<context>
    <name>MicWidget</name>
    <message>
        <source>Select CH A Mic</source>
        <translation>选择A通道麦克风</translation>
    </message>
    <message>
        <source>CH A EQ Filter - %1</source>
        <translation>A通道 EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>CH A Band Pass</source>
        <translation>A通道带通</translation>
    </message>
    <message>
        <source>Select CH B Mic</source>
        <translation>选择B通道麦克风</translation>
    </message>
    <message>
        <source>CH B EQ Filter - %1</source>
        <translation>B通道 EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>CH B Band Pass</source>
        <translation>B通道带通</translation>
    </message>
    <message>
        <source>Select CH A/B Mic</source>
        <translation>选择A/B通道麦克风</translation>
    </message>
    <message>
        <source>CH A/B EQ Filter - %1</source>
        <translation>A/B通道 EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>CH A/B Band Pass</source>
        <translation>A/B通道带通</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Attack Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Release Time</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>Pre-EQ on</source>
        <translation>前置均衡开</translation>
    </message>
    <message>
        <source>Pre-EQ off</source>
        <translation>前置均衡关</translation>
    </message>
    <message>
        <source>AFE Actived</source>
        <translation>反馈抑制已启用</translation>
    </message>
    <message>
        <source>AFE Bypassed</source>
        <translation>反馈抑制已旁通</translation>
    </message>
    <message>
        <source>Mic Compressor</source>
        <translation>麦克风压缩器</translation>
    </message>
    <message>
        <source>Signal Detect</source>
        <translation>信号检测</translation>
    </message>
    <message>
        <source>Mic Control</source>
        <translation>麦克风控制</translation>
    </message>
    <message>
        <source>AFE Level</source>
        <translation>反馈抑制级别</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>压缩比</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>Music Input Source</source>
        <translation>音乐输入源</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>VOD</source>
        <translation>VOD</translation>
    </message>
    <message>
        <source>   VOD Gain</source>
        <translation>   VOD 增益</translation>
    </message>
    <message>
        <source>Coaxial</source>
        <translation>同轴</translation>
    </message>
    <message>
        <source>  Coaxial Gain</source>
        <translation>  同轴增益</translation>
    </message>
    <message>
        <source>Optical</source>
        <translation>光纤</translation>
    </message>
    <message>
        <source>  Optical Gain</source>
        <translation>  光纤增益</translation>
    </message>
</context>
<context>
    <name>PageElement</name>
    <message>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <source>Center Audio Control</source>
        <translation>中置音频控制</translation>
    </message>
    <message>
        <source>Music Level</source>
        <translation>音乐电平</translation>
    </message>
    <message>
        <source>Mic Dry Level</source>
        <translation>麦克风干声电平</translation>
    </message>
    <message>
        <source>Echo Level</source>
        <translation>回声电平</translation>
    </message>
    <message>
        <source>Reverb Level</source>
        <translation>混响电平</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Attack Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Release Time</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>Main L/R Audio Control</source>
        <translation>主音箱左/右音频控制</translation>
    </message>
    <message>
        <source>L Delay</source>
        <translation>左延时</translation>
    </message>
    <message>
        <source>R Delay</source>
        <translation>右延时</translation>
    </message>
    <message>
        <source>Output Control</source>
        <translation>输出控制</translation>
    </message>
    <message>
        <source>L CH Polarity</source>
        <translation>左声道极性</translation>
    </message>
    <message>
        <source>R CH Polarity</source>
        <translation>右声道极性</translation>
    </message>
    <message>
        <source>Sub Audio Control</source>
        <translation>超低音音频控制</translation>
    </message>
    <message>
        <source>Surr L/R Audio Control</source>
        <translation>环绕左/右音频控制</translation>
    </message>
    <message>
        <source>SL Delay</source>
        <translation>环绕左延时</translation>
    </message>
    <message>
        <source>SR Delay</source>
        <translation>环绕右延时</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Old Password:</source>
        <translation>旧密码:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码:</translation>
    </message>
    <message>
        <source>Confirm New Password:</source>
        <translation>确认新密码:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device Installer Password Setting</source>
        <translation>设备安装者密码设置</translation>
    </message>
    <message>
        <source>Device installer password is 6 numbers from &apos;1&apos; to &apos;9&apos;.</source>
        <translation>设备安装者密码为6位数字, 每位从&apos;1&apos;到&apos;9&apos;。</translation>
    </message>
    <message>
        <source>Auto-lock Password Setting</source>
        <translation>自动锁定密码设置</translation>
    </message>
    <message>
        <source>Auto-lock password is 4 numbers.</source>
        <translation>自动锁定密码为4位数字。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The confirmed password can not match the new password!</source>
        <translation>确认密码与新密码不一致!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>TL450 Warning</source>
        <translation>TL450 警告</translation>
    </message>
    <message>
        <source>Another TL450 is already running now. You can&apos;t start more than one instance of the application!</source>
        <translation>另一个 TL450 正在运行。不能同时运行多个程序！</translation>
    </message>
</context>
<context>
    <name>RecallDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>ReverbWidget</name>
    <message>
        <source>Reverb Time</source>
        <translation>混响时间</translation>
    </message>
    <message>
        <source>Mic Dry Level</source>
        <translation>麦克风干声电平</translation>
    </message>
    <message>
        <source>Reverb Level</source>
        <translation>混响电平</translation>
    </message>
    <message>
        <source>Reverb PreDelay</source>
        <translation>混响预延时</translation>
    </message>
    <message>
        <source>Reverb Control</source>
        <translation>混响控制</translation>
    </message>
</context>
<context>
    <name>SpeakerEQEditDialog</name>
    <message>
        <source>Speaker Type Setting</source>
        <translation>音箱选项</translation>
    </message>
    <message>
        <source>Speaker Built-in EQ Editor</source>
        <translation>音箱内置均衡编辑器</translation>
    </message>
    <message>
        <source>Speaker Recall Preset</source>
        <translation>调用音箱预置</translation>
    </message>
    <message>
        <source>Speaker Store Preset</source>
        <translation>保存音箱预置</translation>
    </message>
    <message>
        <source>Cannot open the speaker settings: %1.</source>
        <translation>无法打开音箱设置: %1。</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid speaker type file</source>
        <translation>无法打开文件: %1, 不是有效的音箱类型文件</translation>
    </message>
    <message>
        <source>Cannot save the speaker settings to file: %1.</source>
        <translation>无法将音箱设置保存到文件: %1。</translation>
    </message>
    <message>
        <source>Exit Speaker Type Editor</source>
        <translation>退出音箱类型编辑器</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current speaker built-in parameters before closing this window now?</source>
        <translation>警告: 关闭此窗口前是否保存当前音箱内置参数？</translation>
    </message>
</context>
<context>
    <name>StateButton</name>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>StereoOutputPage</name>
    <message>
        <source>L CH EQ Filter - %1</source>
        <translation>左声道 EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>R CH EQ Filter - %1</source>
        <translation>右声道 EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>L/R EQ Filter - %1</source>
        <translation>左/右 EQ 滤波器 - %1</translation>
    </message>
    <message>
        <source>L CH Band Pass</source>
        <translation>左声道带通</translation>
    </message>
    <message>
        <source>R CH Band Pass</source>
        <translation>右声道带通</translation>
    </message>
    <message>
        <source>L/R Band Pass</source>
        <translation>左/右带通</translation>
    </message>
</context>
<context>
    <name>StoreConfigureDialog</name>
    <message>
        <source>Music Tab Parameters</source>
        <translation>音乐页参数</translation>
    </message>
    <message>
        <source>Mic Tab Parameters</source>
        <translation>麦克风页参数</translation>
    </message>
    <message>
        <source>Echo Tab Parameters</source>
        <translation>回声页参数</translation>
    </message>
    <message>
        <source>Reverb Tab Parameters</source>
        <translation>混响页参数</translation>
    </message>
    <message>
        <source>Main Tab Parameters</source>
        <translation>主音箱页参数</translation>
    </message>
    <message>
        <source>Center Tab Parameters</source>
        <translation>中置页参数</translation>
    </message>
    <message>
        <source>Sub Tab Parameters</source>
        <translation>超低音页参数</translation>
    </message>
    <message>
        <source>Surr Tab Parameters</source>
        <translation>环绕页参数</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Select Content in Preset</source>
        <translation>选择预置包含的内容</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>StoreDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>预置名称</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>TL450 Warning</source>
        <translation>TL450 警告</translation>
    </message>
    <message>
        <source>Preset Name should not be null!</source>
        <translation>预置名称不能为空!</translation>
    </message>
</context>
<context>
    <name>SubWidget</name>
    <message>
        <source>Active Time</source>
        <translation>作用时间</translation>
    </message>
    <message>
        <source>Attack Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Release Time</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>Boost Gain</source>
        <translation>提升增益</translation>
    </message>
    <message>
        <source>Reduced Gain</source>
        <translation>衰减增益</translation>
    </message>
    <message>
        <source>Sing/Dance Mode</source>
        <translation>唱歌/跳舞模式</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>唱歌</translation>
    </message>
</context>
<context>
    <name>TypeEQEditDialog</name>
    <message>
        <source>Open File Error</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, the file version does not matched this software</source>
        <translation>无法打开文件: %1, 文件版本与本软件不匹配</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>保存文件错误</translation>
    </message>
</context>
<context>
    <name>UserLoginDialog</name>
    <message>
        <source>Login as DJ</source>
        <translation>以 DJ 身份登录</translation>
    </message>
    <message>
        <source>Login as Installer</source>
        <translation>以安装者身份登录</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
</TS>
