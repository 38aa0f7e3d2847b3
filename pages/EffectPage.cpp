/*
 * Builds and drives an effect page from a table of EffectRow and EffectMute entries, creating one
 * caption, vertical slider and int box per row and one mute button per mute entry, all in table
 * order. updateControls copies the first model field of each row and mute into its controls while
 * signals are held, so the value slots change nothing. changeValue and toggleMute write every
 * field of their entry and, while the device is online, send each identifier. placeControls
 * positions the frame and controls from an EffectLayout.
 */
#include "EffectPage.h"

#include "ButtonLabel.h"
#include "DeviceData.h"
#include "GroupFrame.h"
#include "PagePlacement.h"
#include "Senders.h"
#include "SliderCaption.h"
#include "ValueBox.h"

#include <QCoreApplication>

EffectPage::EffectPage(QWidget *parent, const Texts &texts, std::vector<EffectRow> rows,
                       std::vector<EffectMute> mutes, bool mutedAtStart, EQSet *eq)
    : GACWidget(parent)
    , m_texts(texts)
    , m_rows(std::move(rows))
    , m_muteRows(std::move(mutes))
{
    m_pEffectFrame = new GroupFrame(this, true);
    m_pEffectFrame->setObjectName(QLatin1String(texts.frameName));
    m_pEffectTitle = new ButtonLabel(QString(), this);
    // The base constructor has already set the volume captions' texts, so they can be sized here
    // before wrapping is turned on.
    wrapVolumeCaptions();

    // Index i of m_rowControls matches row i of m_rows everywhere below.
    m_rowControls.resize(m_rows.size());
    for (RowControls &c : m_rowControls)
        c.caption = new SliderCaption(this);
    // Texts must be set before adjustSize so each caption is sized to its translated text; word
    // wrap is switched on only afterwards.
    setTexts();
    for (RowControls &c : m_rowControls) {
        c.caption->adjustSize();
        c.caption->setWordWrap(true);
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const EffectRow &row = m_rows[i];
        auto *slider = new ButtonSlider(this, Qt::Vertical);
        slider->m_scaleLabels = row.scaleLabels;
        slider->m_scaleLabelCount = row.scaleLabelCount;
        slider->m_scaleDivisions = row.scaleDivisions;
        slider->setRange(row.min, row.max);
        slider->setSingleStep(row.sliderStep);
        // Page step equals single step, so clicking the groove moves the slider as far as one
        // arrow step.
        slider->setPageStep(row.sliderStep);
        for (int tick : row.majorTicks)
            slider->addMajorTick(tick, QString::number(tick), false);
        m_rowControls[i].slider = slider;
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const EffectRow &row = m_rows[i];
        auto *box = new IntValueBox(this);
        box->setRange(row.min, row.max);
        box->setSingleStep(row.boxStep);
        box->setSuffix(QLatin1String(row.suffix));
        m_rowControls[i].box = box;
    }
    for (size_t i = 0; i < m_muteRows.size(); ++i) {
        FlagButton *mute = makeMuteButton(this);
        // The buttons show mutedAtStart only until the first updateControls reads the model.
        mute->showState(mutedAtStart);
        m_mutes.push_back(mute);
    }
    setEQData(eq);
}

void EffectPage::setTexts()
{
    m_pEffectTitle->setText(QCoreApplication::translate(m_texts.context, m_texts.title));
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rowControls[i].caption->setText(
            QCoreApplication::translate(m_texts.context, m_rows[i].caption));
}

void EffectPage::refresh()
{
    GACWidget::refresh();
    updateControls();
}

void EffectPage::updateControls()
{
    // setValue on the box and slider emits valueChanged into changeValue, which returns while the
    // guard holds m_signalsLive.
    const SignalsLiveGuard hold(m_signalsLive);
    for (size_t i = 0; i < m_muteRows.size(); ++i)
        m_mutes[i]->showState(*m_muteRows[i].fields.front());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const qint32 value = *m_rows[i].fields.front();
        m_rowControls[i].box->setValue(value);
        m_rowControls[i].slider->setValue(value);
    }
}

void EffectPage::retranslate()
{
    GACWidget::retranslate();
    setTexts();
}

// row comes from the connected slot and is used unchecked, so it must be a valid index into
// m_rows.
void EffectPage::changeValue(int row, int value)
{
    if (!m_signalsLive)
        return;
    const EffectRow &r = m_rows[size_t(row)];
    for (qint32 *field : r.fields)
        *field = value;
    if (getDeviceData().isOnline()) {
        for (quint32 id : r.ids)
            sendSetParamFloat(id, float(value) / r.scale);
    }
    // Shows the stored value in both controls, so whichever of slider or box was not touched
    // follows the other.
    updateControls();
}

void EffectPage::toggleMute(int mute)
{
    if (!m_signalsLive)
        return;
    const EffectMute &m = m_muteRows[size_t(mute)];
    // The new state is the opposite of the first field, and every field is then set to it, so
    // fields that disagreed end up equal.
    const bool muted = !*m.fields.front();
    m_mutes[size_t(mute)]->showState(muted);
    for (bool *field : m.fields)
        *field = muted;
    if (getDeviceData().isOnline()) {
        for (quint32 id : m.ids)
            sendSetParamInt(id, muted ? 1 : 0);
    }
}

void EffectPage::placeControls(const EffectLayout &layout)
{
    PagePlacement::frame(*this, m_pEffectFrame, m_pEffectTitle, layout.frameX, layout.frameWidth);
    // The box width is cut to whole pixels: for example, W 1000, boxWidth 0.03 and boxExtra 32
    // give 62.
    const double boxWidth = int(PagePlacement::px(*this, layout.boxWidth) + layout.boxExtra);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const EffectRow &row = m_rows[i];
        const RowControls &c = m_rowControls[i];
        PagePlacement::slider(*this, c.slider, row.x, -25, row.sliderWidth);
        // narrowUpTo defaults to 0, so a row uses narrowWidth only if it sets a positive
        // threshold; a width of 800 with narrowUpTo 900 picks narrowWidth.
        const double captionWidth =
            width() <= row.narrowUpTo ? row.narrowWidth : row.captionWidth;
        PagePlacement::caption(*this, c.caption, c.slider, captionWidth, row.captionShift);
        PagePlacement::centred(*this, c.box, c.slider, boxWidth, layout.boxShift, height() - 40,
                               20);
    }
    for (size_t i = 0; i < m_muteRows.size(); ++i) {
        // The mute sits under the slider of its entry's row, which must be a valid row index.
        const ButtonSlider *slider = m_rowControls[size_t(m_muteRows[i].row)].slider;
        PagePlacement::underSlider(*this, m_mutes[i], slider, layout.muteWidth, layout.muteInset);
    }
}
