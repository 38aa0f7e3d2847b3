#pragma once

#include <QApplication>

class EQFilterWidget;
class EQWidget;

// The application object as the EQ views see it: the page whose EQ is shown and the shared
// curve that works on it. The control program's application object derives from it.
class EQApplication : public QApplication
{
    Q_OBJECT

public:
    // Sets g_pEQApp.
    EQApplication(int &argc, char **argv);
    ~EQApplication() override;

    // Makes page the page whose EQ the shared curve shows: its controls are refreshed, the
    // curve redrawn and the link buttons shown exactly for a two-group set.
    static void setCurrentEQWidget(EQFilterWidget *page);
    // Refreshes the shown page's EQ controls and redraws the curve.
    void refreshEQ();

    // The shared curve; the main window stores it before the first page is made current.
    // It works on the page shown, so all three EQ operations go through it.
    EQWidget *presetEQWidget = nullptr;
    EQFilterWidget *currentEQWidget = nullptr;

public slots:
    // Makes filter index the selected filter of the page shown (and its current parametric
    // filter when it is one); nothing happens when it already is selected.
    void onEQCurveSelected(int index);
};

extern EQApplication *g_pEQApp;
