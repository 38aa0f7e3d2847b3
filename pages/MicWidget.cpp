/*
 * Builds the microphone page's controls, keeps them in step with mic() in the device model, and
 * sends each user change to the device only while it is online. Model-driven update methods run
 * with m_signalsLive held by a SignalsLiveGuard, and every handler returns at once while that flag
 * is false. The EQ edit mode is folded by channel() into 0, 1 or 2. That value picks the captions
 * in kChannels and decides whether a type chosen in the box goes to channel A, channel B or
 * neither. A chosen type is first fetched through TypeTransfer while the device is online; the
 * type's EQ then replaces the channel's EQ set.
 */
#include "MicWidget.h"

#include "ButtonLabel.h"
#include "DeviceData.h"
#include "EQSet.h"
#include "FlagButton.h"
#include "GroupFrame.h"
#include "Log.h"
#include "PagePlacement.h"
#include "ParamIds.h"
#include "PresetItem.h"
#include "Senders.h"
#include "TypeBoxGate.h"
#include "TypeTransfer.h"
#include "ValueBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

namespace {

// The captions that follow the edited channel, by edit mode 0 (CH A), 1 (CH B) and 2 (linked).
struct ChannelTexts
{
    const char *select;
    const char *filter;
    const char *bandPass;
};

// Indexed by channel(), so the row order must stay CH A, CH B, linked.
const ChannelTexts kChannels[] = {
    {QT_TRANSLATE_NOOP("MicWidget", "Select CH A Mic"),
     QT_TRANSLATE_NOOP("MicWidget", "CH A EQ Filter - %1"),
     QT_TRANSLATE_NOOP("MicWidget", "CH A Band Pass")},
    {QT_TRANSLATE_NOOP("MicWidget", "Select CH B Mic"),
     QT_TRANSLATE_NOOP("MicWidget", "CH B EQ Filter - %1"),
     QT_TRANSLATE_NOOP("MicWidget", "CH B Band Pass")},
    {QT_TRANSLATE_NOOP("MicWidget", "Select CH A/B Mic"),
     QT_TRANSLATE_NOOP("MicWidget", "CH A/B EQ Filter - %1"),
     QT_TRANSLATE_NOOP("MicWidget", "CH A/B Band Pass")},
};

// A mode other than 0 and 1 edits both channels.
int channel(qint32 editMode)
{
    // For example, an edit mode of 5 gives 2, so the linked captions are shown.
    return editMode == 0 || editMode == 1 ? editMode : 2;
}

// The compressor's int values: caption, range, step, suffix, field, identifier.
struct CompressorRow
{
    const char *caption;
    int min;
    int max;
    int step;
    const char *suffix;
    qint32 CompressorSetting::*field;
    quint32 id;
};

// The row order must match the CompressorValue enum and the slot array in the constructor, because
// both index this table by position. For example, setCompressorValue(Attack, 50) writes attackMs
// and sends the attack-time identifier.
const CompressorRow kCompressorRows[] = {
    {QT_TRANSLATE_NOOP("MicWidget", "Threshold"), -60, 0, 1, " dB", &CompressorSetting::thresholdDb,
     PARAM_ID_MIC_COMPRESSOR_THRESHOLD},
    {QT_TRANSLATE_NOOP("MicWidget", "Attack Time"), 5, 200, 1, " ms", &CompressorSetting::attackMs,
     PARAM_ID_MIC_COMPRESSOR_ATTACK_TIME},
    {QT_TRANSLATE_NOOP("MicWidget", "Release Time"), 200, 10000, 100, " ms",
     &CompressorSetting::releaseMs, PARAM_ID_MIC_COMPRESSOR_RELEASE_TIME},
};

// A level of 0 means bypassed, and levels 1 to 3 sit at box indexes 0 to 2.
constexpr int kAFSLevels = 3;

// These layouts are consumed by placeGeneralVolume, placeEQSection and MeterRows::place.
const GeneralVolumeLayout kVolumeLayout = {0.385, {0.08, 0.2, 0.32}, 0, 0.08, 7, 0.055, 3, 7};
const EQSectionLayout kEQLayout = {0.6333334, 0.17, 0.807, 0.18, {0.6833334, 0.7633334, 0.947},
                                   0.08, 7, 8, 0.822, 0.822, 0.088, 0.055, 13};
const MeterLayout kMeterLayout = {0.4196666, 0.4386666, 0.4686666, 0.019, 0.03, 112, 19, 9};
// Left edges of the "Mic Control" frame's column and its controls.
constexpr double kControlX = 0.5303332;
constexpr double kSwitchX = 0.5223332;
constexpr double kSwitchWidth = 0.093667;

// Eight texts, listed from the bottom meter row upward.
QStringList meterScale()
{
    return {QStringLiteral("-60"), QStringLiteral("-50"), QStringLiteral("-40"),
            QStringLiteral("-36"), QStringLiteral("-33"), QStringLiteral("-30"),
            QStringLiteral("-26"), QStringLiteral("CLIP")};
}

QLabel *widgetLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("WidgetLabel"));
    return label;
}

