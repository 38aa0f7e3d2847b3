<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppSaveDialog</name>
    <message>
        <source>Preset Name</source>
        <translation>Preset Name</translation>
    </message>
    <message>
        <source>Save the current setting to preset:</source>
        <translation>Save the current setting to preset:</translation>
    </message>
    <message>
        <source>Save the current setting to preset file:</source>
        <translation>Save the current setting to preset file:</translation>
    </message>
    <message>
        <source>Save all device setting to device file:</source>
        <translation>Save all device setting to device file:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Preset File(*.preset);; All files (*.*)</source>
        <translation>Preset File(*.preset);; All files (*.*)</translation>
    </message>
    <message>
        <source>Device File(*.device);; All files (*.*)</source>
        <translation>Device File(*.device);; All files (*.*)</translation>
    </message>
</context>
<context>
    <name>BoxButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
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
    <name>EQEditDialog</name>
    <message>
        <source>Band Pass Filter</source>
        <translation>Band Pass Filter</translation>
    </message>
    <message>
        <source>EQ Filter - %1</source>
        <translation>EQ Filter - %1</translation>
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
        <source>Band Pass</source>
        <translation>Band Pass</translation>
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
        <source>Current Preset:</source>
        <translation>Current Preset:</translation>
    </message>
    <message>
        <source>Default Flat</source>
        <translation>Default Flat</translation>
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
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Open From...</source>
        <translation>Open From...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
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
    <name>MSSaveDialog</name>
    <message>
        <source>Preset Name</source>
        <translation>Preset Name</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>Save to preset</translation>
    </message>
    <message>
        <source>Save to this filename (Click Select to choose File)</source>
        <translation>Save to this filename (Click Select to choose File)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Device File...</source>
        <translation>Device File...</translation>
    </message>
    <message>
        <source>Preset File...</source>
        <translation>Preset File...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Device Setting...</source>
        <translation>Device Setting...</translation>
    </message>
    <message>
        <source>Export Current Setting</source>
        <translation>Export Current Setting</translation>
    </message>
    <message>
        <source>Show System Diagram</source>
        <translation>System Diagram</translation>
    </message>
    <message>
        <source>Preset Store Configuration...</source>
        <translation>Preset Store Configuration...</translation>
    </message>
    <message>
        <source>Ext Remote Configuration...</source>
        <translation>Ext Remote Configuration...</translation>
    </message>
    <message>
        <source>Set Installer Password...</source>
        <translation>Set Installer Password...</translation>
    </message>
    <message>
        <source>Restore Factory Setting</source>
        <translation>Restore Factory Setting</translation>
    </message>
    <message>
        <source>Save AFE</source>
        <translation>Save AFE</translation>
    </message>
    <message>
        <source>Clear AFE</source>
        <translation>Clear AFE</translation>
    </message>
    <message>
        <source>Mic/Speaker setting</source>
        <translation>Mic/Speaker setting</translation>
    </message>
    <message>
        <source>Mic Type Setting...</source>
        <translation>Mic Type Setting...</translation>
    </message>
    <message>
        <source>Speaker Type Setting...</source>
        <translation>Speaker Type Setting...</translation>
    </message>
    <message>
        <source>Get DSP Log...</source>
        <translation>Get DSP Log...</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>Reverb</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Surr</source>
        <translation>Surr</translation>
    </message>
    <message>
        <source>User Preset</source>
        <translation>User Preset</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>TL450 - Zeltrano Entertainment</source>
        <translation>TL450 - Zeltrano Entertainment</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>AFE</source>
        <translation>AFE</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>&lt;h2&gt;TL450 Version %1&lt;/h2&gt;&lt;p&gt;This is the GUI application that used to set the parameters for the device of TL450.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;TL450 Version %1&lt;/h2&gt;&lt;p&gt;This is the GUI application that used to set the parameters for the device of TL450.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Build Time: %1 %2</source>
        <translation>Build Time: %1 %2</translation>
    </message>
    <message>
        <source>About TL450</source>
        <translation></translation>
    </message>
    <message>
        <source>Preset Store Configuration</source>
        <translation>Preset Store Configuration</translation>
    </message>
    <message>
        <source>Do you want to save the current AFE as default room AFE?</source>
        <translation>Do you want to save the current AFE as default room AFE?</translation>
    </message>
    <message>
        <source>AFE is Saved successfully!</source>
        <translation>AFE is Saved successfully!</translation>
    </message>
    <message>
        <source>Do you want to clear the current AFE?</source>
        <translation>Do you want to clear the current AFE?</translation>
    </message>
    <message>
        <source>AFE is cleared successfully!</source>
        <translation>AFE is cleared successfully!</translation>
    </message>
    <message>
        <source>Exit TL450 Application</source>
        <translation>Exit TL450 Application</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current preset or device setting before exiting</source>
        <translation>Warning: Do you want to save the current preset or device setting before exiting</translation>
    </message>
    <message>
        <source>Open Device File</source>
        <translation>Open Device File</translation>
    </message>
    <message>
        <source>Device File(*.device);; All files (*.*)</source>
        <translation>Device File(*.device);; All files (*.*)</translation>
    </message>
    <message>
        <source>Save Device File</source>
        <translation>Save Device File</translation>
    </message>
    <message>
        <source>Open Preset File</source>
        <translation>Open Preset File</translation>
    </message>
    <message>
        <source>Preset File(*.preset);; All files (*.*)</source>
        <translation>Preset File(*.preset);; All files (*.*)</translation>
    </message>
    <message>
        <source>Save Preset File</source>
        <translation>Save Preset File</translation>
    </message>
    <message>
        <source>Cannot open the device file: %1.</source>
        <translation>Cannot open the device file: %1.</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid device type file</source>
        <translation>Cannot open the file: %1, it is an invalid device type file</translation>
    </message>
    <message>
        <source>Cannot open the preset file: %1.</source>
        <translation>Cannot open the preset file: %1.</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid preset type file</source>
        <translation>Cannot open the file: %1, it is an invalid preset type file</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is damaged or incomplete</source>
        <translation>Cannot open the file: %1, it is damaged or incomplete</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, the file version does not matched this software</source>
        <translation>Cannot open the file: %1, the file version does not matched this software</translation>
    </message>
    <message>
        <source>Open File Error</source>
        <translation>Open File Error</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Save File Error</translation>
    </message>
    <message>
        <source>Cannot save the device settings to file: %1.</source>
        <translation>Cannot save the device settings to file: %1.</translation>
    </message>
    <message>
        <source>Cannot save the preset settings to file: %1.</source>
        <translation>Cannot save the preset settings to file: %1.</translation>
    </message>
    <message>
        <source>TL450 setting is restored successfully. Please restart TL450 device to make the setting effective!</source>
        <translation>TL450 setting is restored successfully. Please restart TL450 device to make the setting effective!</translation>
    </message>
    <message>
        <source>Setting TL450 device failed, we need to disconnect the TL450</source>
        <translation>Setting TL450 device failed, we need to disconnect the TL450</translation>
    </message>
    <message>
        <source>Do you want to copy the data of the file to the device?</source>
        <translation>Do you want to copy the data of the file to the device?</translation>
    </message>
    <message>
        <source>Do you want to restore this TL450 device to factory default setting?</source>
        <translation>Do you want to restore this TL450 device to factory default setting?</translation>
    </message>
    <message>
        <source>Reading TL450 device failed, we need to disconnect the TL450</source>
        <translation>Reading TL450 device failed, we need to disconnect the TL450</translation>
    </message>
    <message>
        <source>Setting current preset failed, we need to disconnect the TL450</source>
        <translation>Setting current preset failed, we need to disconnect the TL450</translation>
    </message>
    <message>
        <source>[General Setting]</source>
        <translation>[General Setting]</translation>
    </message>
    <message>
        <source>[Current Preset]</source>
        <translation>[Current Preset]</translation>
    </message>
    <message>
        <source>Cannot save the current settings to file: %1.</source>
        <translation>Cannot save the current settings to file: %1.</translation>
    </message>
    <message>
        <source>Recall Preset</source>
        <translation>Recall Preset</translation>
    </message>
    <message>
        <source>Store Preset</source>
        <translation>Store Preset</translation>
    </message>
    <message>
        <source>Can not find any TL450 device connected with this PC!</source>
        <translation>Can not find any TL450 device connected with this PC!</translation>
    </message>
    <message>
        <source>Do you want to disconnect the device?</source>
        <translation>Do you want to disconnect the device?</translation>
    </message>
    <message>
        <source>TL450 Device is disconnected from the PC!</source>
        <translation>TL450 Device is disconnected from the PC!</translation>
    </message>
    <message>
        <source>Failed to communicate with MCU!</source>
        <translation>Failed to communicate with MCU!</translation>
    </message>
    <message>
        <source>Software Version not matched!</source>
        <translation>Software Version not matched!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Which MIC EQs do you want to edit?</source>
        <translation>Which MIC EQs do you want to edit?</translation>
    </message>
    <message>
        <source>MIC A</source>
        <translation>MIC A</translation>
    </message>
    <message>
        <source>MIC B</source>
        <translation>MIC B</translation>
    </message>
    <message>
        <source>Cannot show the file %1: no program to show it could be started.</source>
        <translation>Cannot show the file %1: no program to show it could be started.</translation>
    </message>
