/*
 * Builds the general volume frame of the input pages: for each of three volumes, a caption, a
 * vertical level slider, a dB box and a mute button. The kVolumeRows table maps each Volume index
 * to its level field, the device maximum, the mute entry and the parameter identifiers. The named
 * slots and update methods forward that index to shared handlers. The update handlers write model
 * values into the controls under the signal guard. The change handler clamps to the maximum,
 * stores the value and sends it while online. The two place methods position this frame and the
 * inherited EQ widgets.
 */
#include "GACWidget.h"

#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DeviceData.h"
#include "FlagButton.h"
#include "GroupFrame.h"
#include "PagePlacement.h"
#include "ParamIds.h"
#include "Senders.h"
#include "SliderCaption.h"
#include "ValueBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The three general volumes: caption, model fields, mute entry and identifiers.
struct VolumeRow
{
    const char *caption;
    // Pointer to the member of CurrentVolume that holds this volume's level.
    qint32 CurrentVolume::*level;
    qint32 DeviceSetting::*max;
    // Index into CurrentVolume's mute array.
    int mute;
    quint32 levelId;
    quint32 muteId;
};

// Entries are indexed by the Volume enum, so their order must stay music, mic, effect.
const VolumeRow kVolumeRows[] = {
    {QT_TRANSLATE_NOOP("GACWidget", "Music Volume"), &CurrentVolume::musicLevel,
     &DeviceSetting::maxMusicLevel, CurrentVolume::MuteMusic, PARAM_ID_GENERAL_MUSIC_VOLUME,
     PARAM_ID_GENERAL_MUSIC_MUTE},
    {QT_TRANSLATE_NOOP("GACWidget", "Mic Volume"), &CurrentVolume::micLevel,
     &DeviceSetting::maxMicLevel, CurrentVolume::MuteMic, PARAM_ID_GENERAL_MIC_VOLUME,
     PARAM_ID_GENERAL_MIC_MUTE},
    {QT_TRANSLATE_NOOP("GACWidget", "Effect Volume"), &CurrentVolume::effectLevel,
     &DeviceSetting::maxEffectLevel, CurrentVolume::MuteEffect, PARAM_ID_GENERAL_EFFECT_VOLUME,
     PARAM_ID_GENERAL_EFFECT_MUTE},
};

// Range of the three boxes in dB; onVolumeChanged can still clamp a value lower, to the device
// maximum.
constexpr int kLevelMin = -40;
constexpr int kLevelMax = 6;

} // namespace

GACWidget::GACWidget(QWidget *parent)
    : EQFilterWidget(parent)
{
    m_pGeneralAudioControlFrame = new GroupFrame(this, true);
    m_pGeneralAudioControlFrame->setObjectName(QStringLiteral("m_pGeneralAudioControlFrame"));
    m_pGeneralTitle = new ButtonLabel(QString(), this);
    // Separate loops create all captions, then sliders, boxes and mutes; Qt's default tab order
    // follows this order of construction.
    for (VolumeControls &c : m_volumes)
        c.caption = new SliderCaption(this);
    for (VolumeControls &c : m_volumes) {
        c.slider = new ButtonSlider(this, Qt::Vertical);
        prepareLevelSlider(c.slider, QStringLiteral(" 0"));
    }
    for (VolumeControls &c : m_volumes) {
        c.box = new IntValueBox(this);
        c.box->setRange(kLevelMin, kLevelMax);
        c.box->setSingleStep(1);
        c.box->setSuffix(QStringLiteral(" dB"));
    }
    for (VolumeControls &c : m_volumes) {
        c.mute = makeMuteButton(this);
        // Unmuted until the first refresh reads the model.
        c.mute->showState(false);
    }
    setVolumeTexts();

    connect(m_volumes[MusicVolume].mute, &QPushButton::clicked, this,
            &GACWidget::onClickMusicMuteButton);
    connect(m_volumes[MicVolume].mute, &QPushButton::clicked, this,
            &GACWidget::onClickMicMuteButton);
    connect(m_volumes[EffectVolume].mute, &QPushButton::clicked, this,
            &GACWidget::onClickEffortMuteButton);
    // Slot table indexed by Volume; the slider and box of a volume share one slot, so either
    // control can change the level.
    void (GACWidget::*const levelSlots[])(int) = {&GACWidget::onMusicVolumeChanged,
                                                  &GACWidget::onMicVolumeChanged,
                                                  &GACWidget::onEffectVolumeChanged};
    for (int v = 0; v < VolumeCount; ++v) {
        connect(m_volumes[v].slider, &QSlider::valueChanged, this, levelSlots[v]);
        connect(m_volumes[v].box, qOverload<int>(&QSpinBox::valueChanged), this, levelSlots[v]);
    }
}

