#pragma once

#include <QtGlobal>

class ButtonLabel;
class ButtonSlider;
class EQButton;
class MarkButton;
class QComboBox;
class QDoubleSpinBox;
class QString;
struct EQGroup;
struct EQSet;
struct PeqIdRow;

// The band and pass-filter controls of one EQ as the pages' EQ section and the EQ editor both
// show them, and the writes from the model the two share. The owner creates the widgets with
// the makers of EQControlWidgets (whose boxes commit typed values on Enter or focus loss only),
// places and connects them; the panel holds them, not owning them, together with the owner's
// signals-live flag, which every write holds off, so nothing written here is sent back.
class EQControlPanel
{
public:
    static constexpr int BandButtonCount = 15;

    struct Widgets
    {
        QDoubleSpinBox *gainBox;
        QDoubleSpinBox *qBox;
        QDoubleSpinBox *freqBox;
        ButtonSlider *gainSlider;
        ButtonSlider *hpfSlider;
        ButtonSlider *lpfSlider;
        QComboBox *typeCombo;
        QDoubleSpinBox *hpfBox;
        QDoubleSpinBox *lpfBox;
        EQButton *const *bandButtons; // BandButtonCount of them
        MarkButton *enableButton;
        ButtonLabel *filterTitle;
    };

    explicit EQControlPanel(bool &signalsLive);
    // The owner's widgets, given once it has built them and before any other call.
    void setWidgets(const Widgets &widgets);

    // The band the group edits: its currentPeq kept within its bands.
    static int bandIndex(const EQGroup &g);
    // One identifier of the edited band's row for the tab; 0 when the lookups know none.
    static quint32 bandId(int tab, const EQSet &set, quint32 PeqIdRow::*field);
    // Deletes band of the edited group (gain 0, bypassed); the first other band with a gain
    // becomes the edited and selected one, band 1 when there is none. Sends nothing.
    static void deleteBand(EQSet &set, int band);
    // The controls' senders: nothing while offline or for an identifier of 0.
    static void sendInt(quint32 id, int value);
    static void sendFloat(quint32 id, double value);

    // One band button shown per band of the group, the edited one selected.
    void showBandButtons(const EQGroup &g);
    // Every control from the set's edited group; the owner gives the band's title and the
    // enable button's text in its own language.
    void refresh(const EQSet &set, const QString &title, const QString &enableText);
    // One group of controls from the model; a missing pass filter leaves its controls alone.
    void updateHPF(const EQSet &set);
    void updateLPF(const EQSet &set);
    void updateFreq(const EQSet &set);
    void updateQ(const EQSet &set);
    // Also makes the edited band the selected curve.
    void updateGain(EQSet &set);

private:
    Widgets m_w = {};
    bool &m_signalsLive;
};
