#pragma once

// The control program's model between tests: resetModel() gives a fresh current preset with
// nothing queued for the device, sectionEQ() the EQ a page (tabs 0 to 7) shows. Needs the
// application object (g_pApp).

struct EQSet;

// A fresh current preset, nothing queued, and the connected flag as given.
void resetModel(bool connected);

// The EQ of a page's section of the current preset (tabs 0 to 7).
EQSet &sectionEQ(int tabType);
