#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a new password and its confirmation (and, for the installer password, the old one).
// OK is enabled only when the lengths fit the mode and accepts only when the new password and
// its confirmation are equal; the caller checks the old one and sends the new one.
class PasswordSettingDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode {
        AutoLockMode = 0,        // four digits 1 to 9, no old password
        InstallerMode = 3,       // six digits 1 to 9, old password required
    };

    explicit PasswordSettingDialog(QWidget *parent);
    ~PasswordSettingDialog() override;

    // Called once, before exec().
    void setMode(int mode);
    QString oldPassword() const;
    QString newPassword() const;

    QLabel *m_pOldLabel;
    QLabel *m_pNewLabel;
    QLabel *m_pConfirmLabel;
    QLabel *m_pReminderLabel;
    QPushButton *m_pOKButton;
    QPushButton *m_pCancelButton;
    QLineEdit *m_pOldEdit;
    QLineEdit *m_pNewEdit;
    QLineEdit *m_pConfirmEdit;
    int mode = AutoLockMode;

public slots:
    void onClickOK();
    void onPasswordChanged(const QString &text);
    void onClickCancel();

private:
    int passwordLength() const;
};
