/*
 * Builds a fixed-size login dialog with two choices: DJ, which needs no password, or installer,
 * which enables a masked field. Connect stores the role and the typed text and accepts; Cancel
 * rejects. The radio slot and the text slot together decide when Connect is enabled. The stored
 * text is wiped on request and when the dialog is destroyed.
 */
#include "UserLoginDialog.h"

#include "EnterButton.h"
#include "RadioButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

UserLoginDialog::UserLoginDialog(QWidget *parent)
    : QDialog(parent)
{
    m_pDJButton = new RadioButton(tr("Login as DJ"), this);
    m_pInstallerButton = new RadioButton(tr("Login as Installer"), this);
    m_pConnectButton = new QPushButton(tr("Connect"), this);
    m_pCancelButton = new QPushButton(tr("Cancel"), this);
    m_pPasswordLabel = new QLabel(tr("Password"), this);
    m_pPasswordEdit = new QLineEdit(this);

    m_pDJButton->setGeometry(45, 20, 161, 22);
    m_pInstallerButton->setGeometry(45, 42, 161, 22);
    m_pPasswordLabel->setGeometry(35, 68, 51, 16);
    m_pPasswordEdit->setGeometry(90, 68, 100, 21);
    m_pConnectButton->setGeometry(30, 105, 70, 23);
    m_pCancelButton->setGeometry(125, 105, 70, 23);

    m_pPasswordEdit->setEchoMode(QLineEdit::Password);
    m_pPasswordEdit->setMaxLength(PasswordLength);
    // Together with the length limit, the field takes only the digits 1 to 9, at most six of them,
    // never 0.
    m_pPasswordEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]+$")), this));

    m_pConnectButton->setObjectName(QStringLiteral("TL450PushButton"));
    m_pCancelButton->setObjectName(QStringLiteral("TL450PushButton"));
    setObjectName(QStringLiteral("Login Dialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(230, 140);

    m_pDJButton->setChecked(true);
    // DJ is checked before the toggled connection exists, so the slot does not run here; the DJ
    // state is set by hand, and Connect stays enabled.
    m_pPasswordEdit->setEnabled(false);

    connect(m_pDJButton, &QRadioButton::toggled, this, &UserLoginDialog::onRadio1Changed);
    connect(m_pConnectButton, &QPushButton::clicked, this, &UserLoginDialog::onClickOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &UserLoginDialog::onClickCancel);
    connect(m_pPasswordEdit, &QLineEdit::textChanged, this, &UserLoginDialog::onPasswordChanged);
    setEnterButton(*this, m_pConnectButton);
}

UserLoginDialog::~UserLoginDialog()
{
    clearPassword();
}

QString UserLoginDialog::password() const
{
    return m_password;
}

void UserLoginDialog::clearPassword()
{
    // Overwrites this dialog's own buffer; a copy the caller holds stays the caller's to clear.
    m_password.fill(QChar(0));
    m_password.clear();
    m_pPasswordEdit->clear();
}

void UserLoginDialog::onClickOK()
{
    role = m_pDJButton->isChecked() ? 0 : 2;
    m_password = m_pPasswordEdit->text();
    accept();
}

void UserLoginDialog::onClickCancel()
{
    reject();
}

void UserLoginDialog::onPasswordChanged(const QString &text)
{
    // Exactly six characters enable Connect; five characters or an empty field disable it.
    m_pConnectButton->setEnabled(text.size() == PasswordLength);
}

void UserLoginDialog::onRadio1Changed(bool djChecked)
{
    // Emptying the field fires onPasswordChanged, which disables Connect. The lines below must
    // come after it, so that a switch to DJ enables Connect again.
    m_pPasswordEdit->setText(QString());
    m_pPasswordEdit->setEnabled(!djChecked);
    m_pConnectButton->setEnabled(djChecked);
}
