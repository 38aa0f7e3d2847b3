/*
 * Builds the subwoofer page: an OutputControls table with two mix levels, one delay, the speaker
 * mute, the limiter and the polarity. It adds its own delay switch and a sing/dance mode frame.
 * The frame's three value rows are reused per mode: dance uses the first box for active time and
 * the gain box for boost gain, and sing uses all three for attack, release and reduced gain. Slots
 * store the value in the sub setting, redraw and send while online. Writing the controls from the
 * model sends nothing, because every slot returns while the signals-live flag is clear.
 */
#include "SubWidget.h"

#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DelayRow.h"
#include "DeviceData.h"
#include "GroupFrame.h"
#include "LevelRow.h"
#include "OutputControls.h"
#include "ParamIds.h"
#include "Senders.h"
#include "SwitchRow.h"
#include "ValueBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <cmath>

namespace {

// The slots look up the sub setting from the device data on each call instead of keeping a
// reference.
SubSetting &sub()
{
    return getDeviceData().current.t7_sub;
}

// A model value a box can show: NaN and infinities as lo.
double shown(double v, double lo)
{
    return std::isfinite(v) ? v : lo;
}

void sendFloat(quint32 id, double value)
{
    // Only the send depends on the connection; callers have already stored the value in the model.
    if (getDeviceData().isOnline())
        sendSetParamFloat(id, float(value));
}

} // namespace

SubWidget::SubWidget(QWidget *parent)
    : OutputPage(parent)
{
    DeviceData &d = getDeviceData();
    SubSetting &s = d.current.t7_sub;
    // A null balance with identifier 0 gives this page no balance row. The single delay is capped
    // at 40 ms, the limiter release steps by 50 and the polarity is entry 3 of the device setting.
    m_pOutput = new OutputControls(this, {
        QT_TRANSLATE_NOOP("PageElement", "Sub Audio Control"), "m_pSubAudioControlFrame", "m_pOutputLimiterFrame",
        {
            {QT_TRANSLATE_NOOP("PageElement", "Music Level"), &s.musicLevel, PARAM_ID_SUB_MUSIC_LEVEL, &s.musicMute, PARAM_ID_SUB_MUSIC_MUTE},
            {QT_TRANSLATE_NOOP("PageElement", "Mic Dry Level"), &s.micDryLevel, PARAM_ID_SUB_MIC_DRY_LEVEL, &s.micDryMute, PARAM_ID_SUB_MIC_DRY_MUTE},
        },
        nullptr, 0,
        {{QT_TRANSLATE_NOOP("PageElement", "Delay Time"), &s.delayMs, PARAM_ID_SUB_DELAY_TIME, 40}},
        &d.volume.mute[CurrentVolume::MuteSub], PARAM_ID_SUB_SPEAKER_MUTE,
        &s.limiter,
        {PARAM_ID_SUB_OUTPUT_LIMIT_THRESHOLD, PARAM_ID_SUB_OUTPUT_LIMIT_ATTACK_TIME,
         PARAM_ID_SUB_OUTPUT_LIMIT_RELEASE_TIME, PARAM_ID_SUB_OUTPUT_LIMIT_ENABLE},
        50,
        {{QT_TRANSLATE_NOOP("PageElement", "Polarity"), &d.setting.polarity[3], PARAM_ID_SUB_POLARITY}},
    });
    // The delay switch is outside the OutputControls table, so this page shows, retranslates and
    // places it itself.
    m_pDelaySwitch = new SwitchRow(this, StateButton::EnableTexts, "yellowButton", &s.delayEnabled,
                                   PARAM_ID_SUB_DELAY_DISABLE, true);
    // This page's slider captions stand on one line.
    for (const LevelRow *row : m_pOutput->levels())
        row->caption()->setWordWrap(false);
    for (const DelayRow *row : m_pOutput->delays())
        row->caption()->setWordWrap(false);

    m_pSDModeFrame = new GroupFrame(this, true);
    m_pSDModeFrame->setObjectName(QStringLiteral("m_pSDModeFrame"));
    m_pSDModeTitle = new ButtonLabel(QString(), this);
    m_pModeLabel = new QLabel(this);
    m_pValue1Label = new QLabel(this);
    m_pValue2Label = new QLabel(this);
    m_pModeGainLabel = new QLabel(this);
    m_pValue1Box = new IntValueBox(this);
    m_pValue2Box = new DoubleValueBox(this);
    m_pModeGainBox = new DoubleValueBox(this);
    m_pModeGainBox->setSuffix(QStringLiteral(" dB"));
    m_pModeGainBox->setSingleStep(0.1);
    m_pModeGainBox->setDecimals(1);
    m_pModeBox = new QComboBox(this);
    // Three empty items for Off, Dance and Sing, filled by retranslate; the item index is the
    // stored sdMode.
    for (int i = 0; i < 3; ++i)
        m_pModeBox->addItem(QString());
    // Connected only after the combo box is filled, because adding the first item makes index 0
    // current, and that change must not reach onSDModeChanged.
    connect(m_pValue1Box, qOverload<int>(&QSpinBox::valueChanged), this, &SubWidget::onModeTime1Changed);
    connect(m_pValue2Box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SubWidget::onModeTime2Changed);
    connect(m_pModeGainBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SubWidget::onGainChanged);
    connect(m_pModeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SubWidget::onSDModeChanged);
    // Runs before the EQ is bound so the labels and mode items have texts. With index 0 the labels
    // take the non-dance texts.
    retranslate();
    setEQData(&s.eq);
}

