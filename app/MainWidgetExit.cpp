// The close of the main window and the meters it animates while no device is connected.
#include "MainWidget.h"

#include "BoxButtons.h"
#include "DeviceManagerThread.h"
#include "MicEQEditDialog.h"
#include "MicWidget.h"
#include "MusicWidget.h"
#include "SpeakerEQEditDialog.h"
#include "TL450Application.h"
#include "TL450TabWidget.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMessageBox>

namespace {

// Steps of the meter demo: 1 to 8 lit LEDs, then none.
constexpr int kMeterSteps = 9;

} // namespace

void MainWidget::closeEvent(QCloseEvent *event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    // A transfer may leave the model half-read: the close waits until it has ended.
    if (isTransferRunning()) {
        m_closeHeld = true;
        event->ignore();
        return;
    }
    for (QDialog *editor : openTypeEditors()) {
        editor->showNormal();
        editor->raise();
        editor->activateWindow();
        if (!editor->close()) {
            event->ignore();
            return;
        }
    }

    QMessageBox box(QMessageBox::Question, tr("Exit TL450 Application"),
                    tr("Warning: Do you want to save the current preset or device setting before exiting"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    BoxButtons::translate(box);
    box.setDefaultButton(QMessageBox::Yes);
    BoxButtons::withoutEscape(box);
    // The answer runs as soon as it is given: a login opened over the question runs its check
    // inside the question's loop, and the shutdown cuts it short before the question returns.
    connect(&box, &QMessageBox::finished, this, [this](int answer) {
        // A failed save keeps the program open, so the user can choose another file or answer No.
        if (answer == QMessageBox::No || (answer == QMessageBox::Yes && saveAtExit()))
            shutDown();
    });
    box.exec();
    event->setAccepted(m_quitting);
}

void MainWidget::shutDown()
{
    g_pDeviceThread->shutDown();
    emit quitApp();
}

void MainWidget::onTimerOut()
{
    if (g_pApp->deviceData.isConnected())
        return;
    m_meterStep = (m_meterStep + 1) % kMeterSteps;
    m_pMusicWidget->m_leftLevel = m_meterStep;
    m_pMusicWidget->m_rightLevel = m_meterStep;
    m_pMicWidget->m_micALevelCount = m_meterStep;
    m_pMicWidget->m_micBLevelCount = m_meterStep;
    if (m_pTabWidget->currentWidget() == m_pMusicWidget)
        m_pMusicWidget->updateLevelMeter();
    else if (m_pTabWidget->currentWidget() == m_pMicWidget)
        m_pMicWidget->updateLevelMeter();
}
