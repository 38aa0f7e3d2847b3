#pragma once

// How the main window hooks up the receive path: it owns one ParamUpdateSlots built over itself
// as the ReportPageHost and one AppMessageDispatcher over those slots and the device thread,
// points g_pParamUpdateTarget at the slots, connects DeviceManagerThread::recvAppCommand to
// AppMessageDispatcher::onRecvAppCommand (unique, automatic), and implements the operations
// below by calling its tab bar and its pages.

struct EQSet;

// The pages a device report is shown on, numbered by TabType (0 music to 7 surround).
class ReportPageHost
{
public:
    // The page operations that show what a report changed; none of them sends anything.
    enum class Refresh {
        MusicVolume,    // GACWidget::updateMusicVolume (tabs 0 to 3)
        MusicMute,      // GACWidget::updateMusicMute
        MicVolume,      // GACWidget::updateMicVolume
        MicMute,        // GACWidget::updateMicMute
        EffectVolume,   // GACWidget::updateEffectVolume
        EffectMute,     // GACWidget::updateEffectMute
        SourceControls, // MusicWidget::updateSourceControls
        AFSControls,    // MicWidget::updateAFSControls
        Controls,       // updateControls of the echo, reverb, main, centre, sub and surround pages
        SDModeControls, // SubWidget::updateSDModeControls
        EQControls,     // EQFilterWidget::refreshEQControls (every page)
        LevelMeter,     // MusicWidget::updateLevelMeter, MicWidget::updateLevelMeter
    };

    virtual ~ReportPageHost() = default;

    // The tab bar's current index.
    virtual int currentTab() const = 0;
    // Makes tab the tab bar's current index; the tab change refreshes the whole page.
    virtual void selectTab(int tab) = 0;
    // Runs one operation on the page of tab; asked only of a page that has it.
    virtual void refreshPage(int tab, Refresh refresh) = 0;
    // The EQSet the page of tab is bound to (EQFilterWidget::m_pEQSet), shown or not.
    virtual EQSet *pageEQSet(int tab) = 0;
    // Writes a meter count (0 to 7) of the music page (tab 0) or the microphone page (tab 1):
    // meter 0 the first meter, 1 the second.
    virtual void setMeterCount(int tab, int meter, int count) = 0;
};