</context>
<context>
    <name>MicEQEditDialog</name>
    <message>
        <source>Mic Type Setting</source>
        <translation>Mic Type Setting</translation>
    </message>
    <message>
        <source>Mic Built-in EQ Editor</source>
        <translation>Mic Built-in EQ Editor</translation>
    </message>
    <message>
        <source>Mic Recall Preset</source>
        <translation>Mic Recall Preset</translation>
    </message>
    <message>
        <source>Mic Store Preset</source>
        <translation>Mic Store Preset</translation>
    </message>
    <message>
        <source>Cannot open the mic settings: %1.</source>
        <translation>Cannot open the mic settings: %1.</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid mic type file</source>
        <translation>Cannot open the file: %1, it is an invalid mic type file</translation>
    </message>
    <message>
        <source>Cannot save the mic settings to file: %1.</source>
        <translation>Cannot save the mic settings to file: %1.</translation>
    </message>
    <message>
        <source>Exit MIC Type Editor</source>
        <translation>Exit MIC Type Editor</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current Mic built-in parameters before closing this window now?</source>
        <translation>Warning: Do you want to save the current Mic built-in parameters before closing this window now?</translation>
    </message>
</context>
<context>
    <name>MicWidget</name>
    <message>
        <source>Select CH A Mic</source>
        <translation>Select CH A Mic</translation>
    </message>
    <message>
        <source>CH A EQ Filter - %1</source>
        <translation>CH A EQ Filter - %1</translation>
    </message>
    <message>
        <source>CH A Band Pass</source>
        <translation>CH A Band Pass</translation>
    </message>
    <message>
        <source>Select CH B Mic</source>
        <translation>Select CH B Mic</translation>
    </message>
    <message>
        <source>CH B EQ Filter - %1</source>
        <translation>CH B EQ Filter - %1</translation>
    </message>
    <message>
        <source>CH B Band Pass</source>
        <translation>CH B Band Pass</translation>
    </message>
    <message>
        <source>Select CH A/B Mic</source>
        <translation>Select CH A/B Mic</translation>
    </message>
    <message>
        <source>CH A/B EQ Filter - %1</source>
        <translation>CH A/B EQ Filter - %1</translation>
    </message>
    <message>
        <source>CH A/B Band Pass</source>
        <translation>CH A/B Band Pass</translation>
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
        <source>Pre-EQ on</source>
        <translation>Pre-EQ on</translation>
    </message>
    <message>
        <source>Pre-EQ off</source>
        <translation>Pre-EQ off</translation>
    </message>
    <message>
        <source>AFE Actived</source>
        <translation>AFE Actived</translation>
    </message>
    <message>
        <source>AFE Bypassed</source>
        <translation>AFE Bypassed</translation>
    </message>
    <message>
        <source>Mic Compressor</source>
        <translation>Mic Compressor</translation>
    </message>
    <message>
        <source>Signal Detect</source>
        <translation>Signal Detect</translation>
    </message>
    <message>
        <source>Mic Control</source>
        <translation>Mic Control</translation>
    </message>
    <message>
        <source>AFE Level</source>
        <translation>AFE Level</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
