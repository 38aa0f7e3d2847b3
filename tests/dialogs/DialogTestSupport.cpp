/*
 * Helpers for the dialog tests: run a dialog modally with a queued action, compare a table cell's
 * icon with a resource icon at 16 by 16 pixels, and apply the program's look.
 */
#include "DialogTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTableWidget>
#include <QTimer>

int runDialog(QDialog &dialog, const std::function<void()> &action)
{
    // The zero timer runs action only after exec() has entered its event loop.
    QTimer::singleShot(0, &dialog, action);
    return dialog.exec();
}

bool showsIcon(const QTableWidget *table, int row, const QString &resource)
{
    const QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return false;
    const QSize size(16, 16);
    const QImage wanted = iconImage(QIcon(resource), size);
    return !wanted.isNull() && iconImage(item->icon(), size) == wanted;
}

void useProgramLook()
{
    QFile sheet(QStringLiteral(":tl450.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
}
