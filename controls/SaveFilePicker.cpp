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

// Qt's save dialog with the chosen filter's extension as its suffix. Qt adds the suffix only
// when the typed path has no dot at all, in a folder's name neither; target() adds it then.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(QWidget *parent, const QString &caption, const QString &filter)
        : QFileDialog(parent, caption, QStringLiteral("."), filter)
    {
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
    bool completesName() const { return target() != selectedFiles().value(0); }

    // Qt would ask about the name without the suffix; pick() asks about the target instead.
    void accept() override
    {
        if (completesName())
            QDialog::accept();
        else
            QFileDialog::accept();
    }

private:
    void follow(const QString &nameFilter) { setDefaultSuffix(filterExtension(nameFilter)); }
};

// Asked as Qt's own save dialog asks: its title, Qt's text and buttons, "No" the default.
bool replaceConfirmed(QWidget *parent, const QString &title, const QString &path)
{
    const QString text = QCoreApplication::translate(QFileDialog::staticMetaObject.className(), kReplaceQuestion)
                             .arg(QFileInfo(path).fileName());
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace

QString SaveFilePicker::pick(QWidget *parent, const QString &caption, const QString &filter)
{
    SaveDialog dialog(parent, caption, filter);
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.target();
        if (!dialog.completesName() || !QFileInfo::exists(path) || replaceConfirmed(parent, dialog.windowTitle(), path))
            return path;
    }
    return QString();
}
