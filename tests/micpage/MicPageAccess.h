#pragma once

#include "MicWidget.h"

// The microphone page with its controls open to the tests, at the size the main window gives
// it.
class OpenMic : public MicWidget
{
public:
    OpenMic()
        : MicWidget(nullptr)
    {
        resize(1200, 420);
    }

    using MicWidget::m_compressor;
    using MicWidget::m_meter;
    using MicWidget::m_pAFEBypassButton;
    using MicWidget::m_pAFELevelComboBox;
    using MicWidget::m_pAFELevelLabel;
    using MicWidget::m_pBandPassLabel;
    using MicWidget::m_pCompressorButton;
    using MicWidget::m_pEQFilterLabel;
    using MicWidget::m_pMicChannelLabel;
    using MicWidget::m_pMicControlFrame;
    using MicWidget::m_pMicTypeComboBox;
    using MicWidget::m_pPreEQButton;
    using MicWidget::m_pRatioBox;
    using MicWidget::m_pRatioLabel;
    using MicWidget::m_signalsLive;
    using MicWidget::Attack;
    using MicWidget::Release;
    using MicWidget::Threshold;
};