// The "MicWidget" context lets retranslate look the two texts up again after a language change.
FlagButton *yellowButton(const char *onText, const char *offText, bool on, QWidget *parent)
{
    auto *button = new FlagButton("MicWidget", onText, offText, parent);
    button->setObjectName(QStringLiteral("yellowButton"));
    button->showState(on);
    return button;
}

// While offline, edits change only the model.
void send(quint32 id, qint32 value)
{
    if (getDeviceData().isOnline())
        sendSetParamInt(id, value);
}

void sendFloat(quint32 id, float value)
{
    if (getDeviceData().isOnline())
        sendSetParamFloat(id, value);
}

} // namespace

MicWidget::MicWidget(QWidget *parent)
    : GACWidget(parent)
    , m_meter(this, meterScale())
{
    m_pSignalDetectFrame = new GroupFrame(this, true);
    // The frame must be lowered here, or it would cover the meter created before it.
    m_pSignalDetectFrame->lower(); // under the meter
    m_pSignalDetectFrame->setObjectName(QStringLiteral("m_MicInputControlFrame"));
    m_pMicControlFrame = new GroupFrame(this, true);
    m_pMicControlFrame->setObjectName(QStringLiteral("m_FeedBackSuppressFrame"));
    // The titles start empty, and setTexts fills them.
    m_pSignalDetectTitle = new ButtonLabel(QString(), this);
    m_pMicControlTitle = new ButtonLabel(QString(), this);
    wrapVolumeCaptions();
    m_pMicALabel = widgetLabel(QStringLiteral("MIC A"), this);
    m_pMicBLabel = widgetLabel(QStringLiteral("MIC B"), this);
    m_pMicChannelLabel = new QLabel(this);
    m_pMicChannelLabel->setAlignment(Qt::AlignCenter);
    m_pAFELevelLabel = new QLabel(this);
    m_pAFELevelLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // m_compressor holds CompressorValueCount entries, one for each kCompressorRows row, so the
    // same index can be used in both.
    for (size_t i = 0; i < m_compressor.size(); ++i) {
        const CompressorRow &row = kCompressorRows[i];
        CompressorControls &c = m_compressor[i];
        c.caption = new QLabel(this);
        c.box = new IntValueBox(this);
        c.box->setRange(row.min, row.max);
        c.box->setSingleStep(row.step);
        c.box->setSuffix(QLatin1String(row.suffix));
    }
    m_pRatioLabel = new QLabel(this);
    m_pPreEQButton = yellowButton(QT_TR_NOOP("Pre-EQ on"), QT_TR_NOOP("Pre-EQ off"), true, this);
    m_pAFEBypassButton =
        yellowButton(QT_TR_NOOP("AFE Actived"), QT_TR_NOOP("AFE Bypassed"), false, this);
    m_pCompressorButton =
        yellowButton(QT_TR_NOOP("Mic Compressor"), QT_TR_NOOP("Mic Compressor"), true, this);
    // The ratio box covers 1.0 to 10.0 with one decimal place, in steps of 0.1.
    m_pRatioBox = new DoubleValueBox(this);
    m_pRatioBox->setRange(1.0, 10.0);
    m_pRatioBox->setSingleStep(0.1);
    m_pRatioBox->setDecimals(1);
    // The gate enables the type box only when the edit mode is not linked.
    m_pMicTypeComboBox = new QComboBox(this);
    // Linked channels have no one type.
    m_pTypeBoxGate = new TypeBoxGate(m_pMicTypeComboBox, [this] { return channel(m_pEQSet->editMode) != 2; });
    m_pAFELevelComboBox = new QComboBox(this);
    for (int level = 1; level <= kAFSLevels; ++level)
        m_pAFELevelComboBox->addItem(QString::number(level));
    // Texts and EQ data are set before the signals are connected, so that this setup cannot reach
    // any handler.
    setTexts();
    setEQData(&mic().eq);

    connect(m_pPreEQButton, &QPushButton::clicked, this, &MicWidget::onClickPreEQButton);
    connect(m_pAFEBypassButton, &QPushButton::clicked, this, &MicWidget::onClickBypassButton);
    connect(m_pCompressorButton, &QPushButton::clicked, this, &MicWidget::onClickMicCompressor);
    connect(m_pAFELevelComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MicWidget::onAFSLevelChanged);
    connect(m_pMicTypeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MicWidget::onMicChanged);
    // The slots are in the same order as kCompressorRows: threshold, attack, release.
    void (MicWidget::*const valueSlots[])(int) = {&MicWidget::onThresholdChanged,
                                                  &MicWidget::onAttackTimeChanged,
                                                  &MicWidget::onReleaseTimeChanged};
    for (size_t i = 0; i < m_compressor.size(); ++i)
        connect(m_compressor[i].box, qOverload<int>(&QSpinBox::valueChanged), this, valueSlots[i]);
    connect(m_pRatioBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MicWidget::onRatioChanged);
    // This first fill of the type box and channel captions happens after every widget exists.
    onMicTypeChanged();
}

