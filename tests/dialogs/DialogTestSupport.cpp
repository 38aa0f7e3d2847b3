#include "DialogTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTableWidget>
#include <QTimer>

int runDialog(QDialog &dialog, const std::function<void()> &action)
{
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

bool showsIcon(const QTableWidget *table, int row, const QString &resource)
{
    const QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return false;
    // Both through the same pixmap path: its premultiplied rounding varies with the processor.
    const auto picture = [](const QIcon &icon) {
        return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage wanted = picture(QIcon(resource));
    return !wanted.isNull() && picture(item->icon()) == wanted;
}

void grabForLook(QWidget &widget, const QString &name)
{
    if (qEnvironmentVariableIsSet("TL450_GRAB"))
        widget.grab().save(QStringLiteral("/tmp/%1.png").arg(name));
}

void useProgramLook()
{
    QFile sheet(QStringLiteral(":tl450.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
}
