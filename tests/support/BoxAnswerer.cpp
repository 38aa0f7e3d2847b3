#include "BoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QString plainText(const QAbstractButton *button)
{
    return button->text().remove(QLatin1Char('&'));
}

QAbstractButton *buttonWithText(QMessageBox *box, const QStringList &texts)
{
    for (const QString &text : texts) {
        for (QAbstractButton *button : box->buttons()) {
            if (plainText(button).compare(text, Qt::CaseInsensitive) == 0)
                return button;
        }
    }
    return nullptr;
}

QAbstractButton *buttonWithRole(QMessageBox *box, std::initializer_list<QMessageBox::ButtonRole> roles)
{
    for (QMessageBox::ButtonRole role : roles) {
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == role)
                return button;
        }
    }
    return nullptr;
}

} // namespace

BoxAnswerer::BoxAnswerer()
    : m_pLeftBoxTimer(new QTimer(this))
    , m_policy(&BoxAnswerer::defaultAnswer)
{
    connect(m_pLeftBoxTimer, &QTimer::timeout, this, &BoxAnswerer::look);
    m_pLeftBoxTimer->setInterval(20);
    qApp->installEventFilter(this);
}

void BoxAnswerer::setPolicy(const Policy &policy)
{
    m_policy = policy;
    lookSoon();
}

void BoxAnswerer::setNextFile(const QString &path)
{
    m_files.append(path);
    lookSoon();
}

void BoxAnswerer::onDialog(const DialogHandler &handler)
{
    m_handlers.append(handler);
    lookSoon();
}

bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // A window shown or hidden may change the top modal widget.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow())
        lookSoon();
    return false;
}

void BoxAnswerer::lookSoon()
{
    if (m_lookPosted)
        return;
    m_lookPosted = true;
    // From the event loop: a dialog shown by exec() is answered once its own loop runs.
    QMetaObject::invokeMethod(this, [this] {
        m_lookPosted = false;
        look();
    }, Qt::QueuedConnection);
}

BoxAnswerer::Answer BoxAnswerer::defaultAnswer(const Box &)
{
    return Accept;
}

QStringList BoxAnswerer::titles() const
{
    QStringList out;
    for (const Box &b : m_boxes)
        out << b.title;
    return out;
}

bool BoxAnswerer::isOpen(const QString &title) const
{
    const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->windowTitle() == title;
}

QAbstractButton *BoxAnswerer::buttonFor(QMessageBox *box, const Answer &answer)
{
    if (answer.kind == Leave)
        return nullptr;
    if (!answer.button.isEmpty())
        return buttonWithText(box, {answer.button});
    const bool accept = answer.kind == Accept;
    // By role first, so that a box in any language is answered alike.
    QAbstractButton *button = accept ? buttonWithRole(box, {QMessageBox::YesRole, QMessageBox::AcceptRole})
                                     : buttonWithRole(box, {QMessageBox::NoRole, QMessageBox::RejectRole});
    if (!button)
        button = buttonWithText(box, accept ? QStringList{QStringLiteral("Yes"), QStringLiteral("OK")}
                                            : QStringList{QStringLiteral("No"), QStringLiteral("Cancel")});
    if (!button)
        button = accept ? static_cast<QAbstractButton *>(box->defaultButton()) : box->escapeButton();
    if (!button && box->buttons().size() == 1)
        button = box->buttons().first();  // a box with one button is answered by it
    return button;
}

void BoxAnswerer::look()
{
    m_pLeftBoxTimer->stop();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || m_driven.contains(modal))
        return;
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        const QString path = m_files.isEmpty() ? QString() : m_files.takeFirst();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // Typed as a user would; selectFile() waits for the directory model.
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(path);
            // Accepted from the event loop, so that the box an overwrite asks is answered meanwhile.
            m_driven.append(modal);
            QMetaObject::invokeMethod(this, [this, dialog = QPointer<QWidget>(modal)] {
                if (dialog)
                    QMetaObject::invokeMethod(dialog, "accept");
                m_driven.removeAll(dialog);
                m_driven.removeAll(nullptr);
                // Still open (a folder entered, an overwrite refused): it takes the next file.
                if (dialog && dialog->isVisible())
                    lookSoon();
            }, Qt::QueuedConnection);
        }
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        answerBox(box);
        return;
    }
    if (m_handlers.isEmpty())
        return;
    // Driven from the event loop, so that the boxes a handler's dialog opens are answered
    // meanwhile.
    m_driven.append(modal);
    QMetaObject::invokeMethod(this, [this, dialog = QPointer<QWidget>(modal)] { drive(dialog); }, Qt::QueuedConnection);
}

void BoxAnswerer::drive(const QPointer<QWidget> &dialog)
{
    for (int i = 0; dialog && i < m_handlers.size(); ++i) {
        const DialogHandler handler = m_handlers.takeAt(i);
        if (handler(dialog))
            break;
        m_handlers.insert(qMin(i, m_handlers.size()), handler);
    }
    m_driven.removeAll(dialog);
    m_driven.removeAll(nullptr);
    // The dialog may still be open for the next handler.
    if (dialog && dialog->isVisible())
        lookSoon();
}

void BoxAnswerer::answerBox(QMessageBox *box)
{
    int index = m_seen.indexOf(box);
    if (index < 0) {
        index = m_boxes.size();
        m_seen.append(box);
        QStringList buttons;
        for (const QAbstractButton *button : box->buttons())
            buttons << plainText(button);
        m_boxes.append({box->windowTitle(), box->text(), buttons});
    }
    if (QAbstractButton *button = buttonFor(box, m_policy(m_boxes.at(index))))
        button->click();
    else
        m_pLeftBoxTimer->start();  // asked again while it stays open: the policy may wait on the device
}
