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
<context>
    <name>EQFilterWidget</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>EQ Filter - %1</source>
        <translation>EQ Filter - %1</translation>
    </message>
    <message>
        <source>Band Pass</source>
        <translation>Band Pass</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Bypassed</source>
        <translation>Bypassed</translation>
    </message>
    <message>
        <source>EQ Filter</source>
        <translation>EQ Filter</translation>
    </message>
    <message>
        <source>EQ Filter Select</source>
        <translation>EQ Filter Select</translation>
    </message>
    <message>
        <source>Filter Type</source>
        <translation>Filter Type</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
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
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>Parametic EQ</source>
        <translation>Parametic EQ</translation>
    </message>
    <message>
        <source>Low Shelf EQ</source>
        <translation>Low Shelf EQ</translation>
    </message>
    <message>
        <source>High Shelf EQ</source>
        <translation>High Shelf EQ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Do you want to delete the EQ Filter-%1?</source>
        <translation>Do you want to delete the EQ Filter-%1?</translation>
    </message>
</context>
<context>
    <name>PageElement</name>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Center Audio Control</source>
        <translation>Center Audio Control</translation>
    </message>
    <message>
        <source>Music Level</source>
        <translation>Music Level</translation>
    </message>
    <message>
        <source>Mic Dry Level</source>
        <translation>Mic Dry Level</translation>
    </message>
    <message>
        <source>Echo Level</source>
        <translation>Echo Level</translation>
    </message>
    <message>
        <source>Reverb Level</source>
        <translation>Reverb Level</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Delay Time</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Attack Time</source>
        <translation>Attack Time</translation>
    </message>
    <message>
        <source>Release Time</source>
        <translation>Release Time</translation>
    </message>
    <message>
        <source>Main L/R Audio Control</source>
        <translation>Main L/R Audio Control</translation>
    </message>
    <message>
        <source>L Delay</source>
        <translation>L Delay</translation>
    </message>
    <message>
        <source>R Delay</source>
        <translation>R Delay</translation>
    </message>
    <message>
        <source>Output Control</source>
        <translation>Output Control</translation>
    </message>
    <message>
        <source>L CH Polarity</source>
        <translation>L CH Polarity</translation>
    </message>
    <message>
        <source>R CH Polarity</source>
        <translation>R CH Polarity</translation>
    </message>
    <message>
        <source>Sub Audio Control</source>
        <translation>Sub Audio Control</translation>
    </message>
    <message>
        <source>Surr L/R Audio Control</source>
        <translation>Surr L/R Audio Control</translation>
    </message>
    <message>
        <source>SL Delay</source>
        <translation>SL Delay</translation>
    </message>
    <message>
        <source>SR Delay</source>
        <translation>SR Delay</translation>
    </message>
</context>
<context>
    <name>StateButton</name>
    <message>
        <source>Muted</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>StereoOutputPage</name>
    <message>
        <source>L CH EQ Filter - %1</source>
        <translation>L CH EQ Filter - %1</translation>
    </message>
    <message>
        <source>R CH EQ Filter - %1</source>
        <translation>R CH EQ Filter - %1</translation>
    </message>
    <message>
        <source>L/R EQ Filter - %1</source>
        <translation>L/R EQ Filter - %1</translation>
    </message>
    <message>
        <source>L CH Band Pass</source>
        <translation>L CH Band Pass</translation>
    </message>
    <message>
        <source>R CH Band Pass</source>
        <translation>R CH Band Pass</translation>
    </message>
    <message>
        <source>L/R Band Pass</source>
        <translation>L/R Band Pass</translation>
    </message>
</context>
<context>
    <name>SubWidget</name>
    <message>
        <source>Active Time</source>
        <translation>Active Time</translation>
    </message>
    <message>
        <source>Attack Time</source>
        <translation>Attack Time</translation>
    </message>
    <message>
        <source>Release Time</source>
        <translation>Release Time</translation>
    </message>
    <message>
        <source>Boost Gain</source>
        <translation>Boost Gain</translation>
    </message>
    <message>
        <source>Reduced Gain</source>
        <translation>Reduced Gain</translation>
    </message>
    <message>
        <source>Sing/Dance Mode</source>
        <translation>Sing/Dance Mode</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>Sing</translation>
    </message>
</context>
<context>
    <name>TypeTransfer</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
