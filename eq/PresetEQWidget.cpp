/*
 * Lets the main window's curve act on whichever EQ page is current, looking up
 * g_pEQApp->currentEQWidget at every call. Each forward does nothing when there is no app or page,
 * and eqSet() and getTabType() then give null and -1. On a kMicTab page, a link or unlink also
 * moves the mic type list's current index.
 */
#include "PresetEQWidget.h"

#include "DeviceData.h"
#include "EQApplication.h"
#include "EQFilterWidget.h"

namespace {

constexpr int kMicTab = 1;

} // namespace

PresetEQWidget::PresetEQWidget(QWidget *parent)
    : EQWidget(parent)
{
}

EQFilterWidget *PresetEQWidget::page()
{
    return g_pEQApp ? g_pEQApp->currentEQWidget : nullptr;
}

EQSet *PresetEQWidget::eqSet()
{
    EQFilterWidget *p = page();
    return p ? p->eqData() : nullptr;
}

void PresetEQWidget::selectFilter(int index)
{
    if (g_pEQApp)
        g_pEQApp->onEQCurveSelected(index);
}

void PresetEQWidget::refreshEQControls()
{
    if (EQFilterWidget *p = page())
        p->refreshEQControls();
    requestRedraw(1);
}

void PresetEQWidget::updateHPFControls()
{
    if (EQFilterWidget *p = page())
        p->updateHPFControls();
}

void PresetEQWidget::updateLPFControls()
{
    if (EQFilterWidget *p = page())
        p->updateLPFControls();
}

void PresetEQWidget::updateQControls()
{
    if (EQFilterWidget *p = page())
        p->updateQControls();
}

void PresetEQWidget::updateFreqControls()
{
    if (EQFilterWidget *p = page())
        p->updateFreqControls();
}

void PresetEQWidget::updateGainControls()
{
    if (EQFilterWidget *p = page())
        p->updateGainControls();
}

int PresetEQWidget::getTabType() const
{
    const EQFilterWidget *p = page();
    return p ? p->getTabType() : -1;
}

void PresetEQWidget::followMicChannel(int channel)
{
    // Only kMicTab pages move the mic type list; on other pages link changes leave it alone.
    if (getTabType() != kMicTab)
        return;
    MicPresetList &list = getDeviceData().micList;
    // Channel 1 makes micBIndex current; any other value makes micAIndex current.
    list.setCurrentIndex(channel == 1 ? list.micBIndex : list.micAIndex);
}

void PresetEQWidget::sendLink(int keptChannel)
{
    // The base class sends the link before the list index moves.
    EQWidget::sendLink(keptChannel);
    followMicChannel(keptChannel);
}

void PresetEQWidget::sendUnlink(int channel)
{
    EQWidget::sendUnlink(channel);
    followMicChannel(channel);
}

void PresetEQWidget::notifyPage()
{
    if (EQFilterWidget *p = page())
        p->updateEQTitles();
}
