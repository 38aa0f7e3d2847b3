<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DeviceSettingDialog</name>
    <message>
        <source>Mic Max Volume</source>
        <translation>Mic Max Volume</translation>
    </message>
    <message>
        <source>Mic Init Volume</source>
        <translation>Mic Init Volume</translation>
    </message>
    <message>
        <source>Effect Max Volume</source>
        <translation>Effect Max Volume</translation>
    </message>
    <message>
        <source>Effect Init Volume</source>
        <translation>Effect Init Volume</translation>
    </message>
    <message>
        <source>Music Max Volume</source>
        <translation>Music Max Volume</translation>
    </message>
    <message>
        <source>Music Init Volume</source>
        <translation>Music Init Volume</translation>
    </message>
    <message>
        <source>Volume Setting</source>
        <translation>Volume Setting</translation>
    </message>
    <message>
        <source>Front Panel Buttons Auto-lock Setting</source>
        <translation>Front Panel Buttons Auto-lock Setting</translation>
    </message>
    <message>
        <source>Auto-lock time</source>
        <translation>Auto-lock time</translation>
    </message>
    <message>
        <source>Initial Preset</source>
        <translation>Initial Preset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Auto Lock Enable</source>
        <translation>Auto Lock Enable</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Device Setting</translation>
    </message>
</context>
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
    <name>ERConfigureDialog</name>
    <message>
        <source>Music +</source>
        <translation>Music +</translation>
    </message>
    <message>
        <source>Music -</source>
        <translation>Music -</translation>
    </message>
    <message>
        <source>Mic +</source>
        <translation>Mic +</translation>
    </message>
    <message>
        <source>Mic -</source>
        <translation>Mic -</translation>
    </message>
    <message>
        <source>Effect +</source>
        <translation>Effect +</translation>
    </message>
    <message>
        <source>Effect -</source>
        <translation>Effect -</translation>
    </message>
    <message>
        <source>Echo +</source>
        <translation>Echo +</translation>
    </message>
    <message>
        <source>Echo -</source>
        <translation>Echo -</translation>
    </message>
    <message>
        <source>Reverb +</source>
        <translation>Reverb +</translation>
    </message>
    <message>
        <source>Reverb -</source>
        <translation>Reverb -</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>IRDA: based on standard IRDA protocol</source>
        <translation>IRDA: based on standard IRDA protocol</translation>
    </message>
    <message>
        <source>User Code</source>
        <translation>User Code</translation>
    </message>
    <message>
        <source>Load Preset</source>
        <translation>Load Preset</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>External Remote Configuration</source>
        <translation>External Remote Configuration</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The Value of %1 and %2 are the same</source>
        <translation>The Value of %1 and %2 are the same</translation>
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
    <name>PasswordSettingDialog</name>
    <message>
        <source>Old Password:</source>
        <translation>Old Password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm New Password:</source>
        <translation>Confirm New Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Device Installer Password Setting</source>
        <translation>Device Installer Password Setting</translation>
    </message>
    <message>
        <source>Device installer password is 6 numbers from &apos;1&apos; to &apos;9&apos;.</source>
        <translation>Device installer password is 6 numbers from &apos;1&apos; to &apos;9&apos;.</translation>
    </message>
    <message>
        <source>Auto-lock Password Setting</source>
        <translation>Auto-lock Password Setting</translation>
    </message>
    <message>
        <source>Auto-lock password is 4 numbers.</source>
        <translation>Auto-lock password is 4 numbers.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The confirmed password can not match the new password!</source>
        <translation>The confirmed password can not match the new password!</translation>
    </message>
</context>
<context>
    <name>RecallDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>StoreConfigureDialog</name>
    <message>
        <source>Music Tab Parameters</source>
        <translation>Music Tab Parameters</translation>
    </message>
    <message>
        <source>Mic Tab Parameters</source>
        <translation>Mic Tab Parameters</translation>
    </message>
    <message>
        <source>Echo Tab Parameters</source>
        <translation>Echo Tab Parameters</translation>
    </message>
    <message>
        <source>Reverb Tab Parameters</source>
        <translation>Reverb Tab Parameters</translation>
    </message>
    <message>
        <source>Main Tab Parameters</source>
        <translation>Main Tab Parameters</translation>
    </message>
    <message>
        <source>Center Tab Parameters</source>
        <translation>Center Tab Parameters</translation>
    </message>
    <message>
        <source>Sub Tab Parameters</source>
        <translation>Sub Tab Parameters</translation>
    </message>
    <message>
        <source>Surr Tab Parameters</source>
        <translation>Surr Tab Parameters</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Select Content in Preset</source>
        <translation>Select Content in Preset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>StoreDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Preset Name</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TL450 Warning</source>
        <translation>TL450 Warning</translation>
    </message>
    <message>
        <source>Preset Name should not be null!</source>
        <translation>Preset Name should not be null!</translation>
    </message>
</context>
</TS>
