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
</TS>
