#pragma once

#include "EQEditDialog.h"
#include "ModelFiles.h"
#include "TypeTransfer.h"

class MSPresetItem;
class PresetList;

// The editor of one kind of stored type (microphone or speaker): the EQ editor with the
// picture, the name of the type in use and four actions. Recall fetches a type from the
// device and makes it the bound EQ; Store files the bound EQ into a type slot, locally and in
// the device; Open From... reads a type file into the bound EQ and writes it to the device;
// Save As... writes the bound EQ to a type file. Closing asks whether to save first. Only one
// transfer runs at a time: while one runs every action starts nothing and the close is
// ignored. While no EQ is bound every action does nothing and the close asks nothing.
class TypeEQEditDialog : public EQEditDialog
{
    Q_OBJECT

public:
    // What one kind of editor is made of. Pairs hold the value for microphone channel A (and
    // for the speakers) first, for channel B second. Texts are translated in `context`,
    // except the file dialog's caption and filter and the device-failure text.
    struct Table
    {
        const char *context;
        int tabType;
        TypeTransfer::Kind kind;
        ModelFileKind fileKind;
        const char *picture;
        const char *logo;
        const char *typeSettingTitle;
        const char *windowTitle;
        const char *recallTitle;
        bool recallShown;
        const char *storeTitle;
        const char *fileCaption;
        const char *fileFilter;
        const char *cannotOpenText;  // %1 the file
        const char *invalidFileText; // %1 the file
        const char *cannotSaveText;  // %1 the file
        const char *loadTaskText;
        const char *loadFailedText;
        const char *closeTitle;
        const char *closeText;
        quint32 firstNameId;         // type r is named under firstNameId + r
        quint32 saveId[2];
        quint32 loadId[2];
        bool typeChangedOnCloseStore;
    };

    explicit TypeEQEditDialog(const Table &table);
    ~TypeEQEditDialog() override;

    int getTabType() const final { return m_table.tabType; }
    void retranslate() override;
    // The controls and curve from the bound EQ; the label names the list's current type.
    void refreshTypeName();
    // The type in use on the bound EQ becomes the list's current one (the speakers' list has
    // it there already).
    virtual void selectTypeInUse() {}
    // Ends the dialogs open over the editor unanswered and closes without the close question,
    // as closed through it.
    void closeUnasked();

    // Escape asks the close question like the title bar's close button.
    void reject() override;

signals:
    // The editor closed, through its question or unasked.
    void closed();
    // A type slot was rewritten.
    void typeChanged();

protected:
    // The list of the types edited.
    virtual PresetList &typeList() const = 0;
    // 0 for channel A and the speakers, 1 for channel B.
    virtual int channelSlot() const { return 0; }
    // Type r was recalled or stored: it is now in use.
    virtual void typeChosen(int r) { Q_UNUSED(r); }

    // Binds the EQ, tells the curve its tab type and shows the EQ in the controls.
    void bind(EQSet *set);

    void recall();
    void store();
    void openFile();
    void saveFile();

    void closeEvent(QCloseEvent *event) override;

private:
    enum class NameOrder { First, Last };

    QString text(const char *source) const;
    // No EQ bound, or a transfer running.
    bool idle() const;
    MSPresetItem *typeAt(int r) const;
    // Type r takes the name and the bound EQ; while online the device files it too, the
    // name going first or last, and gets three seconds for it.
    void storeType(int r, const QString &name, NameOrder order);
    // The close question's save: false keeps the editor open.
    bool saveOnClose();
    bool writeFile(const QString &path);
    void warn(const QString &title, const QString &message);
    void setActionsEnabled(bool enabled);

    const Table &m_table;
};
