/*
 * Copies the edited group of an EQSet into the shared band and pass-filter widgets, and sends
 * single parameter values to the device. Every widget write here runs inside a SignalsLiveGuard on
 * the owner's flag. The edited filter is always read through bandIndex, so a currentPeq outside
 * the group's bands still names a real filter.
 */
#include "EQControlPanel.h"

#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DeviceData.h"
#include "EQButton.h"
#include "EQControlRules.h"
#include "EQParamId.h"
#include "EQSet.h"
#include "MarkButton.h"
#include "Senders.h"
#include "SignalsLiveGuard.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>

using namespace EQControls;

namespace {

const EQFilter &editedBand(const EQGroup &g)
{
    return g.filters[size_t(EQControlPanel::bandIndex(g))];
}

void showPass(QDoubleSpinBox *box, ButtonSlider *slider, const EQFilter *filter)
{
    // A group without this pass filter leaves the box and the slider as they were.
    if (!filter)
        return;
    slider->setValue(freqToPassSlider(filter->freq));
    box->setValue(shownFreq(filter->freq));
}

} // namespace

EQControlPanel::EQControlPanel(bool &signalsLive)
    : m_signalsLive(signalsLive)
{
}

void EQControlPanel::setWidgets(const Widgets &widgets)
{
    m_w = widgets;
}

int EQControlPanel::bandIndex(const EQGroup &g)
{
    // The upper limit is kept at 0 or more because std::clamp needs lo <= hi; with 10 bands a
    // currentPeq of 12 gives 9 and -1 gives 0, and a group with no bands gives 0.
    return std::clamp<int>(g.currentPeq, 0, std::max(EQCurve::peqSlots(g) - 1, 0));
}

quint32 EQControlPanel::bandId(int tab, const EQSet &set, quint32 PeqIdRow::*field)
{
    const PeqIdRow *row = getPEQID(tab, bandIndex(set.currentGroup()), set.editMode);
    // A missing row gives 0, which sendInt and sendFloat then skip.
    return row ? row->*field : 0;
}

void EQControlPanel::deleteBand(EQSet &set, int band)
{
    EQGroup &g = set.currentGroup();
    EQFilter &f = g.filters[size_t(band)];
    f.gain = 0.0;
    f.enabled = false;
    // Bands whose gain is exactly 0.0 count as absent: deleting band 2 when bands 0 and 1 have
    // gain 0 and band 3 has 3 dB makes band 3 the current one.
    int next = 0;
    for (int i = 0; i < EQCurve::peqSlots(g); ++i) {
        if (i != band && g.filters[size_t(i)].gain != 0.0) {
            next = i;
            break;
        }
    }
    set.setCurrentPeq(next);
    set.setSelectedCurve(next);
}

void EQControlPanel::sendInt(quint32 id, int value)
{
    // The identifier and the device's online state are checked on every send, so an edit made
    // while offline stays in the model only.
    if (id != 0 && getDeviceData().isOnline())
        sendSetParamInt(id, value);
}

void EQControlPanel::sendFloat(quint32 id, double value)
{
    if (id != 0 && getDeviceData().isOnline())
        sendSetParamFloat(id, float(value));
}

void EQControlPanel::showBandButtons(const EQGroup &g)
{
    for (int i = 0; i < BandButtonCount; ++i) {
        m_w.bandButtons[i]->setVisible(i < EQCurve::peqSlots(g));
        // Compares with the raw currentPeq, so a value outside the bands selects no visible
        // button.
        m_w.bandButtons[i]->setSelectFlag(i == g.currentPeq);
    }
}

void EQControlPanel::refresh(const EQSet &set, const QString &title, const QString &enableText)
{
    const SignalsLiveGuard hold(m_signalsLive);
    const EQGroup &g = set.currentGroup();
    const EQFilter &f = editedBand(g);
    const int peq = bandIndex(g);
    m_w.gainBox->setValue(shownGain(f.gain));
    m_w.gainSlider->setValue(gainToSlider(f.gain));
    m_w.freqBox->setValue(shownFreq(f.freq));
    const bool parametric = f.type == EQFilterPeak;
    // Only a peak filter has a usable Q; for other types the box is disabled and keeps its last
    // value and step.
    m_w.qBox->setEnabled(parametric);
    if (parametric) {
        m_w.qBox->setValue(shownQ(f.q));
        m_w.qBox->setSingleStep(qStep(f.q));
    }
    m_w.typeCombo->setCurrentIndex(f.type);
    showPass(m_w.hpfBox, m_w.hpfSlider, g.hpfFilter());
    showPass(m_w.lpfBox, m_w.lpfSlider, g.lpfFilter());

    // Bounded by both counts, so the bandButtons array of BandButtonCount entries is never read
    // past its end; buttons beyond the group's bands keep their old flags.
    const int bands = std::min(EQCurve::peqSlots(g), int(BandButtonCount));
    for (int i = 0; i < bands; ++i) {
        m_w.bandButtons[i]->setSelectFlag(i == peq);
        m_w.bandButtons[i]->setEnableFlag(g.filters[size_t(i)].enabled);
        m_w.bandButtons[i]->update();
    }
    m_w.filterTitle->setText(title);
    m_w.enableButton->setText(enableText);
    m_w.enableButton->setMarkFlag(f.enabled);
}

void EQControlPanel::updateHPF(const EQSet &set)
{
    const SignalsLiveGuard hold(m_signalsLive);
    showPass(m_w.hpfBox, m_w.hpfSlider, set.currentGroup().hpfFilter());
}

void EQControlPanel::updateLPF(const EQSet &set)
{
    const SignalsLiveGuard hold(m_signalsLive);
    showPass(m_w.lpfBox, m_w.lpfSlider, set.currentGroup().lpfFilter());
}

void EQControlPanel::updateFreq(const EQSet &set)
{
    const SignalsLiveGuard hold(m_signalsLive);
    m_w.freqBox->setValue(shownFreq(editedBand(set.currentGroup()).freq));
}

void EQControlPanel::updateQ(const EQSet &set)
{
    const SignalsLiveGuard hold(m_signalsLive);
    m_w.qBox->setValue(shownQ(editedBand(set.currentGroup()).q));
}

void EQControlPanel::updateGain(EQSet &set)
{
    const SignalsLiveGuard hold(m_signalsLive);
    set.setSelectedCurve(bandIndex(set.currentGroup()));
    const EQFilter &f = editedBand(set.currentGroup());
    m_w.gainBox->setValue(shownGain(f.gain));
    m_w.gainSlider->setValue(gainToSlider(f.gain));
}