</context>
<context>
    <name>MusicWidget</name>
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
    <name>QObject</name>
    <message>
        <source>TL450 Warning</source>
        <translation>TL450 Warning</translation>
    </message>
    <message>
        <source>Another TL450 is already running now. You can&apos;t start more than one instance of the application!</source>
        <translation>Another TL450 is already running now. You can&apos;t start more than one instance of the application!</translation>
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
<context>
    <name>SpeakerEQEditDialog</name>
    <message>
        <source>Speaker Type Setting</source>
        <translation>Speaker Type Setting</translation>
    </message>
    <message>
        <source>Speaker Built-in EQ Editor</source>
        <translation>Speaker Built-in EQ Editor</translation>
    </message>
    <message>
        <source>Speaker Recall Preset</source>
        <translation>Speaker Recall Preset</translation>
    </message>
    <message>
        <source>Speaker Store Preset</source>
        <translation>Speaker Store Preset</translation>
    </message>
    <message>
        <source>Cannot open the speaker settings: %1.</source>
        <translation>Cannot open the speaker settings: %1.</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, it is an invalid speaker type file</source>
        <translation>Cannot open the file: %1, it is an invalid speaker type file</translation>
    </message>
    <message>
        <source>Cannot save the speaker settings to file: %1.</source>
        <translation>Cannot save the speaker settings to file: %1.</translation>
    </message>
    <message>
        <source>Exit Speaker Type Editor</source>
        <translation>Exit Speaker Type Editor</translation>
    </message>
    <message>
        <source>Warning: Do you want to save the current speaker built-in parameters before closing this window now?</source>
        <translation>Warning: Do you want to save the current speaker built-in parameters before closing this window now?</translation>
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
    <name>TypeEQEditDialog</name>
    <message>
        <source>Open File Error</source>
        <translation>Open File Error</translation>
    </message>
    <message>
        <source>Cannot open the file: %1, the file version does not matched this software</source>
        <translation>Cannot open the file: %1, the file version does not matched this software</translation>
    </message>
    <message>
        <source>Save File Error</source>
        <translation>Save File Error</translation>
    </message>
</context>
<context>
    <name>UserLoginDialog</name>
    <message>
        <source>Login as DJ</source>
        <translation>Login as DJ</translation>
    </message>
    <message>
        <source>Login as Installer</source>
        <translation>Login as Installer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
</TS>
