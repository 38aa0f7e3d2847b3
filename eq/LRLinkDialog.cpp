/*
 * Modal dialog asking which channel's EQ to keep when two channels are linked. Three radio buttons
 * offer the choices, and setMicMode relabels them for microphone channels or for L/R channels. OK
 * stores the selected option in m_choice and accepts, while Cancel rejects.
 */
#include "LRLinkDialog.h"

#include "EnterButton.h"
#include "RadioButton.h"

#include <QPushButton>

LRLinkDialog::LRLinkDialog(QWidget *parent)
    : QDialog(parent)
{
    m_pKeepFirstButton = new RadioButton(this);
    m_pKeepSecondButton = new RadioButton(this);
    m_pKeepCurrentButton = new RadioButton(this);
    // Gives the buttons their L/R labels before the dialog is shown; callers switch to microphone
    // labels through setMicMode.
    setMicMode(false);
    // "Keep current" is the default selection, which matches the fallback value 2 in onClickOK.
    m_pKeepCurrentButton->setChecked(true);
    m_pOKButton = new QPushButton(tr("OK"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);

    m_pKeepFirstButton->setGeometry(20, 20, 240, 22);
    m_pKeepSecondButton->setGeometry(20, 42, 240, 22);
    m_pKeepCurrentButton->setGeometry(20, 64, 240, 22);
    m_pOKButton->setGeometry(40, 110, 75, 22);
    m_pCancelButton->setGeometry(140, 110, 75, 22);

    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));
    setObjectName(QStringLiteral("LRLinkDialog"));

    connect(m_pOKButton, &QPushButton::clicked, this, &LRLinkDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &LRLinkDialog::onClickCancel);

    // Removes the title-bar help button that dialogs show by default on Windows.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(250, 150);
    setEnterButton(*this, m_pOKButton);
}

LRLinkDialog::~LRLinkDialog() = default;

void LRLinkDialog::setMicMode(bool mic)
{
    if (mic) {
        m_pKeepFirstButton->setText(tr("Keep the Linked EQs as CH A"));
        m_pKeepSecondButton->setText(tr("Keep the Linked EQs as CH B"));
        m_pKeepCurrentButton->setText(tr("Keep the Linked EQs as current MIC CH"));
    } else {
        m_pKeepFirstButton->setText(tr("Keep the Linked EQs as L CH"));
        m_pKeepSecondButton->setText(tr("Keep the Linked EQs as R CH"));
        m_pKeepCurrentButton->setText(tr("Keep the Linked EQs as current CH"));
    }
}

void LRLinkDialog::onClickOK()
{
    // The button order maps to m_choice: first is 0, second is 1, anything else is 2.
    if (m_pKeepFirstButton->isChecked())
        m_choice = 0;
    else if (m_pKeepSecondButton->isChecked())
        m_choice = 1;
    else
        m_choice = 2;
    accept();
}

void LRLinkDialog::onClickCancel()
{
    // m_choice is left untouched on cancel, so callers should read it only after the dialog is
    // accepted.
    reject();
}