void SubWidget::updateControls()
{
    // Holds the guard over the table, the delay switch and the mode rows, so none of the writes
    // reach the slots.
    const SignalsLiveGuard hold(m_signalsLive);
    OutputPage::updateControls();
    m_pDelaySwitch->show();
    updateSDModeControls();
}

void SubWidget::showModeLabels(int mode)
{
    // Only dance changes the labels. Off and sing share Attack Time and Reduced Gain, and the
    // release label never changes.
    const bool dance = mode == SingDanceDance;
    m_pValue1Label->setText(dance ? tr("Active Time") : tr("Attack Time"));
    m_pValue2Label->setText(tr("Release Time"));
    m_pModeGainLabel->setText(dance ? tr("Boost Gain") : tr("Reduced Gain"));
}

void SubWidget::updateSDModeControls()
{
    const SignalsLiveGuard hold(m_signalsLive);
    const SubSetting &s = sub();
    if (m_pModeBox->currentIndex() != s.sdMode)
        m_pModeBox->setCurrentIndex(s.sdMode);
    // In Off neither flag is set: every value row is disabled and keeps its last range and value.
    // Release is enabled for sing only.
    const bool dance = s.sdMode == SingDanceDance;
    const bool sing = s.sdMode == SingDanceSing;
    showModeLabels(s.sdMode);
    for (QWidget *w : {static_cast<QWidget *>(m_pValue1Label), static_cast<QWidget *>(m_pValue1Box),
                       static_cast<QWidget *>(m_pModeGainLabel), static_cast<QWidget *>(m_pModeGainBox)})
        w->setEnabled(dance || sing);
    m_pValue2Label->setEnabled(sing);
    m_pValue2Box->setEnabled(sing);
    if (dance) {
        m_pValue1Box->setSuffix(QStringLiteral(" s"));
        m_pValue1Box->setSingleStep(5);
        // The value is written inside a wide range and the range then narrowed, so the box clamps
        // only what it shows. A stored 3 s shows as 10 and 900 s as 600, while the model keeps 3
        // or 900.
        m_pValue1Box->setRange(5, 2000);
        m_pValue1Box->setValue(s.activeTimeS);
        m_pValue1Box->setRange(10, 600);
        // Same clamping for the boost gain: a stored -4 dB shows as 0 once the range becomes 0 to
        // 12.
        m_pModeGainBox->setRange(-12.0, 12.0);
        m_pModeGainBox->setValue(shown(s.boostGainDb, 0.0));
        m_pModeGainBox->setRange(0.0, 12.0);
    } else if (sing) {
        m_pValue1Box->setSuffix(QStringLiteral(" ms"));
        m_pValue1Box->setRange(5, 2000);
        m_pValue1Box->setValue(s.attackMs);
        // The step follows the stored attack: 15 ms steps by 1, 100 ms by 5 and 500 ms by 50.
        m_pValue1Box->setSingleStep(s.attackMs <= 20 ? 1 : s.attackMs <= 200 ? 5 : 50);
        m_pValue2Box->setSuffix(QStringLiteral(" s"));
        m_pValue2Box->setRange(0.2, 10.0);
        m_pValue2Box->setSingleStep(0.1);
        m_pValue2Box->setDecimals(1);
        // A non-finite release shows as the 0.2 s minimum and a non-finite reduced gain as -12 dB.
        // The gain range then narrows to -12 to 0, so a stored 3 dB shows as 0.
        m_pValue2Box->setValue(shown(s.releaseS, 0.2));
        m_pModeGainBox->setRange(-12.0, 12.0);
        m_pModeGainBox->setValue(shown(s.reducedGainDb, -12.0));
        m_pModeGainBox->setRange(-12.0, 0.0);
    }
}

void SubWidget::retranslate()
{
    OutputPage::retranslate();
    m_pSDModeTitle->setText(tr("Sing/Dance Mode"));
    m_pModeLabel->setText(tr("Mode"));
    // Labels follow the box's index, which equals sdMode once updateSDModeControls has run.
    showModeLabels(m_pModeBox->currentIndex());
    const QString modes[] = {tr("Off"), tr("Dance"), tr("Sing")};
    for (int i = 0; i < 3; ++i)
        m_pModeBox->setItemText(i, modes[i]);
    m_pDelaySwitch->retranslate();
}

