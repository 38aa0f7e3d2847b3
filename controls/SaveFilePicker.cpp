#include "SaveFilePicker.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Qt's own overwrite question, taken from Qt's catalogue in Qt's context.
const char kReplaceQuestion[] = "%1 already exists.\nDo you want to replace it?";

// The extension of the filter's first pattern: "device" for "Device File(*.device)", none for
// "All files (*.*)".
QString filterExtension(const QString &nameFilter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\s*\\*\\.(\\w+)[\\s)]"));
    return pattern.match(nameFilter).captured(1);
}

// Asked as Qt's own save dialog asks: with the dialog as parent, its title, Qt's text and
// buttons, "No" the default.
bool replaceConfirmed(QFileDialog *dialog, const QString &path)
{
    const QString text = QCoreApplication::translate(QFileDialog::staticMetaObject.className(), kReplaceQuestion)
                             .arg(QFileInfo(path).fileName());
    return QMessageBox::warning(dialog, dialog->windowTitle(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Qt's own (not the platform's) save dialog with the chosen filter's extension as its suffix.
// Qt adds the suffix only when the typed path has no dot at all, in a folder's name neither;
// target() adds it then, and accept() treats that name as Qt treats its own.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget *parent, const QString &caption, const QString &filter)
        : QFileDialog(parent, caption, QStringLiteral("."), filter)
    {
        setOption(DontUseNativeDialog);
        setAcceptMode(AcceptSave);
        follow(selectedNameFilter());
        connect(this, &QFileDialog::filterSelected, this, &SaveDialog::follow);
    }

    // The selected path, with the suffix where Qt did not add it.
    QString target() const
    {
        const QString path = selectedFiles().value(0);
        const QFileInfo info(path);
        if (defaultSuffix().isEmpty() || path.isEmpty() || info.isDir() || info.fileName().contains(QLatin1Char('.')))
            return path;
        return path + QLatin1Char('.') + defaultSuffix();
    }

    // As Qt's own accept() for the name with the suffix: a folder is opened, an existing file
    // asked about; "No" leaves the dialog open.
    void accept() override
    {
        const QString path = target();
        const QFileInfo info(path);
        if (path == selectedFiles().value(0))
            QFileDialog::accept();
        else if (info.isDir())
            setDirectory(path);
        else if (!info.exists() || replaceConfirmed(this, path))
            QDialog::accept();
    }

private:
    void follow(const QString &nameFilter) { setDefaultSuffix(filterExtension(nameFilter)); }
};

} // namespace

QString SaveFilePicker::pick(QWidget *parent, const QString &caption, const QString &filter)
{
    SaveDialog dialog(parent, caption, filter);
    return dialog.exec() == QDialog::Accepted ? dialog.target() : QString();
}
