#pragma once

#include "EQFilterWidget.h"

class OutputControls;

// What the four output pages share: their OutputControls, refreshed and retranslated with the
// EQ section.
class OutputPage : public EQFilterWidget
{
    Q_OBJECT

public:
    explicit OutputPage(QWidget *parent);

    void refresh() override;
    // Every control but the EQ section from the model; sends nothing.
    virtual void updateControls();
    void updatePolarityButtons();
    void retranslate() override;

protected:
    OutputControls *m_pOutput = nullptr;
};
