/*
 * Builds the music page's input-source frame and keeps the source buttons, trim slider, trim box
 * and meter in step with the device model. The trim always edits the gain field of the current
 * source, which sourceRow picks from kSources. The slider works in tenths of a dB and the box in
 * dB. A change from either control is stored, sent if the device is online, and then written back
 * to both controls by updateSourceControls under a SignalsLiveGuard. Handlers return at once while
 * m_signalsLive is false, so model-driven updates do not echo back.
 */
#include "MusicWidget.h"

#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DeviceData.h"
#include "EnableButton.h"
#include "GroupFrame.h"
#include "PagePlacement.h"
#include "ParamIds.h"
#include "Senders.h"
#include "ValueBox.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include <cmath>

namespace {


// The music sources: button, trim caption, gain field and its identifier.
struct SourceRow
{
    qint32 source;
    const char *button;
    const char *trimLabel;
    float DeviceSetting::*gain;
    quint32 gainId;
};

// The order matches m_pSourceButtons and the three click connections in the constructor.
const SourceRow kSources[] = {
    {InputVOD, QT_TRANSLATE_NOOP("MusicWidget", "VOD"),
     QT_TRANSLATE_NOOP("MusicWidget", "   VOD Gain"), &DeviceSetting::vodGainDb,
     PARAM_ID_MUSIC_VOD_GAIN},
    {InputCoaxial, QT_TRANSLATE_NOOP("MusicWidget", "Coaxial"),
     QT_TRANSLATE_NOOP("MusicWidget", "  Coaxial Gain"), &DeviceSetting::coaxialGainDb,
     PARAM_ID_MUSIC_COAXIAL_GAIN},
    {InputOptical, QT_TRANSLATE_NOOP("MusicWidget", "Optical"),
     QT_TRANSLATE_NOOP("MusicWidget", "  Optical Gain"), &DeviceSetting::opticalGainDb,
     PARAM_ID_MUSIC_OPTICAL_GAIN},
};

// The trim edits the VOD or coaxial gain for those sources, the optical gain for any other.
const SourceRow &sourceRow(qint32 source)
{
    // A value that is neither VOD nor coaxial falls through to the optical row.
    if (source == InputVOD)
        return kSources[0];
    return source == InputCoaxial ? kSources[1] : kSources[2];
}

constexpr double kTrimMin = -20.0;
constexpr double kTrimMax = 0.0;

// A gain the trim controls can show: within the range, a non-finite value at the minimum.
double shownTrim(float db)
{
    // NaN or infinity is shown as -20 dB.
    if (!std::isfinite(db))
        return kTrimMin;
    // For example, 3.0 is shown as 0.0, and -25 is shown as -20.
    return std::clamp(double(db), kTrimMin, kTrimMax);
}

const GeneralVolumeLayout kVolumeLayout = {0.345, {0.075, 0.18, 0.29}, 0, 0.08, 7, 0.055, 3, 7};
const EQSectionLayout kEQLayout = {0.628333, 0.175, 0.807, 0.18, {0.678333, 0.758333, 0.947},
                                   0.08, 7, 7, 0.822, 0.822, 0.088, 0.055, 13};
const MeterLayout kMeterLayout = {0.458667, 0.478667, 0.508667, 0.02, 0.03, 77, 23, 10};

QStringList meterScale()
{
    return {QStringLiteral("-40"), QStringLiteral("-30"), QStringLiteral("-12"),
            QStringLiteral("-6"),  QStringLiteral("0"),   QStringLiteral("8"),
            QStringLiteral("14"),  QStringLiteral("CLIP")};
}

QLabel *widgetLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("WidgetLabel"));
    return label;
}

} // namespace

MusicWidget::MusicWidget(QWidget *parent)
    : GACWidget(parent)
    , m_meter(this, meterScale())
{
    m_pMusicInputFrame = new GroupFrame(this, true);
    m_pMusicInputFrame->lower(); // under the meter
    m_pMusicInputFrame->setObjectName(QStringLiteral("m_MicInputControlFrame"));
    m_pMusicInputTitle = new ButtonLabel(QString(), this);
    m_pTrimLabel = widgetLabel(this);
    m_pSignalLabel = widgetLabel(this);
    m_pTypeLabel = widgetLabel(this);
    for (EnableButton *&button : m_pSourceButtons) {
        button = new EnableButton(QString(), this);
        button->setEnableFlag(false);
    }
    m_pTrimSlider = new ButtonSlider(this, Qt::Vertical);
    m_pTrimSlider->m_scaleLabels = QStringList{QStringLiteral("-20"), QStringLiteral("-15"),
                                    QStringLiteral("-10"), QStringLiteral(" -5"),
                                    QStringLiteral("  0")};
    m_pTrimSlider->m_scaleLabelCount = 5;
    m_pTrimSlider->m_scaleDivisions = 5;
    // The slider counts in tenths of a dB, from -200 to 0.
    m_pTrimSlider->setRange(int(kTrimMin * 10), int(kTrimMax * 10));
    m_pTrimSlider->setSingleStep(1);
    m_pTrimSlider->setPageStep(1);
    m_pTrimBox = new DoubleValueBox(this);
    m_pTrimBox->setRange(kTrimMin, kTrimMax);
    m_pTrimBox->setSingleStep(0.1);
    m_pTrimBox->setDecimals(1);
    m_pTrimBox->setSuffix(QStringLiteral(" dB"));
    setTexts();
    // Controls are filled from the model before the signals are connected.
    updateSourceControls();
    setEQData(&getDeviceData().current.t1_music.eq);

    connect(m_pSourceButtons[0], &QPushButton::clicked, this, &MusicWidget::onVODClicked);
    connect(m_pSourceButtons[1], &QPushButton::clicked, this, &MusicWidget::onCoaxialClicked);
    connect(m_pSourceButtons[2], &QPushButton::clicked, this, &MusicWidget::onOpticalClicked);
    connect(m_pTrimSlider, &QSlider::valueChanged, this, &MusicWidget::onTrimSliderChanged);
    connect(m_pTrimBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MusicWidget::onTrimBoxChanged);
}