MicSetting &MicWidget::mic()
{
    // Every handler reads and writes the live model through this reference.
    return getDeviceData().current.t2_mic;
}

void MicWidget::setTexts()
{
    m_pSignalDetectTitle->setText(tr("Signal Detect"));
    m_pMicControlTitle->setText(tr("Mic Control"));
    m_pAFELevelLabel->setText(tr("AFE Level"));
    for (size_t i = 0; i < m_compressor.size(); ++i)
        m_compressor[i].caption->setText(tr(kCompressorRows[i].caption));
    m_pRatioLabel->setText(tr("Ratio"));
    for (FlagButton *button : {m_pPreEQButton, m_pAFEBypassButton, m_pCompressorButton})
        button->retranslate();
}

int MicWidget::eqAreaWidth() const
{
    // The base width is widened by a net 80 pixels.
    return EQFilterWidget::eqAreaWidth() - 140 + 220;
}

QString MicWidget::eqFilterTitle(int n) const
{
    // For example, edit mode 1 and n = 3 give "CH B EQ Filter - 3" before translation.
    return tr(kChannels[channel(m_pEQSet->editMode)].filter).arg(n);
}

QString MicWidget::bandPassTitle() const
{
    return tr(kChannels[channel(m_pEQSet->editMode)].bandPass);
}

void MicWidget::updateEQTitles()
{
    // onMicTypeChanged ends with the base updateEQTitles, so the captions are refreshed as well.
    onMicTypeChanged();
}

void MicWidget::refresh()
{
    GACWidget::refresh();
    // The span of the guard covers the two updates, so the setValue and setCurrentIndex calls they
    // make do not write back to the model or send anything.
    const SignalsLiveGuard hold(m_signalsLive);
    updateAFSControls();
    updateCompressorControls();
}

void MicWidget::updateAFSControls()
{
    const SignalsLiveGuard hold(m_signalsLive);
    const MicSetting &m = mic();
    m_pPreEQButton->showState(m.preEQ);
    showAFSSwitch(m.afsLevel);
    // For example, level 0 shows index 0 in a disabled box; level 2 gives index 1; level 5 is
    // clamped to 3, giving index 2. The model keeps its value.
    m_pAFELevelComboBox->setCurrentIndex(m.afsLevel != 0 ? std::clamp(m.afsLevel, 1, kAFSLevels) - 1
                                                         : 0);
    updateLevelMeter();
    onMicTypeChanged();
}

void MicWidget::showAFSSwitch(qint32 level)
{
    // Any non-zero level counts as active.
    m_pAFEBypassButton->showState(level != 0);
    m_pAFELevelLabel->setEnabled(level != 0);
    m_pAFELevelComboBox->setEnabled(level != 0);
}

void MicWidget::updateCompressorControls()
{
    const SignalsLiveGuard hold(m_signalsLive);
    const CompressorSetting &c = mic().compressor;
    m_pCompressorButton->showState(c.enable);
    for (size_t i = 0; i < m_compressor.size(); ++i) {
        m_compressor[i].caption->setEnabled(c.enable);
        m_compressor[i].box->setEnabled(c.enable);
        // The field pointer reads the member named by the row, e.g. row 1 reads attackMs.
        m_compressor[i].box->setValue(c.*kCompressorRows[i].field);
    }
    m_pRatioLabel->setEnabled(c.enable);
    m_pRatioBox->setEnabled(c.enable);
    // The float ratio is widened for the double spin box.
    m_pRatioBox->setValue(double(c.ratio));
}

void MicWidget::updateLevelMeter()
{
    m_meter.update(m_micALevelCount, m_micBLevelCount);
}

