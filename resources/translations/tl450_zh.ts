<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>话筒直达声电平</translation>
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
    <name>TypeTransfer</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
