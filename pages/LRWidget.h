#pragma once

#include "StereoOutputPage.h"

class QComboBox;
class TypeBoxGate;

// The main L/R output page (tab 4): the stereo controls, the speaker type box in the top row
// and the main EQ.
class LRWidget : public StereoOutputPage
{
    Q_OBJECT

public:
    explicit LRWidget(QWidget *parent);

    int getTabType() const override { return 4; }
    // The band-button row plus the speaker type box.
    int eqAreaWidth() const override;
    void updateControls() override;

    QComboBox *speakerTypeBox() const { return m_pSpeakerTypeBox; }
    // The main window tells when the type editor opens; the box takes no choice meanwhile.
    void setTypeEditorOpen(bool open);

public slots:
    // The box lists the speaker types again and shows the current one; sends nothing.
    void onSpeakerTypeChanged();
    void onSpeakerEQEditClosed();
    // A type chosen: while online it is read from the device, stored and loaded.
    void onSpeakerChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QComboBox *m_pSpeakerTypeBox;
    TypeBoxGate *m_pTypeBoxGate;
};
