/*
 * Gives the stereo pages EQ captions that follow the bound EQ's edit mode, and places their output
 * controls with one shared EQ layout.
 */
#include "StereoOutputPage.h"

#include "EQSet.h"

StereoOutputPage::StereoOutputPage(QWidget *parent)
    : OutputPage(parent)
{
}

int StereoOutputPage::editMode() const
{
    // Without bound EQ data the mode counts as 0, so the captions read L CH.
    return eqData() ? eqData()->editMode : 0;
}

QString StereoOutputPage::eqFilterTitle(int n) const
{
    switch (editMode()) {
    case 0:
        return tr("L CH EQ Filter - %1").arg(n);
    case 1:
        return tr("R CH EQ Filter - %1").arg(n);
    // Any mode other than 0 and 1 gives the L/R captions.
    default:
        return tr("L/R EQ Filter - %1").arg(n);
    }
}

QString StereoOutputPage::bandPassTitle() const
{
    switch (editMode()) {
    case 0:
        return tr("L CH Band Pass");
    case 1:
        return tr("R CH Band Pass");
    default:
        return tr("L/R Band Pass");
    }
}

void StereoOutputPage::place(const OutputControls::Placement &placement)
{
    m_pOutput->place(placement);
    placeEQSection({0.688333, 0.12, 0.812, 0.175, 0.744333, 0.744333, 0.952, 0.07, 0.827, 0.048, 0});
}