void SubWidget::onSDModeChanged(int index)
{
    if (!m_signalsLive)
        return;
    SubSetting &s = sub();
    s.sdMode = index;
    // A mode change resends the new mode's stored values, so the device gets that mode's attack,
    // release and gain. Off sends only the mode. The dance active time goes out on the attack
    // identifier.
    if (getDeviceData().isOnline()) {
        sendSetParamInt(PARAM_ID_SUB_SD_MODE, index);
        if (index == SingDanceDance) {
            sendFloat(PARAM_ID_SUB_SD_ATTACK_TIME, s.activeTimeS);
            sendFloat(PARAM_ID_SUB_SD_GAIN, s.boostGainDb);
        } else if (index == SingDanceSing) {
            sendFloat(PARAM_ID_SUB_SD_ATTACK_TIME, s.attackMs);
            sendFloat(PARAM_ID_SUB_SD_RELEASE_TIME, s.releaseS);
            sendFloat(PARAM_ID_SUB_SD_GAIN, s.reducedGainDb);
        }
    }
    // Redraws the rows for the new mode; the guard inside keeps the range and value writes from
    // re-entering the slots.
    updateSDModeControls();
}

void SubWidget::onModeTime1Changed(int value)
{
    if (!m_signalsLive)
        return;
    SubSetting &s = sub();
    // The one box holds the dance active time in seconds or the sing attack in milliseconds. In
    // Off the value is dropped and nothing is sent.
    if (s.sdMode == SingDanceDance)
        s.activeTimeS = value;
    else if (s.sdMode == SingDanceSing)
        s.attackMs = value;
    // Redrawing first also refreshes the attack step for the new value: going from 20 to 25 ms
    // changes the step from 1 to 5.
    updateSDModeControls();
    if (s.sdMode == SingDanceDance || s.sdMode == SingDanceSing)
        sendFloat(PARAM_ID_SUB_SD_ATTACK_TIME, value);
}

void SubWidget::onModeTime2Changed(double value)
{
    if (!m_signalsLive)
        return;
    SubSetting &s = sub();
    // Only sing has a release; in Off and dance the box's value is ignored.
    if (s.sdMode == SingDanceSing)
        s.releaseS = float(value);
    updateSDModeControls();
    if (s.sdMode == SingDanceSing)
        sendFloat(PARAM_ID_SUB_SD_RELEASE_TIME, value);
}

void SubWidget::onGainChanged(double value)
{
    if (!m_signalsLive)
        return;
    SubSetting &s = sub();
    if (s.sdMode == SingDanceDance)
        s.boostGainDb = value;
    else if (s.sdMode == SingDanceSing)
        s.reducedGainDb = value;
    // Unlike the other mode slots, this redraws every control of the page, the mode rows included,
    // before sending.
    updateControls();
    if (s.sdMode == SingDanceDance || s.sdMode == SingDanceSing)
        sendFloat(PARAM_ID_SUB_SD_GAIN, value);
}

void SubWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    // At W = 800 the first audio slider fraction is 0.075 + 25/800 = 0.10625, which is 85 px.
    const double W = width();
    // A page without width has nothing to place (the sliders' offsets below divide by it).
    if (W <= 0)
        return;
    // The audio sliders are placed by their left edge.
    m_pOutput->place({0.01, 0.345, 0.4965, 0.128,
                      {0.075 + 25 / W, 0.18 + 25 / W, 0.29 + 25 / W}, 0.08, 0.09, 0.055, 3,
                      0.5115, 0.1, 0.098, 138, 20});
    // Placed relative to the delay slider, so it must follow place(), which moves that slider. The
    // switch is 5.5% of the page wide and 20 px high.
    setGeometryRelativeTo(m_pDelaySwitch->button(), m_pOutput->delays().front()->slider(), 1, -3,
                          height() - 90, int(0.055 * W), 20);
    // The mode frame sits between the audio frame and the output column.
    placeFrame(m_pSDModeFrame, m_pSDModeTitle, 0.35875, 0.134);
    QWidget *const labels[] = {m_pModeLabel, m_pValue1Label, m_pValue2Label, m_pModeGainLabel};
    QWidget *const boxes[] = {m_pModeBox, m_pValue1Box, m_pValue2Box, m_pModeGainBox};
    // Labels and boxes pair by index: each label starts 17 px above its box, and the rows are 40
    // px apart from y 103.
    for (int i = 0; i < 4; ++i) {
        setRelativeGeometry(labels[i], 0.37375, 103 + 40 * i, 90, 15);
        setRelativeGeometry(boxes[i], 0.37375, 120 + 40 * i, 0.1, 20);
    }
    // This page's EQ layout differs from the stereo pages' layout and passes -13 as its last
    // value.
    placeEQSection({0.62825, 0.175, 0.807, 0.18, 0.67825, 0.75825, 0.947, 0.08, 0.822, 0.07, -13});
}