void GACWidget::setVolumeTexts()
{
    m_pGeneralTitle->setText(tr("General Volume Control"));
    for (int v = 0; v < VolumeCount; ++v)
        m_volumes[v].caption->setText(tr(kVolumeRows[v].caption));
}

void GACWidget::wrapVolumeCaptions()
{
    for (VolumeControls &c : m_volumes) {
        c.caption->adjustSize();
        c.caption->setWordWrap(true);
    }
}

void GACWidget::refresh()
{
    // All three mutes are updated first, then the three levels.
    updateMusicMute();
    updateMicMute();
    updateEffectMute();
    updateMusicVolume();
    updateMicVolume();
    updateEffectVolume();
}

void GACWidget::updateMusicVolume() { updateVolume(MusicVolume); }
void GACWidget::updateMicVolume() { updateVolume(MicVolume); }
void GACWidget::updateEffectVolume() { updateVolume(EffectVolume); }
void GACWidget::updateMusicMute() { updateMute(MusicVolume); }
void GACWidget::updateMicMute() { updateMute(MicVolume); }
void GACWidget::updateEffectMute() { updateMute(EffectVolume); }

void GACWidget::onClickMusicMuteButton() { onMuteClicked(MusicVolume); }
void GACWidget::onClickMicMuteButton() { onMuteClicked(MicVolume); }
void GACWidget::onClickEffortMuteButton() { onMuteClicked(EffectVolume); }
void GACWidget::onMusicVolumeChanged(int value) { onVolumeChanged(MusicVolume, value); }
void GACWidget::onMicVolumeChanged(int value) { onVolumeChanged(MicVolume, value); }
void GACWidget::onEffectVolumeChanged(int value) { onVolumeChanged(EffectVolume, value); }

void GACWidget::updateVolume(Volume v)
{
    // While held, the valueChanged emitted by setValue reaches onVolumeChanged with signals not
    // live, which then changes nothing unless the value is above the maximum.
    const SignalsLiveGuard hold(m_signalsLive);
    const qint32 &level = getDeviceData().volume.*kVolumeRows[v].level;
    m_volumes[v].slider->setValue(level);
    m_volumes[v].box->setValue(level);
}

void GACWidget::updateMute(Volume v)
{
    const SignalsLiveGuard hold(m_signalsLive);
    m_volumes[v].mute->showState(getDeviceData().volume.mute[size_t(kVolumeRows[v].mute)]);
}

void GACWidget::onVolumeChanged(Volume v, int value)
{
    const VolumeRow &row = kVolumeRows[v];
    DeviceData &data = getDeviceData();
    const qint32 max = data.setting.*row.max;
    // The clamp comes before the signals-live check, so it also applies during a refresh. Example
    // with maximum 0 and value 6, signals live: box setValue(0) re-enters with 0, which stores and
    // sends it. The slider's echo and the outer call then find the level already 0 and return, so
    // the value is sent once.
    if (value > max) {
        value = max;
        m_volumes[v].box->setValue(max);
        m_volumes[v].slider->setValue(max);
    } else if (!signalsLive()) {
        // A refresh showing a level the controls cannot hold changes nothing.
        return;
    }
    qint32 &level = data.volume.*row.level;
    // Stops echoes from setValue and repeated values from storing or sending again.
    if (level == value)
        return;
    level = value;
    // Makes both controls show the stored level, whichever of them emitted.
    updateVolume(v);
    if (data.isOnline())
        sendSetParamFloat(row.levelId, float(value));
}

