<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>EQWidget</name>
    <message>
        <source>EQ Enabled</source>
        <translation>EQ Enabled</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>L/R EQ Link</source>
        <translation>L/R EQ Link</translation>
    </message>
    <message>
        <source>L CH</source>
        <translation>L CH</translation>
    </message>
    <message>
        <source>R CH</source>
        <translation>R CH</translation>
    </message>
    <message>
        <source>CH A/B Link (MIC 1, 2, 3, 4)</source>
        <translation>CH A/B Link (MIC 1, 2, 3, 4)</translation>
    </message>
    <message>
        <source>CH A (MIC 1, 2, 3)</source>
        <translation>CH A (MIC 1, 2, 3)</translation>
    </message>
    <message>
        <source>CH B (MIC 4)</source>
        <translation>CH B (MIC 4)</translation>
    </message>
    <message>
        <source>EQ Bypassed</source>
        <translation>EQ Bypassed</translation>
    </message>
    <message>
        <source>Delete Current EQ Filter</source>
        <translation>Delete Current EQ Filter</translation>
    </message>
    <message>
        <source>Copy R CH to L CH</source>
        <translation>Copy R CH to L CH</translation>
    </message>
    <message>
        <source>Copy L CH to R CH</source>
        <translation>Copy L CH to R CH</translation>
    </message>
    <message>
        <source>Delete EQ Filter-%1</source>
        <translation>Delete EQ Filter-%1</translation>
    </message>
    <message>
        <source>Bypass All</source>
        <translation>Bypass All</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Do you want to delete all of the EQ Filters?</source>
        <translation>Do you want to delete all of the EQ Filters?</translation>
    </message>
    <message>
        <source>Do you want to delete the EQ Filter-%1?</source>
        <translation>Do you want to delete the EQ Filter-%1?</translation>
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
        <translation>(Disabled)</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as CH A</source>
        <translation>Keep the Linked EQs as CH A</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as CH B</source>
        <translation>Keep the Linked EQs as CH B</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as current MIC CH</source>
        <translation>Keep the Linked EQs as current MIC CH</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as L CH</source>
        <translation>Keep the Linked EQs as L CH</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as R CH</source>
        <translation>Keep the Linked EQs as R CH</translation>
    </message>
    <message>
        <source>Keep the Linked EQs as current CH</source>
        <translation>Keep the Linked EQs as current CH</translation>
    </message>
</context>
</TS>
