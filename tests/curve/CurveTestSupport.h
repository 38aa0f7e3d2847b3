#pragma once

#include "EQWidget.h"
#include "ModelReset.h"
#include "QueuedMessages.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

struct EQSet;

// An owner of the curve as the main window's adapter is one: it shows the given set, selects
// through the application object (whose shared curve it makes itself) and records the calls
// an owner receives.
class TestEQWidget : public EQWidget
{
public:
    TestEQWidget(int tabType, EQSet *set);
    ~TestEQWidget() override;

    EQSet *eqSet() override { return m_set; }
    void selectFilter(int index) override;
    void refreshEQControls() override;
    void updateHPFControls() override { m_updates << QStringLiteral("hpf"); }
    void updateLPFControls() override { m_updates << QStringLiteral("lpf"); }
    void updateQControls() override { m_updates << QStringLiteral("q"); }
    void updateFreqControls() override { m_updates << QStringLiteral("freq"); }
    void updateGainControls() override { m_updates << QStringLiteral("gain"); }
    int getTabType() const override { return m_tabType; }

    using EQWidget::fillContextMenu;
    QMenu *contextMenu() const { return m_pContextMenu; }
    EnableButton *linkButton() const { return m_pLinkButton; }
    EnableButton *lButton() const { return m_pLButton; }
    EnableButton *rButton() const { return m_pRButton; }
    MarkButton *bypassButton() const { return m_pBypassButton; }
    int infoBoxCentre(int slot) const { return m_infoBoxX[size_t(slot)]; }
    const QPixmap &gridLayer() const { return m_gridPixmap; }
    const QPixmap &curveLayer() const { return m_curvePixmap; }

    int m_tabType;
    EQSet *m_set;
    int m_refreshCount = 0;
    QStringList m_updates;
};

// Presses the button of the next modal message box, or clicks OK of the next link dialog
// (choosing the radio button of the given choice first), once it is shown.
void answerNextMessageBox(int standardButton);
void answerNextLinkDialog(int choice);
