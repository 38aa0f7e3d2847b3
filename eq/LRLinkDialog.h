#pragma once

#include <QDialog>

class QPushButton;
class RadioButton;

// Asks which EQ group survives when the two groups of a section are linked. The caller reads
// m_choice after exec() returned Accepted: 0 keep the first group, 1 the second, 2 the shown one.
class LRLinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LRLinkDialog(QWidget *parent);
    ~LRLinkDialog() override;

    // Microphone captions (CH A, CH B) or left/right ones.
    void setMicMode(bool mic);

    RadioButton *m_pKeepFirstButton = nullptr;
    RadioButton *m_pKeepSecondButton = nullptr;
    RadioButton *m_pKeepCurrentButton = nullptr;
    QPushButton *m_pOKButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    int m_choice = 2;

public slots:
    void onClickOK();
    void onClickCancel();
};
