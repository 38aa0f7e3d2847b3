#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class RadioButton;

// Asks how to log in: as a DJ without a password, or as an installer with six digits from 1
// to 9 that the device checks later. After exec() returned Accepted the caller reads role and
// password() and then calls clearPassword(); the dialog wipes its copy when destroyed as well.
// The caller connects the device thread's deviceRemoved() to onClickCancel().
class UserLoginDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PasswordLength = 6;

    explicit UserLoginDialog(QWidget *parent);
    ~UserLoginDialog() override;

    // A copy of the password accepted with "Connect"; empty for a DJ.
    QString password() const;
    // Overwrites the accepted password and empties the field.
    void clearPassword();

    RadioButton *m_pDJButton = nullptr;
    RadioButton *m_pInstallerButton = nullptr;
    QPushButton *m_pConnectButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    qint32 role = 0; // 0 DJ, 2 installer
    QLabel *m_pPasswordLabel = nullptr;
    QLineEdit *m_pPasswordEdit = nullptr;

public slots:
    void onClickOK();
    void onClickCancel();
    void onPasswordChanged(const QString &text);
    void onRadio1Changed(bool djChecked);

private:
    QString m_password;
};
