#pragma once

#include "EQWidget.h"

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

    int m_tabType;
    EQSet *m_set;
    int m_refreshCount = 0;
    QStringList m_updates;
};

// The EQ of a page's section of the current preset (tabs 0 to 7).
EQSet &sectionEQ(int tabType);

// A fresh current preset, nothing queued, and the connected flag as given.
void resetModel(bool connected);

// Every message waiting in the device thread's send ring, oldest first; the ring is left empty.
QVector<QByteArray> takeQueuedMessages();

// An 11-byte set-parameter message as the link builds it.
QByteArray setParamInt(quint8 seq, quint32 id, qint32 value);
QByteArray setParamFloat(quint8 seq, quint32 id, float value);

// Presses the button of the next modal message box, or clicks OK of the next link dialog
// (choosing the radio button of the given choice first), once it is shown.
void answerNextMessageBox(int standardButton);
void answerNextLinkDialog(int choice);
