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
    <name>EchoWidget</name>
    <message>
        <source>Mic Dry Level</source>
        <translation>Mic Dry Level</translation>
    </message>
    <message>
        <source>Echo Level</source>
        <translation>Echo Level</translation>
    </message>
    <message>
        <source>PreDelay</source>
        <translation>PreDelay</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>Delay Time</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>R CH PreDelay</source>
        <translation> R CH PreDelay</translation>
    </message>
    <message>
        <source>R CH Delay</source>
        <translation>R CH Delay</translation>
    </message>
    <message>
        <source>Echo Control</source>
        <translation>Echo Control</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <source>Muted</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
</context>
<context>
    <name>GACWidget</name>
    <message>
        <source>Music Volume</source>
        <translation>Music Volume</translation>
    </message>
    <message>
        <source>Mic Volume</source>
        <translation>Mic Volume</translation>
    </message>
    <message>
        <source>Effect Volume</source>
        <translation>Effect Volume</translation>
    </message>
    <message>
        <source>General Volume Control</source>
        <translation>General Volume Control</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
    <message>
        <source>VOD</source>
        <translation>VOD</translation>
    </message>
    <message>
        <source>   VOD Gain</source>
        <translation>   VOD Gain</translation>
    </message>
    <message>
        <source>Coaxial</source>
        <translation>Coaxial</translation>
    </message>
    <message>
        <source>  Coaxial Gain</source>
        <translation>  Coaxial Gain</translation>
    </message>
    <message>
        <source>Optical</source>
        <translation>Optical</translation>
    </message>
    <message>
        <source>  Optical Gain</source>
        <translation>  Optical Gain</translation>
    </message>
    <message>
        <source>Music Input Source</source>
        <translation>Music Input Source</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
</context>
<context>
    <name>ReverbWidget</name>
    <message>
        <source>Reverb Time</source>
        <translation>Reverb Time</translation>
    </message>
    <message>
        <source>Mic Dry Level</source>
        <translation>Mic Dry Level</translation>
    </message>
    <message>
        <source>Reverb Level</source>
        <translation>Reverb Level</translation>
    </message>
    <message>
        <source>Reverb PreDelay</source>
        <translation>Reverb PreDelay</translation>
    </message>
    <message>
        <source>Reverb Control</source>
        <translation>Reverb Control</translation>
    </message>
</context>
</TS>