void MicWidget::onMicTypeChanged()
{
    const SignalsLiveGuard hold(m_signalsLive);
    const MicPresetList &list = getDeviceData().micList;
    // Clearing and refilling the box fire currentIndexChanged, which onMicChanged ignores because
    // of the guard.
    m_pMicTypeComboBox->clear();
    for (int i = 0; i < list.count(); ++i) {
        const PresetItem *item = list.item(i);
        // A missing item still gets an empty entry, so box indexes stay equal to list indexes.
        m_pMicTypeComboBox->addItem(item ? item->name() : QString());
    }
    const int ch = channel(m_pEQSet->editMode);
    m_pMicChannelLabel->setText(tr(kChannels[ch].select));
    // In linked mode the box keeps the index that the refill left it with.
    if (ch != 2)
        m_pMicTypeComboBox->setCurrentIndex(ch == 0 ? list.micAIndex : list.micBIndex);
    // The gate re-reads the edit mode; the base then rebuilds the captions through eqFilterTitle
    // and bandPassTitle.
    m_pTypeBoxGate->update();
    EQFilterWidget::updateEQTitles();
}

void MicWidget::setTypeEditorOpen(bool open)
{
    m_pTypeBoxGate->setEditorOpen(open);
}

void MicWidget::onMicEQEditClosed()
{
    // The editor is closed before the refill, so the gate can enable the box again.
    setTypeEditorOpen(false);
    onMicTypeChanged();
}

void MicWidget::retranslate()
{
    GACWidget::retranslate();
    setTexts();
}

void MicWidget::onClickPreEQButton()
{
    if (!m_signalsLive)
        return;
    bool &on = mic().preEQ;
    // The value is toggled in the model first, then shown, then sent.
    on = !on;
    m_pPreEQButton->showState(on);
    send(PARAM_ID_MIC_PRE_EQ, on ? 1 : 0);
}

void MicWidget::onClickBypassButton()
{
    if (!m_signalsLive)
        return;
    qint32 &level = mic().afsLevel;
    // For example, level 2 becomes 0 (bypassed); level 0 with box index 1 becomes level 2.
    level = level != 0 ? 0 : m_pAFELevelComboBox->currentIndex() + 1;
    showAFSSwitch(level);
    send(PARAM_ID_MIC_AFS_ACTIVE, level);
}

void MicWidget::onAFSLevelChanged(int index)
{
    if (!m_signalsLive)
        return;
    // Box index 0 stands for level 1.
    mic().afsLevel = index + 1;
    send(PARAM_ID_MIC_AFS_ACTIVE, index + 1);
}

void MicWidget::onMicChanged(int index)
{
    if (!m_signalsLive)
        return;
    // The hidden run processes events; a choice made meanwhile starts nothing.
    if (TypeTransfer::running()) {
        // The type box shows the refused choice until it is refreshed.
        logWarning() << "Mic type " << index << " refused: a type transfer is running";
        return;
    }
    DeviceData &d = getDeviceData();
    // The index must be under both the list's count and TypeCount, e.g. a list of 12 still accepts
    // indexes up to TypeCount - 1 only.
    MicPresetList &list = d.micList;
    // Beyond the ten types lie other long parameters (the feedback-suppression table).
    if (index < 0 || index >= std::min(list.count(), TypeTransfer::TypeCount)) {
        logWarning() << "Mic type " << index << " refused: no such type";
        return;
    }
    // If the list refuses the index, nothing else changes.
    if (!list.setCurrentIndex(index))
        return;
    const int ch = channel(m_pEQSet->editMode);
    // Linked mode records the list's current type only; no channel index and no EQ is written.
    if (ch == 2)
        return;
    (ch == 0 ? list.micAIndex : list.micBIndex) = index;
    // This references the channel's EQ set in the model, which is overwritten below.
    EQSet &target = ch == 0 ? d.micAEQ : d.micBEQ;
    // While offline, no transfer runs and the type's stored EQ is used as it is.
    if (d.isOnline()) {
        // The callback decodes the fetched block into a copy and replaces item->eq only when
        // decoding succeeds, so a bad block leaves the stored type untouched. The final argument
        // is the parameter that asks the device to load the type into channel A or B.
        TypeTransfer::run(this,
                          {TypeTransfer::Kind::Microphone, index, false,
                           ch == 0 ? PARAM_ID_LOAD_PRESET_TO_MIC_A : PARAM_ID_LOAD_PRESET_TO_MIC_B},
                          [&list, index](const quint8 *block, int size) {
                              // Items that are not MSPresetItem have no EQ to fill, so the block
                              // is refused.
                              auto *item = dynamic_cast<MSPresetItem *>(list.item(index));
                              if (!item)
                                  return false;
                              EQSet type = item->eq;
                              if (!type.loadMicPresetBlock(block, size))
                                  return false;
                              item->eq = type;
                              return true;
                          });
        // A choice refused meanwhile may still show in the box.
        onMicTypeChanged();
    }
    // Read or not, the list's type becomes the channel's EQ.
    if (const auto *item = dynamic_cast<const MSPresetItem *>(list.item(index)))
        target = item->eq;
}

