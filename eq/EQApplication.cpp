/*
 * Keeps the process-wide pointer g_pEQApp to the application and passes curve selections, page
 * switches and refreshes on to the shared curve widget presetEQWidget; the curve's part of each is
 * skipped while that widget is not set.
 */
#include "EQApplication.h"

#include "EQSet.h"
#include "EQWidget.h"

EQApplication *g_pEQApp = nullptr;

EQApplication::EQApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    g_pEQApp = this;
}

EQApplication::~EQApplication()
{
    // Clears the pointer only while it still names this object.
    if (g_pEQApp == this)
        g_pEQApp = nullptr;
}

void EQApplication::onEQCurveSelected(int index)
{
    EQSet *set = presetEQWidget ? presetEQWidget->eqSet() : nullptr;
    if (!set || index == set->currentGroup().selectedCurve)
        return;
    set->setSelectedCurve(index);
    if (index < set->peqCount())
        set->setCurrentPeq(index);
    presetEQWidget->refreshEQControls();
}

void EQApplication::setCurrentEQWidget(EQFilterWidget *page)
{
    // Goes through g_pEQApp, so an EQApplication must exist before any page is made current.
    g_pEQApp->currentEQWidget = page;
    EQWidget *curve = g_pEQApp->presetEQWidget;
    if (!curve)
        return;
    curve->refreshEQControls();
    const EQSet *set = curve->eqSet();
    curve->showLinkButtons(set && set->groupCount == 2);
}

void EQApplication::refreshEQ()
{
    if (presetEQWidget)
        presetEQWidget->refreshEQControls();
}
