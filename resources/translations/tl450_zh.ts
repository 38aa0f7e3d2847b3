<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
</TS>
