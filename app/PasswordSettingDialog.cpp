/*
 * Builds a fixed-size password form whose three fields take only the digits 1 to 9, hidden as
 * typed, and keeps OK disabled until every field the mode needs has the mode's length. setMode
 * picks the title, the reminder and the lengths, and runs before the dialog does. Each text change
 * re-checks OK. OK accepts only when the new and the confirmed entries are equal, and the caller
 * then reads the texts back through oldPassword and newPassword.
 */
#include "PasswordSettingDialog.h"

#include "BoxButtons.h"
#include "EnterButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

PasswordSettingDialog::PasswordSettingDialog(QWidget *parent)
    : QDialog(parent)
    , m_pOldLabel(new QLabel(tr("Old Password:"), this))
    , m_pNewLabel(new QLabel(tr("New Password:"), this))
    , m_pConfirmLabel(new QLabel(tr("Confirm New Password:"), this))
    , m_pReminderLabel(new QLabel(QStringLiteral("Password Reminder"), this))
    , m_pOKButton(new QPushButton(tr("OK"), this))
    , m_pCancelButton(new QPushButton(tr("Cancel"), this))
    , m_pOldEdit(new QLineEdit(this))
    , m_pNewEdit(new QLineEdit(this))
    , m_pConfirmEdit(new QLineEdit(this))
{
    // Wide enough for the installer reminder.
    m_pReminderLabel->setGeometry(20, 15, 260, 16);
    m_pOldLabel->setGeometry(20, 44, 131, 16);
    m_pOldEdit->setGeometry(150, 45, 113, 20);
    m_pNewLabel->setGeometry(20, 75, 131, 16);
    m_pNewEdit->setGeometry(150, 75, 113, 20);
    m_pConfirmLabel->setGeometry(20, 105, 131, 16);
    m_pConfirmEdit->setGeometry(150, 105, 113, 20);
    m_pOKButton->setGeometry(50, 145, 75, 23);
    m_pCancelButton->setGeometry(175, 145, 75, 23);

    // The pattern allows one or more of the digits 1 to 9 and nothing else, so 0 and letters are
    // refused as they are typed; all three fields share this one validator.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]+$")), this);
    for (QLineEdit *edit : {m_pOldEdit, m_pNewEdit, m_pConfirmEdit}) {
        edit->setEchoMode(QLineEdit::Password);
        // Four is the auto-lock length; setMode raises it to six for the installer password.
        edit->setMaxLength(4);
        edit->setValidator(digits);
    }
    m_pOKButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));
    // Starts disabled because every field is empty; only onPasswordChanged enables it.
    m_pOKButton->setEnabled(false);

    connect(m_pOKButton, &QPushButton::clicked, this, &PasswordSettingDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &PasswordSettingDialog::onClickCancel);
    for (QLineEdit *edit : {m_pOldEdit, m_pNewEdit, m_pConfirmEdit})
        connect(edit, &QLineEdit::textChanged, this, &PasswordSettingDialog::onPasswordChanged);

    setObjectName(QStringLiteral("PasswordSettingDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(283, 175);
    setEnterButton(*this, m_pOKButton);
}

PasswordSettingDialog::~PasswordSettingDialog() = default;

void PasswordSettingDialog::setMode(int newMode)
{
    mode = newMode;
    // Only InstallerMode gets six digits and the old field; any other value takes the auto-lock
    // path.
    if (mode == InstallerMode) {
        setWindowTitle(tr("Device Installer Password Setting"));
        m_pReminderLabel->setText(tr("Device installer password is 6 numbers from '1' to '9'."));
        for (QLineEdit *edit : {m_pOldEdit, m_pNewEdit, m_pConfirmEdit})
            edit->setMaxLength(6);
    } else {
        setWindowTitle(tr("Auto-lock Password Setting"));
        m_pReminderLabel->setText(tr("Auto-lock password is 4 numbers."));
        // The auto-lock password has no old one to check, so the old field is greyed and
        // onPasswordChanged ignores it.
        m_pOldLabel->setEnabled(false);
        m_pOldEdit->setEnabled(false);
    }
}

QString PasswordSettingDialog::oldPassword() const
{
    return m_pOldEdit->text();
}

QString PasswordSettingDialog::newPassword() const
{
    return m_pNewEdit->text();
}

int PasswordSettingDialog::passwordLength() const
{
    return mode == InstallerMode ? 6 : 4;
}

void PasswordSettingDialog::onClickOK()
{
    // The old password is not compared here; a mismatched confirmation keeps the dialog open with
    // a message.
    if (m_pNewEdit->text() == m_pConfirmEdit->text()) {
        accept();
        return;
    }
    BoxButtons::tell(this, QMessageBox::Information, tr("Warning"),
                     tr("The confirmed password can not match the new password!"));
}

void PasswordSettingDialog::onPasswordChanged(const QString &)
{
    const int length = passwordLength();
    // Outside installer mode the old field counts as filled: four digits in both the new and the
    // confirm field enable OK while the old field is empty. In installer mode all three fields
    // need six digits.
    const bool oldFits = mode != InstallerMode || m_pOldEdit->text().size() == 6;
    m_pOKButton->setEnabled(oldFits && m_pNewEdit->text().size() == length
                            && m_pConfirmEdit->text().size() == length);
}

void PasswordSettingDialog::onClickCancel()
{
    reject();
}
