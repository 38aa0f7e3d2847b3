#pragma once

#include "EQFilterWidget.h"

#include <array>

class ButtonLabel;
class ButtonSlider;
class FlagButton;
class GroupFrame;
class QLabel;
class SliderCaption;
class QSpinBox;

// Where a page puts the general volume frame. Fractions (below 1.0) are of the page's width;
// each slider stands at sliderX[i] * W + sliderShift, captions and boxes are centred on it
// and moved captionShift or boxShift px further left, the mute button ends muteInset px right
// of the slider's left edge.
struct GeneralVolumeLayout
{
    double frameWidth;
    std::array<double, 3> sliderX;
    int sliderShift;
    double captionWidth;
    int captionShift;
    double muteWidth;
    int muteInset;
    int boxShift;
};

// Where a page puts its EQ section, by the same rules; labelX is the column of the "Filter
// Type", "Frequency" and "Q" captions, controlX that of the boxes and buttons beside them.
struct EQSectionLayout
{
    double bandPassX;
    double bandPassWidth;
    double filterX;
    double filterWidth;
    std::array<double, 3> sliderX; // HPF, LPF, gain
    double captionWidth;
    int boxShift;
    int gainBoxShift;
    double labelX;
    double controlX;
    double controlWidth; // the type combo and the frequency box
    double buttonWidth;
    int hzShift; // the "(Hz)" label stands 0.07 W minus this right of the HPF caption
};

// Base of the four input pages (music, microphone, echo, reverb): the EQ section and the
// "General Volume Control" frame with the device's music, microphone and effect volumes and
// their mutes. The six values belong to no preset: they are the model's CurrentVolume, so all
// four pages show the same values. A level above the device setting's maximum falls back to
// the maximum, which is stored and sent once.
class GACWidget : public EQFilterWidget
{
    Q_OBJECT

public:
    explicit GACWidget(QWidget *parent);

    // The three mutes, then the three levels.
    void refresh() override;
    void updateMusicVolume();
    void updateMicVolume();
    void updateEffectVolume();
    void updateMusicMute();
    void updateMicMute();
    void updateEffectMute();

    // The EQ section's texts, this frame's, then refresh.
    void retranslate() override;

public slots:
    void onClickMusicMuteButton();
    void onClickMicMuteButton();
    void onClickEffortMuteButton();
    void onMusicVolumeChanged(int value);
    void onMicVolumeChanged(int value);
    void onEffectVolumeChanged(int value);

protected:
    enum Volume { MusicVolume, MicVolume, EffectVolume, VolumeCount };

    // One of the three volumes on the page.
    struct VolumeControls
    {
        SliderCaption *caption;
        ButtonSlider *slider;
        QSpinBox *box;
        FlagButton *mute;
    };

    // The three volume captions sized to their text and word-wrapped.
    void wrapVolumeCaptions();

    // Frame, title and the three rows; the frame starts at 0.01 W, y 80, height H - 90.
    void placeGeneralVolume(const GeneralVolumeLayout &layout);
    void placeEQSection(const EQSectionLayout &layout);

    GroupFrame *m_pGeneralAudioControlFrame;
    ButtonLabel *m_pGeneralTitle;
    std::array<VolumeControls, VolumeCount> m_volumes;

private:
    void setVolumeTexts();
    void updateVolume(Volume v);
    void updateMute(Volume v);
    void onVolumeChanged(Volume v, int value);
    void onMuteClicked(Volume v);
};