void MusicWidget::setTexts()
{
    m_pMusicInputTitle->setText(tr("Music Input Source"));
    m_pTypeLabel->setText(tr("Type"));
    m_pSignalLabel->setText(tr("Signal"));
    for (size_t i = 0; i < m_pSourceButtons.size(); ++i)
        m_pSourceButtons[i]->setText(tr(kSources[i].button));
}

void MusicWidget::refresh()
{
    GACWidget::refresh();
    // The meter is repainted from the counts last written by the main window.
    updateSourceControls();
    updateLevelMeter();
}

void MusicWidget::updateSourceControls()
{
    const SignalsLiveGuard hold(m_signalsLive);
    const DeviceData &data = getDeviceData();
    const qint32 source = data.volume.inputSource;
    const SourceRow &row = sourceRow(source);
    m_pTrimLabel->setText(tr(row.trimLabel));
    for (size_t i = 0; i < m_pSourceButtons.size(); ++i)
        m_pSourceButtons[i]->setEnableFlag(source == kSources[i].source);
    const double db = shownTrim(data.setting.*row.gain);
    // The value is rounded to the nearest tenth, e.g. -3.46 gives floor(-34.6 + 0.5) = -35, so the
    // slider shows -3.5 dB.
    m_pTrimSlider->setValue(int(std::floor(db * 10.0 + 0.5)));
    m_pTrimBox->setValue(db);
}

void MusicWidget::updateLevelMeter()
{
    m_meter.update(m_leftLevel, m_rightLevel);
}

void MusicWidget::retranslate()
{
    GACWidget::retranslate();
    setTexts();
    // The trim caption depends on the source, so it is translated again here.
    updateSourceControls();
}

void MusicWidget::onVODClicked() { chooseSource(InputVOD); }
void MusicWidget::onCoaxialClicked() { chooseSource(InputCoaxial); }
void MusicWidget::onOpticalClicked() { chooseSource(InputOptical); }
// For example, a slider value of -35 becomes -3.5 dB.
void MusicWidget::onTrimSliderChanged(int value) { setTrim(float(value / 10.0)); }
void MusicWidget::onTrimBoxChanged(double value) { setTrim(float(value)); }

void MusicWidget::chooseSource(qint32 source)
{
    if (!m_signalsLive)
        return;
    DeviceData &data = getDeviceData();
    // Both the volume and setting copies of the source are kept equal.
    data.volume.inputSource = source;
    data.setting.inputSource = source;
    updateSourceControls();
    if (data.isOnline()) {
        // The device is sent both the current source and the source it starts with.
        sendSetParamInt(PARAM_ID_MUSIC_CURRENT_INPUT_SOURCE, source);
        sendSetParamInt(PARAM_ID_MUSIC_INITIAL_INPUT_SOURCE, source);
    }
}

void MusicWidget::setTrim(float db)
{
    if (!m_signalsLive)
        return;
    DeviceData &data = getDeviceData();
    const SourceRow &row = sourceRow(data.volume.inputSource);
    // The value is stored as given; only the controls show it clamped.
    data.setting.*row.gain = db;
    if (data.isOnline())
        sendSetParamFloat(row.gainId, db);
    // Re-syncing under the guard moves the other control to match, without re-entering setTrim.
    updateSourceControls();
}

void MusicWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    using namespace PagePlacement;
    placeGeneralVolume(kVolumeLayout);
    frame(*this, m_pMusicInputFrame, m_pMusicInputTitle, 0.358667, 0.266);
    slider(*this, m_pTrimSlider, 0.578667, -25);
    centred(*this, m_pTrimLabel, m_pTrimSlider, 0.08, 7, 85, 30);
    // The box width is the slider width plus 32 pixels.
    centred(*this, m_pTrimBox, m_pTrimSlider, px(*this, 0.03) + 32, 7, height() - 40, 20);
    const int H = height();
    const int column = int(px(*this, 0.370667));
    m_pTypeLabel->setGeometry(column, 85, int(px(*this, 0.05)), 30);
    m_pSignalLabel->setGeometry(int(px(*this, 0.468667)), 85, int(px(*this, 0.05)), 30);
    // The source buttons are 70 pixels apart, measured from the bottom edge.
    const int buttonY[] = {H - 230, H - 160, H - 90};
    for (size_t i = 0; i < m_pSourceButtons.size(); ++i)
        m_pSourceButtons[i]->setGeometry(column, buttonY[i], int(px(*this, 0.06)), 23);
    m_meter.place(*this, kMeterLayout);
    placeEQSection(kEQLayout);
}