void MicWidget::onClickMicCompressor()
{
    if (!m_signalsLive)
        return;
    bool &on = mic().compressor.enable;
    on = !on;
    // updateCompressorControls enables or disables the value boxes to match, under its own guard.
    updateCompressorControls();
    send(PARAM_ID_MIC_COMPRESSOR_ENABLE, on ? 1 : 0);
}

void MicWidget::onThresholdChanged(int value) { setCompressorValue(Threshold, value); }
void MicWidget::onAttackTimeChanged(int value) { setCompressorValue(Attack, value); }
void MicWidget::onReleaseTimeChanged(int value) { setCompressorValue(Release, value); }

void MicWidget::setCompressorValue(CompressorValue v, int value)
{
    if (!m_signalsLive)
        return;
    // v indexes kCompressorRows directly, which is why the enum and the table share an order.
    const CompressorRow &row = kCompressorRows[v];
    mic().compressor.*row.field = value;
    // Stored as an int and sent as a float, e.g. a threshold of -12 is sent as -12.0.
    sendFloat(row.id, float(value));
}

void MicWidget::onRatioChanged(qreal value)
{
    if (!m_signalsLive)
        return;
    float &ratio = mic().compressor.ratio;
    // The ratio is narrowed to float before it is stored and sent.
    ratio = float(value);
    sendFloat(PARAM_ID_MIC_COMPRESSOR_RATIO, ratio);
}

void MicWidget::resizeEvent(QResizeEvent *event)
{
    // The base places its own parts before this page's controls are positioned.
    EQFilterWidget::resizeEvent(event);
    using namespace PagePlacement;
    const int W = width();
    const int H = height();
    placeGeneralVolume(kVolumeLayout);
    frame(*this, m_pSignalDetectFrame, m_pSignalDetectTitle, 0.3986666, 0.11);
    frame(*this, m_pMicControlFrame, m_pMicControlTitle, 0.5123332, 0.113667);
    setRelativeGeometry(m_pMicControlTitle, 0.5123332 * W - 3, 45, px(*this, 0.113667) + 13, 35);
    setRelativeGeometry(m_pMicALabel, 0.4146666, 85, 0.032, 30);
    setRelativeGeometry(m_pMicBLabel, 0.4626666, 85, 0.032, 30);
    setRelativeGeometry(m_pCompressorButton, kSwitchX, 90, kSwitchWidth, 20);
    for (size_t i = 0; i < m_compressor.size(); ++i) {
        // Rows are 40 pixels apart: captions at 105, 145 and 185, boxes at 129, 169 and 209; the
        // ratio continues at 225 and 249.
        setRelativeGeometry(m_compressor[i].caption, kControlX, 105 + 40 * int(i), 0.077667, 30);
        setRelativeGeometry(m_compressor[i].box, kControlX, 129 + 40 * int(i), 0.077667, 20);
    }
    setRelativeGeometry(m_pRatioLabel, kControlX, 225, 0.077667, 30);
    setRelativeGeometry(m_pRatioBox, kControlX, 249, 0.077667, 20);
    // These controls are anchored to the bottom edge, so they follow the page height.
    setRelativeGeometry(m_pAFELevelLabel, kControlX, H - 57, int(0.08 * W), 20);
    setRelativeGeometry(m_pAFELevelComboBox, kControlX, H - 40, int(0.08 * W), 20);
    setRelativeGeometry(m_pPreEQButton, 0.4136666, H - 90, 0.08, 20);
    setRelativeGeometry(m_pAFEBypassButton, kSwitchX, H - 82, kSwitchWidth, 20);
    // The type box and channel caption sit at the left of the area reserved by eqAreaWidth at the
    // right edge.
    const int typeX = W - eqAreaWidth();
    m_pMicTypeComboBox->setGeometry(typeX + 6, 20, 100, 20);
    m_pMicChannelLabel->setGeometry(typeX + 8, 0, 90, 20);
    // The meter is placed last, and its rows are measured from the page's bottom.
    m_meter.place(*this, kMeterLayout);
    placeEQSection(kEQLayout);
}