void GACWidget::onMuteClicked(Volume v)
{
    const VolumeRow &row = kVolumeRows[v];
    DeviceData &data = getDeviceData();
    bool &muted = data.volume.mute[size_t(row.mute)];
    muted = !muted;
    m_volumes[v].mute->showState(muted);
    if (data.isOnline())
        sendSetParamInt(row.muteId, muted ? 1 : 0);
}

void GACWidget::retranslate()
{
    EQFilterWidget::retranslate();
    setVolumeTexts();
    // refresh calls showState on the mutes, which sets their texts again in the new language.
    refresh();
}

void GACWidget::placeGeneralVolume(const GeneralVolumeLayout &layout)
{
    using namespace PagePlacement;
    frame(*this, m_pGeneralAudioControlFrame, m_pGeneralTitle, 0.01, layout.frameWidth);
    // For example, a width of 1000 gives 0.03 × 1000 + 32 = 62 px; the EQ boxes use the same
    // width.
    const double boxWidth = px(*this, 0.03) + 32;
    for (int v = 0; v < VolumeCount; ++v) {
        const VolumeControls &c = m_volumes[size_t(v)];
        slider(*this, c.slider, layout.sliderX[size_t(v)], layout.sliderShift);
        caption(*this, c.caption, c.slider, layout.captionWidth, layout.captionShift);
        underSlider(*this, c.mute, c.slider, layout.muteWidth, layout.muteInset);
        centred(*this, c.box, c.slider, boxWidth, layout.boxShift, height() - 40, 20);
    }
}

void GACWidget::placeEQSection(const EQSectionLayout &layout)
{
    using namespace PagePlacement;
    frame(*this, m_pBandPassFilterFrame, m_pBandPassLabel, layout.bandPassX, layout.bandPassWidth);
    frame(*this, m_EQFilterFrame, m_pEQFilterLabel, layout.filterX, layout.filterWidth);
    const int H = height();
    const double boxWidth = px(*this, 0.03) + 32;
    // The three arrays are indexed together; index 2 is the gain, which uses gainBoxShift.
    ButtonSlider *const sliders[] = {m_pHPFSlider, m_pLPFSlider, m_pGainSlider};
    QLabel *const captions[] = {m_pHPFLabel, m_pLPFLabel, m_pGainLabel};
    QWidget *const boxes[] = {m_pHPFBox, m_pLPFBox, m_pGainSpinBox};
    for (int i = 0; i < 3; ++i) {
        slider(*this, sliders[i], layout.sliderX[size_t(i)], -25);
        centred(*this, captions[i], sliders[i], layout.captionWidth, 7, 85, 30);
        centred(*this, boxes[i], sliders[i], boxWidth,
                i == 2 ? layout.gainBoxShift : layout.boxShift, H - 40, 20);
    }
    const int labelX = int(px(*this, layout.labelX));
    // The caption rows sit at y 103, 143 and 183; the controls beside them are 17 px lower, at
    // 120, 160 and 200.
    m_pFilterTypeLabel->setGeometry(labelX, 103, 90, 15);
    m_pFrequencyLabel->setGeometry(labelX, 143, 90, 15);
    m_pQLabel->setGeometry(labelX, 183, 90, 15);
    const int x = int(px(*this, layout.controlX));
    m_pTypeComboBox->setGeometry(x, 120, int(px(*this, layout.controlWidth)), 20);
    m_pFreqSpinBox->setGeometry(x, 160, int(px(*this, layout.controlWidth)), 20);
    m_pQBox->setGeometry(x, 200, int(boxWidth), 20);
    const int buttonWidth = int(px(*this, layout.buttonWidth));
    // The enable and delete buttons follow the bottom edge of the page.
    m_pEnableButton->setGeometry(x, H - 120, buttonWidth, 20);
    m_pDeleteButton->setGeometry(x, H - 90, buttonWidth, 20);
    // Uses the HPF caption's current position, so this must run after the loop has placed that
    // caption.
    m_pHzLabel->setGeometry(int(m_pHPFLabel->x() + px(*this, 0.07) - layout.hzShift),
                            m_pHPFLabel->y() + 30, 60, 16);
}
