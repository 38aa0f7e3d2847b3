#include "SaveFilePicker.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The extension of the filter's first pattern: "device" for "Device File(*.device)", none for
// "All files (*.*)".
QString filterExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\s*\\*\\.(\\w+)[\\s)]"));
    return pattern.match(nameFilter).captured(1);
}

} // namespace

QString SaveFilePicker::pick(QWidget *parent, const QString &caption, const QString &filter)
{
    QFileDialog dialog(parent, caption, QStringLiteral("."), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto follow = [&dialog](const QString &nameFilter) { dialog.setDefaultSuffix(filterExtension(nameFilter)); };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    QString path = dialog.selectedFiles().value(0);
    // Qt adds the suffix only when the typed text has no dot at all, in a folder's name neither;
    // a file that no overwrite question was asked about is never taken over.
    const QString suffix = dialog.defaultSuffix();
    const QString named = path + QLatin1Char('.') + suffix;
    if (!suffix.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')) && !QFileInfo::exists(named))
        path = named;
    return path;
}
