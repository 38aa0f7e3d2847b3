/*
 * Tests the microphone and speaker type EQ editor dialogs against a simulated device reached
 * through a SimLink. Before each test, init() resets presets and EQ sets in the shared model, and
 * cleanup() closes the link and waits for any TypeTransfer to stop. Each test usually opens the
 * link, builds an editor, and lets a BoxAnswerer answer message boxes, pick files and drive modal
 * dialogs such as RecallDialog, StoreDialog and MSSaveDialog. It then calls an editor slot or
 * closes the editor. The checks cover the set-parameter and long-parameter messages the simulator
 * received, the model's presets and EQ sets, the files written, and, through ShownDialogs, which
 * dialogs appeared.
 */
#include "BoxAnswerer.h"
#include "ButtonLabel.h"
#include "DeviceData.h"
#include "EQSet.h"
#include "MicEQWidget.h"
#include "MSSaveDialog.h"
#include "MicEQEditDialog.h"
#include "ModelFiles.h"
#include "ModelReset.h"
#include "ParamDialog.h"
#include "PresetItem.h"
#include "QueuedMessages.h"
#include "RecallDialog.h"
#include "SimDevice.h"
#include "SimLink.h"
#include "TransferTestHost.h"
#include "SimLongParam.h"
#include "SpeakerEQEditDialog.h"
#include "StoreDialog.h"
#include "TL450Application.h"
#include "TypedValue.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

namespace {

// Command byte that opens each set-parameter message; setInt, setFloats and setName put it first
// so expected messages compare byte for byte with setParams().
constexpr quint8 SetParam = 0x04;
// Commands that start a long-parameter read and write; tests count them with sim().messagesOf and
// read the block number with u16(3).
constexpr quint8 GetLongStart = 0x10;
constexpr quint8 SetLongStart = 0x14;

// Shorthand for the simulated device singleton that every test inspects.
SimDevice &sim()
{
    return SimDevice::instance();
}

// Shorthand for the shared device model; init() resets it before each test so one test's edits do
// not reach the next.
DeviceData &model()
{
    return getDeviceData();
}

// Microphone type preset at row r of the model's mic list; the static_cast relies on that list
// holding MSPresetItem items.
MSPresetItem &micType(int r)
{
    return *static_cast<MSPresetItem *>(model().micList.item(r));
}

MSPresetItem &speakerType(int r)
{
    return *static_cast<MSPresetItem *>(model().speakerList.item(r));
}

// Serialises an EQ set with its own write(), so tests can compare whole EQ sets as byte arrays
// with QCOMPARE.
QByteArray streamed(const EQSet &eq)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    eq.write(out);
    return bytes;
}

// A type EQ whose second band stands out.
EQSet typeWithGain(bool mic, double gainDb)
{
    // Starts from the default type EQ of the chosen kind, then sets and enables band index 1 of
    // group 0; for example typeWithGain(true, -6.5) differs from DeviceData::micTypeEQ() at most
    // in that band.
    EQSet eq = mic ? DeviceData::micTypeEQ() : DeviceData::speakerTypeEQ();
    eq.groups[0].filters[1].gain = gainDb;
    eq.groups[0].filters[1].enabled = true;
    return eq;
}

// The set-parameter messages the device took, each from its command on (no length or
// sequence number).
QVector<QByteArray> setParams()
{
    QVector<QByteArray> out;
    // mid(2) drops the two leading bytes, leaving the command byte, the id and the payload.
    for (const QByteArray &m : receivedSetParams())
        out << m.mid(2);
    return out;
}

QByteArray setInt(quint32 id, qint32 value)
{
    // The value is cast to quint32 before u32Bytes, so a negative value keeps its two's-complement
    // bits; setInt(0x10000106, 2) is the command byte, four id bytes and four value bytes.
    return QByteArray(1, char(SetParam)) + SimMessage::u32Bytes(id) + SimMessage::u32Bytes(quint32(value));
}

QByteArray setFloats(quint32 id, std::initializer_list<float> values)
{
    QByteArray m = QByteArray(1, char(SetParam)) + SimMessage::u32Bytes(id);
    // Each float is appended as its raw four bytes in host memory order, so setFloats(id, {db,
    // hz}) gives the command, the id and eight value bytes.
    for (float v : values)
        m += QByteArray(reinterpret_cast<const char *>(&v), sizeof v);
    return m;
}

// The editor's gain box: the one box in dB.
QDoubleSpinBox *gainBox(const TypeEQEditDialog &editor)
{
    // Returns the first double spin box whose suffix is exactly " dB", or null if there is none,
    // which callers check with QVERIFY.
    for (QDoubleSpinBox *box : editor.findChildren<QDoubleSpinBox *>())
        if (box->suffix() == QLatin1String(" dB"))
            return box;
    return nullptr;
}

QByteArray setName(quint32 id, const QByteArray &field)
{
    // The name field is appended whole; tests pass 13 bytes, at most twelve Latin-1 characters
    // followed by zero padding.
    return QByteArray(1, char(SetParam)) + SimMessage::u32Bytes(id) + field;
}

// Records the dialogs shown while it exists: their class names, and whether a progress dialog
// was shown.
class ShownDialogs : public QObject
{
public:
    // Filters events for the whole application, so dialogs made anywhere, nested modal ones
    // included, are seen; the destructor removes the filter, so an instance on the stack records
    // only during its test.
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }

    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show events of QDialog objects count; className() gives the most derived class, so
        // a message box records as "QMessageBox" and a ParamDialog as "ParamDialog".
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            names << QString::fromLatin1(watched->metaObject()->className());
        // Returning false lets every event go on to its target, so recording changes nothing in
        // the dialogs' behaviour.
        return false;
    }
};

// The microphone editor on channel A, or the speaker editor.
std::unique_ptr<TypeEQEditDialog> makeEditor(bool mic)
{
    // A speaker editor needs no channel; a mic editor is bound to channel 1, so tests using
    // makeEditor(true) check model().micAEQ.
    if (!mic)
        return std::make_unique<SpeakerEQEditDialog>();
    auto editor = std::make_unique<MicEQEditDialog>();
    editor->setMicChannel(1);
    return editor;
}

// Fills the save dialog of the close question: a slot (-1 none) with a name, a file (empty
// none), then "Save"; or Cancel when neither is given.
void driveSaveDialog(BoxAnswerer &answerer, int slot, const QString &name, const QString &file)
{
    answerer.onDialog<MSSaveDialog>([slot, name, file](MSSaveDialog *d) {
        // With no slot and no file the handler clicks Cancel, which closeFlows uses for a user who
        // answers Yes and then backs out of the save.
        if (slot < 0 && file.isEmpty()) {
            d->m_pCancelButton->click();
            return;
        }
        // The preset check box follows slot and the file check box follows whether a file was
        // given; the file name is set even when empty.
        d->m_pPresetCheckBox->setChecked(slot >= 0);
        if (slot >= 0) {
            // The name is set after selectPreset, so the test's name is what the edit holds when
            // Save is clicked.
            d->selectPreset(slot);
            d->m_pPresetNameEdit->setText(name);
        }
        d->m_pFileCheckBox->setChecked(!file.isEmpty());
        d->m_pFileNameEdit->setText(file);
        d->m_pSaveButton->click();
    });
}

} // namespace

// Qt Test fixture: one TransferLink made for the whole run supplies the SimLink the editors talk
// through, and a temporary folder holds every file the tests write or refuse.
class TestTypeEditors : public QObject
{
    Q_OBJECT

    TransferLink *m_transfers = nullptr;
    // Points into m_transfers, so it is usable only between initTestCase and cleanupTestCase.
    SimLink *m_link = nullptr;
    // QTemporaryDir removes itself and its files on destruction; path() builds names inside it.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Every file test writes into m_dir, so the run stops here if it could not be made.
        QVERIFY(m_dir.isValid());
        // The TransferLink owns the link and a host whose onAttach hook
        // secondActionDuringHiddenRun uses to act during a transfer.
        m_transfers = new TransferLink;
        m_link = &m_transfers->link;
    }

    void cleanupTestCase()
    {
        delete m_transfers;
    }

    void init()
    {
        // Presets and all three bound EQ sets go back to defaults before resetModel(false), so
        // each test starts from the same model.
        initDefaultPresets(model());
        model().micAEQ = DeviceData::micTypeEQ();
        model().micBEQ = DeviceData::micTypeEQ();
        model().speakerEQ = DeviceData::speakerTypeEQ();
        resetModel(false);
    }

    void cleanup()
    {
        // Closing the link, then waiting up to ten seconds for TypeTransfer to stop, keeps a
        // transfer from one test from running into the next.
        m_link->close();
        QVERIFY(waitFor([] { return !TypeTransfer::running(); }, 10000));
    }

    void micChannelBRecall()
    {
        // Slot 2 is marked readable and block 0x14 is given a -6.5 dB type block, and the recall
        // is expected to read exactly that block.
        QVERIFY(m_link->open());
        micType(2).readable = true;
        const EQSet stored = typeWithGain(true, -6.5);
        sim().longParams().setBlock(0x14, typeBlock(TypeTransfer::Kind::Microphone, -6.5));
        MicEQEditDialog editor;
        // Channel 2 is checked against micBIndex and micBEQ, while channel A must keep index 0 and
        // the default EQ.
        editor.setMicChannel(2);
        editor.refreshTypeName();
        editor.show();
        BoxAnswerer answerer;
        // The handler selects slot 2 and confirms, answering the RecallDialog as a user would.
        answerer.onDialog<RecallDialog>([](RecallDialog *d) {
            d->selectPreset(2);
            d->onClickOK();
        });
        ShownDialogs shown;
        editor.onMicRecallButton();

        QCOMPARE(shown.names, QStringList{QStringLiteral("RecallDialog")});  // the read ran hidden
        // Exactly one long read is expected, and it must be of block 0x14.
        QCOMPARE(sim().messagesOf(GetLongStart).size(), 1);
        QCOMPARE(sim().messagesOf(GetLongStart).first().u16(3), quint16(0x14));
        // The set-parameter message can arrive after the recall returns, so the test waits up to
        // ten seconds before comparing.
        QVERIFY(waitFor([] { return !setParams().isEmpty(); }, 10000));
        QCOMPARE(setParams(), QVector<QByteArray>{setInt(0x10000106, 2)});
        QCOMPARE(model().micList.micBIndex, 2);
        QCOMPARE(model().micList.micAIndex, 0);
        QCOMPARE(model().micList.currentIndex(), 2);
        QCOMPARE(streamed(micType(2).eq), streamed(stored));
        QCOMPARE(streamed(model().micBEQ), streamed(stored));
        QCOMPARE(streamed(model().micAEQ), streamed(DeviceData::micTypeEQ()));
        QCOMPARE(editor.m_pPresetNameLabel->text(), QStringLiteral("Mervik-2"));
        QVERIFY(answerer.boxes().isEmpty());
        // An empty violations() list means the simulator flagged nothing in the exchange.
        QVERIFY(sim().violations().isEmpty());
    }

    void speakerRecallRunsShown()
    {
        QVERIFY(m_link->open());
        const EQSet stored = typeWithGain(false, 4.0);
        sim().longParams().setBlock(0x25, typeBlock(TypeTransfer::Kind::Speaker, 4.0));
        SpeakerEQEditDialog editor;
        editor.show();
        BoxAnswerer answerer;
        answerer.onDialog<RecallDialog>([](RecallDialog *d) {
            d->selectPreset(4);
            d->onClickOK();
        });
        ShownDialogs shown;
        editor.onSpeakerRecallButton();

        // Unlike the mic recall, the speaker recall shows a ParamDialog after the RecallDialog,
        // and slot 4 reads block 0x25.
        QCOMPARE(shown.names, (QStringList{QStringLiteral("RecallDialog"), QStringLiteral("ParamDialog")}));
        QCOMPARE(sim().messagesOf(GetLongStart).first().u16(3), quint16(0x25));
        QVERIFY(waitFor([] { return !setParams().isEmpty(); }, 10000));
        QCOMPARE(setParams(), QVector<QByteArray>{setInt(0x10000107, 4)});
        QCOMPARE(model().speakerList.currentIndex(), 4);
        QCOMPARE(streamed(model().speakerEQ), streamed(stored));
    }

    void speakerSlotStoreOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        // The field is always 13 bytes: "Hall-Left-10" fills twelve and takes one zero; fifteen
        // typed characters are cut to twelve; "Zone €" becomes "Zone ?" plus seven zeros on the
        // device while the model keeps the euro sign.
        QTest::newRow("twelve characters") << QStringLiteral("Hall-Left-10") << QStringLiteral("Hall-Left-10")
                                           << QByteArray("Hall-Left-10\0", 13);
        QTest::newRow("fifteen typed, twelve kept")
            << QStringLiteral("ABCDEFGHIJKLMNO") << QStringLiteral("ABCDEFGHIJKL") << QByteArray("ABCDEFGHIJKL\0", 13);
        QTest::newRow("beyond Latin-1") << QStringLiteral("Zone \u20ac") << QStringLiteral("Zone \u20ac")
                                        << QByteArray("Zone ?\0\0\0\0\0\0\0", 13);
    }

    void speakerSlotStoreOrder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QVERIFY(m_link->open());
        SpeakerEQEditDialog editor;
        editor.show();
        // Set after show and before Store, so slot 9 must receive this EQ rather than the default.
        model().speakerEQ = typeWithGain(false, 2.5);
        QSignalSpy changed(&editor, &SpeakerEQEditDialog::speakerTypeChanged);
        BoxAnswerer answerer;
        answerer.onDialog<StoreDialog>([typed](StoreDialog *d) {
            d->selectPreset(9);
            d->m_pNameEdit->setText(typed);
            d->onClickOK();
        });
        ShownDialogs shown;
        editor.onSpeakerStoreButton();

        QCOMPARE(shown.names, (QStringList{QStringLiteral("StoreDialog"), QStringLiteral("ParamDialog")}));
        // The order is part of the check: the name message first, then ids 0x10000103 and
        // 0x10000107, each carrying slot 9.
        QCOMPARE(setParams(), (QVector<QByteArray>{setName(0x1000030A, field), setInt(0x10000103, 9),
                                                   setInt(0x10000107, 9)}));
        QCOMPARE(speakerType(9).name(), name);
        QCOMPARE(streamed(speakerType(9).eq), streamed(model().speakerEQ));
        QCOMPARE(model().speakerList.currentIndex(), 9);
        QCOMPARE(editor.m_pPresetNameLabel->text(), name);
        // speakerTypeChanged must fire once for one store.
        QCOMPARE(changed.size(), 1);
        QVERIFY(sim().violations().isEmpty());
    }

    void openRefusals_data()
    {
        QTest::addColumn<bool>("mic");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // The files are made by makeRefusedFiles(); %1 is the path.
        const QString invalidMic = QStringLiteral("Cannot open the file: %1, it is an invalid mic type file");
        const QString version = QStringLiteral("Cannot open the file: %1, the file version does not matched this software");
        const QString openMic = QStringLiteral("Cannot open the mic settings: %1.");
        const QString openSpeaker = QStringLiteral("Cannot open the speaker settings: %1.");
        // A missing file or a folder cannot be picked in the file dialog; the readers' own
        // tests refuse them.
        QTest::newRow("speaker file to the mic editor") << true << "speaker.spk" << invalidMic;
        QTest::newRow("mic file to the speaker editor")
            << false << "mic.mic" << QStringLiteral("Cannot open the file: %1, it is an invalid speaker type file");
        QTest::newRow("version 1") << true << "version1.mic" << version;
        QTest::newRow("one group in edit mode 1") << true << "mode1.mic" << openMic;
        QTest::newRow("two groups") << false << "twogroups.spk" << openSpeaker;
        QTest::newRow("cut short") << true << "short.mic" << openMic;
    }

    void openRefusals()
    {
        QFETCH(bool, mic);
        QFETCH(QString, file);
        QFETCH(QString, message);
        // The refused files are rewritten for each row, so no row depends on an earlier one.
        makeRefusedFiles();
        QVERIFY(m_link->open());
        const std::unique_ptr<TypeEQEditDialog> editor = makeEditor(mic);
        editor->show();
        // bound refers into the model, and after the refusal its streamed bytes must equal those
        // taken before the open.
        EQSet &bound = mic ? model().micAEQ : model().speakerEQ;
        bound = typeWithGain(mic, 1.5);
        const QByteArray before = streamed(bound);
        BoxAnswerer answerer;
        // The answerer hands this path to the next file dialog, so no user has to pick it.
        answerer.setNextFile(path(file));
        // Calling the slot by name through invokeMethod works for whichever editor class
        // makeEditor returned.
        QMetaObject::invokeMethod(editor.get(), mic ? "onMicOpenButton" : "onSpeakerOpenButton");

        QCOMPARE(answerer.boxes().size(), 1);
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Open File Error"));
        QCOMPARE(answerer.boxes().first().text, message.arg(path(file)));
        QCOMPARE(streamed(bound), before);
        // The 200 ms wait lets a late device message show up before the checks that no command was
        // sent or queued.
        QTest::qWait(200);
        QVERIFY(sentCommands().isEmpty());
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void openWritesTheChannelsEQ()
    {
        const EQSet inFile = typeWithGain(true, -3.0);
        // Written with the model's own writer so the file is valid and the open should raise no
        // box.
        QCOMPARE(writeTypeFile(path("good.mic"), ModelFileKind::MicType, inFile), ModelFileResult::Ok);
        QVERIFY(m_link->open());
        MicEQEditDialog editor;
        editor.setMicChannel(2);
        editor.show();
        BoxAnswerer answerer;
        answerer.setNextFile(path("good.mic"));
        ShownDialogs shown;
        editor.onMicOpenButton();

        // Opening a file shows no ParamDialog, even though it writes to the device.
        QVERIFY(shown.names.filter(QStringLiteral("ParamDialog")).isEmpty());
        QCOMPARE(streamed(model().micBEQ), streamed(inFile));
        QCOMPARE(sim().messagesOf(SetLongStart).size(), 1);
        // Channel B's EQ goes out as one long write to block 0x11, and the simulator must then
        // hold what typeBlock builds for -3 dB.
        QCOMPARE(sim().messagesOf(SetLongStart).first().u16(3), quint16(0x11));
        QCOMPARE(sim().longParams().block(0x11), typeBlock(TypeTransfer::Kind::Microphone, -3.0));
        QVERIFY(answerer.boxes().isEmpty());
        // Opening a file leaves the type name label at DEF-FLAT.
        QCOMPARE(editor.m_pPresetNameLabel->text(), QStringLiteral("DEF-FLAT"));
        QVERIFY(sim().violations().isEmpty());
    }

    void saveAsHeader_data()
    {
        QTest::addColumn<bool>("mic");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // A saved file begins with an 8-byte header that differs by kind, followed by the EQ set
        // exactly as streamed() gives it.
        const QByteArray micHeader = QByteArray::fromHex("1357afcd00000000");
        const QByteArray speakerHeader = QByteArray::fromHex("1357afce00000000");
        QTest::newRow("mic") << true << micHeader << "saved.mic" << "saved.mic";
        QTest::newRow("speaker") << false << speakerHeader << "saved.spk" << "saved.spk";
        // A name typed without an extension is saved with .mic or .spk appended.
        QTest::newRow("mic typed without an extension") << true << micHeader << "plain" << "plain.mic";
        QTest::newRow("speaker typed without an extension") << false << speakerHeader << "plain" << "plain.spk";
    }

    void saveAsHeader()
    {
        QFETCH(bool, mic);
        QFETCH(QByteArray, header);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // No link is opened: saving only writes the file, and at the end no device message may be
        // queued.
        const std::unique_ptr<TypeEQEditDialog> editor = makeEditor(mic);
        EQSet &bound = mic ? model().micAEQ : model().speakerEQ;
        bound = typeWithGain(mic, 7.0);
        const QString file = path(written);
        BoxAnswerer answerer;
        answerer.setNextFile(path(typed));
        QMetaObject::invokeMethod(editor.get(), mic ? "onMicSaveButton" : "onSpeakerSaveButton");

        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes.left(8), header);
        QCOMPARE(bytes.mid(8), streamed(bound));
        QVERIFY(answerer.boxes().isEmpty());

        // A path inside a missing folder cannot be created, so the second save must raise one Save
        // File Error box and leave no file.
        const QString unwritable = path(QStringLiteral("no-such-folder/type.file"));
        answerer.setNextFile(unwritable);
        QMetaObject::invokeMethod(editor.get(), mic ? "onMicSaveButton" : "onSpeakerSaveButton");
        QCOMPARE(answerer.boxes().size(), 1);
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Save File Error"));
        QCOMPARE(answerer.boxes().first().text,
                 QStringLiteral("Cannot save the %1 settings to file: %2.")
                     .arg(mic ? QStringLiteral("mic") : QStringLiteral("speaker"), unwritable));
        QVERIFY(!QFile::exists(unwritable));
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void closeFlows_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("closes");
        // Cancel keeps the editor open; No closes without saving; Yes with a cancelled save dialog
        // still closes; a slot, a file or both save and then close; an unwritable file keeps the
        // editor open.
        QTest::newRow("Cancel") << "Cancel" << -1 << QString() << false;
        QTest::newRow("No") << "No" << -1 << QString() << true;
        QTest::newRow("Yes, save dialog cancelled") << "Yes" << -1 << QString() << true;
        QTest::newRow("Yes, slot") << "Yes" << 5 << QString() << true;
        QTest::newRow("Yes, slot and file") << "Yes" << 6 << "closing.mic" << true;
        QTest::newRow("Yes, unwritable file") << "Yes" << -1 << "no-such-folder/closing.mic" << false;
    }

    void closeFlows()
    {
        QFETCH(QString, answer);
        QFETCH(int, slot);
        QFETCH(QString, file);
        QFETCH(bool, closes);
        MicEQEditDialog editor;
        editor.setMicChannel(1);
        editor.show();
        // Set after show, so the close question has an edited EQ to save.
        model().micAEQ = typeWithGain(true, -9.0);
        // Snapshot of the whole mic list, compared after the close to show that rows without a
        // slot leave every preset unchanged.
        const QByteArray listBefore = streamedList();
        QSignalSpy closed(&editor, &MicEQEditDialog::micEQEditClosed);
        QSignalSpy changed(&editor, &MicEQEditDialog::micTypeChanged);
        BoxAnswerer answerer;
        // Only the exit question gets the row's answer; any other box, such as a Save File Error,
        // is accepted.
        answerer.setPolicy([answer](const BoxAnswerer::Box &box) {
            return box.title == QStringLiteral("Exit MIC Type Editor") ? BoxAnswerer::Answer(answer)
                                                                       : BoxAnswerer::Answer(BoxAnswerer::Accept);
        });
        // The save dialog appears only after Yes, so its handler is registered only then; the name
        // is CLOSED- plus slot+1, for example CLOSED-6 for slot 5.
        if (answer == QStringLiteral("Yes"))
            driveSaveDialog(answerer, slot, QStringLiteral("CLOSED-%1").arg(slot + 1),
                            file.isEmpty() ? QString() : path(file));

        // close() returns whether the close went ahead, which the row predicts.
        QCOMPARE(editor.close(), closes);

        QCOMPARE(editor.isVisible(), !closes);
        QCOMPARE(closed.size(), closes ? 1 : 0);
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("Exit MIC Type Editor"));
        QCOMPARE(answerer.boxes().first().text,
                 QStringLiteral("Warning: Do you want to save the current Mic built-in parameters before "
                                "closing this window now?"));
        // QMessageBox orders its buttons by platform layout, so the labels are sorted before they
        // are compared.
        QStringList buttons = answerer.boxes().first().buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("No"), QStringLiteral("Yes")}));
        // Zero pending handlers means every registered dialog handler was used.
        QCOMPARE(answerer.pendingDialogHandlers(), 0);
        if (slot >= 0) {
            QCOMPARE(micType(slot).name(), QStringLiteral("CLOSED-%1").arg(slot + 1));
            QCOMPARE(streamed(micType(slot).eq), streamed(model().micAEQ));
            // Saving to a slot also makes that slot channel A's selected type and emits
            // micTypeChanged once.
            QCOMPARE(model().micList.micAIndex, slot);
            QCOMPARE(changed.size(), 1);
        } else {
            QCOMPARE(streamedList(), listBefore);
            QCOMPARE(changed.size(), 0);
        }
        if (!file.isEmpty() && closes) {
            EQSet read = DeviceData::micTypeEQ();
            // The file written during the close must read back to the EQ that was being edited.
            QCOMPARE(readTypeFile(path(file), ModelFileKind::MicType, read), ModelFileResult::Ok);
            QCOMPARE(streamed(read), streamed(model().micAEQ));
        }
        if (!closes && !file.isEmpty())
            QCOMPARE(answerer.titles().last(), QStringLiteral("Save File Error"));
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    // A gain typed and not yet ended is part of what the close saves.
    void closeSavesTheTypedValue()
    {
        MicEQEditDialog editor;
        editor.setMicChannel(1);
        model().micAEQ = typeWithGain(true, -9.0);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QDoubleSpinBox *gain = gainBox(editor);
        QVERIFY(gain);
        gain->setFocus();
        // The keys leave 3.5 typed in the box but not yet committed.
        typeKeys(gain, QStringLiteral("3.5"));
        BoxAnswerer answerer;
        // Read while the question is open: its taking the focus must not be what commits.
        double gainAsked = 0.0;
        answerer.setPolicy([&gainAsked](const BoxAnswerer::Box &) {
            // Samples band 0's gain in the model while the question is showing; 3.5 here shows the
            // typed value was committed before the question opened.
            gainAsked = model().micAEQ.groups[0].filters[0].gain;
            return BoxAnswerer::Answer("Yes");
        });
        driveSaveDialog(answerer, 5, QStringLiteral("TYPED"), QString());

        QVERIFY(editor.close());

        QCOMPARE(gainAsked, 3.5);
        QCOMPARE(model().micAEQ.groups[0].filters[0].gain, 3.5);
        QCOMPARE(micType(5).eq.groups[0].filters[0].gain, 3.5);
    }

    void closeStoresBeforeWritingWhileConnected()
    {
        QVERIFY(m_link->open());
        MicEQEditDialog editor;
        editor.setMicChannel(2);
        editor.show();
        BoxAnswerer answerer;
        answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Answer("Yes"); });
        driveSaveDialog(answerer, 7, QStringLiteral("STAGE"), path(QStringLiteral("stage.mic")));
        ShownDialogs shown;
        QVERIFY(editor.close());

        // With a link open, the close shows the question, then the save dialog, then a ParamDialog
        // for the device exchange.
        QCOMPARE(shown.names, (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("MSSaveDialog"),
                                           QStringLiteral("ParamDialog")}));
        // Slot 7 goes out under two ids first, and the name STAGE, zero-padded to 13 bytes, comes
        // last; Store sends the name first instead.
        QCOMPARE(setParams(), (QVector<QByteArray>{setInt(0x10000102, 7), setInt(0x10000106, 7),
                                                   setName(0x10000208, QByteArray("STAGE\0\0\0\0\0\0\0\0", 13))}));
        QVERIFY(QFile::exists(path(QStringLiteral("stage.mic"))));
        QCOMPARE(model().micList.micBIndex, 7);
    }

    void escapeAsksTheQuestion()
    {
        SpeakerEQEditDialog editor;
        editor.show();
        QSignalSpy closed(&editor, &SpeakerEQEditDialog::speakerEQEditClosed);
        BoxAnswerer answerer;
        answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Answer("Cancel"); });
        // Escape leads to the same exit question as close(), and Cancel leaves the editor visible.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Exit Speaker Type Editor")});
        QVERIFY(editor.isVisible());
        answerer.setPolicy([](const BoxAnswerer::Box &) { return BoxAnswerer::Answer("No"); });
        // Answering No to the same question closes the editor and emits speakerEQEditClosed once.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(closed.size(), 1);
    }

    void secondActionDuringHiddenRun_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::newRow("recall") << true;
        QTest::newRow("open") << false;
    }

    void secondActionDuringHiddenRun()
    {
        QFETCH(bool, recall);
        QCOMPARE(writeTypeFile(path("run.mic"), ModelFileKind::MicType, typeWithGain(true, 1.0)), ModelFileResult::Ok);
        QVERIFY(m_link->open());
        // Slot 4 is marked readable so the recall row reaches the device read that the fault then
        // stalls.
        micType(4).readable = true;
        // The device never answers the first request, so the run lasts its five seconds.
        sim().longParams().setFault({SimLongFault::Drop, -1, 0});
        MicEQEditDialog editor;
        editor.setMicChannel(1);
        editor.show();
        QSignalSpy closed(&editor, &MicEQEditDialog::micEQEditClosed);
        BoxAnswerer answerer;
        if (recall) {
            answerer.onDialog<RecallDialog>([](RecallDialog *d) {
                d->selectPreset(4);
                d->onClickOK();
            });
        } else {
            answerer.setNextFile(path("run.mic"));
        }
        ShownDialogs shown;
        bool tried = false;
        bool buttonsDisabled = false;
        bool closeRefused = false;
        // From the event loop of the first action's transfer, everything else is tried.
        m_transfers->host.onAttach = [&](ParamDialog *) {
            // std::exchange returns the old value, so only the first attach runs the body even if
            // the host attaches again.
            if (std::exchange(tried, true))
                return;
            // Queued so the attempts run from the transfer's own event loop while
            // TypeTransfer::running() is true, not inside onAttach.
            QMetaObject::invokeMethod(&editor, [&] {
                // Recall and Open must be disabled during the run; every action slot is then
                // called directly, and the checks below expect none of them to show a dialog and
                // close() to be refused.
                buttonsDisabled = TypeTransfer::running() && !editor.m_pRecallButton->isEnabled()
                    && !editor.m_pOpenButton->isEnabled();
                editor.onMicRecallButton();
                editor.onMicStoreButton();
                editor.onMicOpenButton();
                editor.onMicSaveButton();
                closeRefused = !editor.close() && editor.isVisible();
            }, Qt::QueuedConnection);
        };
        if (recall)
            editor.onMicRecallButton();
        else
            editor.onMicOpenButton();
        // Cleared so the hook, which captures this test's locals by reference, cannot run after
        // they are gone.
        m_transfers->host.onAttach = nullptr;

        QVERIFY(tried);
        QVERIFY(buttonsDisabled);
        QVERIFY(closeRefused);
        QVERIFY(editor.m_pRecallButton->isEnabled());
        QCOMPARE(closed.size(), 0);
        // The first action's own dialog, then only the failure's warning.
        QCOMPARE(shown.names.size(), 2);
        QCOMPARE(shown.names.last(), QStringLiteral("QMessageBox"));
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Warning")});
        QCOMPARE(answerer.boxes().first().text,
                 recall ? QStringLiteral("Loading preset failed, we need to disconnect the TL450")
                        : QStringLiteral("Loading MIC Data failed, we need to disconnect the TL450"));
        // Only the first action reached the device: one long start of its own kind.
        QCOMPARE(sim().messagesOf(recall ? GetLongStart : SetLongStart).size(), 1);
        // The failed transfer leaves the model disconnected.
        QVERIFY(!model().isConnected());
    }

    // Sixteen characters typed as the name of a stored type, by Store or by the close question:
    // the device gets the first twelve and the model keeps the same twelve.
    void storedNameIsWhatTheDeviceGets_data()
    {
        QTest::addColumn<bool>("mic");
        QTest::addColumn<bool>("onClose");
        QTest::addColumn<int>("slot");
        QTest::newRow("microphone, Store") << true << false << 6;
        QTest::newRow("microphone, close question") << true << true << 5;
        QTest::newRow("speaker, Store") << false << false << 9;
        QTest::newRow("speaker, close question") << false << true << 8;
    }

    void storedNameIsWhatTheDeviceGets()
    {
        QFETCH(bool, mic);
        QFETCH(bool, onClose);
        QFETCH(int, slot);
        const QString typed = QStringLiteral("ABCDEFGHIJKLMNOP");
        const QString kept = QStringLiteral("ABCDEFGHIJKL");
        QVERIFY(m_link->open());
        std::unique_ptr<TypeEQEditDialog> editor = makeEditor(mic);
        editor->refreshTypeName();
        editor->show();
        BoxAnswerer answerer;
        // Only a box titled "Exit ..." is answered Yes; any other box is accepted.
        answerer.setPolicy([](const BoxAnswerer::Box &box) {
            return box.title.startsWith(QStringLiteral("Exit ")) ? BoxAnswerer::Answer("Yes")
                                                                 : BoxAnswerer::Answer(BoxAnswerer::Accept);
        });
        // Types as a user would, with focus, Ctrl+A to select all and then the sixteen keys, so
        // the edit handles real keystrokes rather than setText.
        const auto typeName = [&typed](QLineEdit *edit) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, typed);
        };
        if (onClose) {
            answerer.onDialog<MSSaveDialog>([&](MSSaveDialog *d) {
                // A click toggles the check box, so it is clicked only when unchecked.
                if (!d->m_pPresetCheckBox->isChecked())
                    QTest::mouseClick(d->m_pPresetCheckBox, Qt::LeftButton);
                d->selectPreset(slot);
                typeName(d->m_pPresetNameEdit);
                QTest::mouseClick(d->m_pSaveButton, Qt::LeftButton);
            });
            QVERIFY(editor->close());
        } else {
            answerer.onDialog<StoreDialog>([&](StoreDialog *d) {
                d->selectPreset(slot);
                typeName(d->m_pNameEdit);
                QTest::mouseClick(d->m_pOKButton, Qt::LeftButton);
            });
            QTest::mouseClick(editor->m_pStoreButton, Qt::LeftButton);
        }
        QCOMPARE(answerer.pendingDialogHandlers(), 0);

        const QByteArray field = kept.toLatin1() + QByteArray(1, '\0');
        // Name ids are a base plus the slot; mic slot 6, for example, gives 0x10000207.
        const QByteArray name = setName((mic ? 0x10000201u : 0x10000301u) + quint32(slot), field);
        const QByteArray save = setInt(mic ? 0x10000101 : 0x10000103, slot);
        const QByteArray load = setInt(mic ? 0x10000105 : 0x10000107, slot);
        QVERIFY(waitFor([] { return setParams().size() >= 3; }, 10000));
        // Store sends the name first and then the save and load ids; the close question sends save
        // and load first and the name last.
        QCOMPARE(setParams(), onClose ? (QVector<QByteArray>{save, load, name}) : (QVector<QByteArray>{name, save, load}));
        const MSPresetItem &stored = mic ? micType(slot) : speakerType(slot);
        QCOMPARE(stored.name(), kept);
        QCOMPARE(editor->m_pPresetNameLabel->text(), kept);
        QVERIFY(sim().violations().isEmpty());
    }

    // A device block with its pass filters at 0 Hz, which the boxes show as 20 Hz: a press on the
    // 0 dB line at 1 kHz adds a band there and the drag moves it; the pass filters stay.
    void pressBesidePassFiltersAtZeroHertzAddsABand_data()
    {
        QTest::addColumn<bool>("mic");
        QTest::newRow("microphone") << true;
        QTest::newRow("speaker") << false;
    }

    void pressBesidePassFiltersAtZeroHertzAddsABand()
    {
        QFETCH(bool, mic);
        EQSet device = mic ? DeviceData::micTypeEQ() : DeviceData::speakerTypeEQ();
        // Both pass filters are set to 0 Hz and passed through the device block format, so the
        // bound set holds them as a device would send them.
        device.groups[0].hpfFilter()->freq = 0.0;
        device.groups[0].lpfFilter()->freq = 0.0;
        // A zero-filled buffer of the exact block size for the chosen kind.
        QByteArray block(mic ? EQSet::MicBlockSize : EQSet::SpeakerBlockSize, '\0');
        auto *bytes = reinterpret_cast<quint8 *>(block.data());
        EQSet &bound = mic ? model().micAEQ : model().speakerEQ;
        QVERIFY(mic ? device.makeMicPresetBlock(bytes, block.size()) : device.makeSpeakerPresetBlock(bytes, block.size()));
        QVERIFY(mic ? bound.loadMicPresetBlock(bytes, block.size()) : bound.loadSpeakerPresetBlock(bytes, block.size()));
        // g refers into the bound set, so changes the curve widget makes are visible through it
        // after the drag.
        const EQGroup &g = bound.currentGroup();
        QCOMPARE(g.hpfFilter()->freq, 0.0);
        QCOMPARE(g.lpfFilter()->freq, 0.0);
        QVERIFY(m_link->open());
        std::unique_ptr<TypeEQEditDialog> editor = makeEditor(mic);
        editor->refreshTypeName();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        EQWidget *curve = editor->m_pEQWidget;
        // The press point comes from the widget's own mappings, at 1 kHz on the 0 dB line; the
        // drag moves 20 pixels up.
        const QPoint at(curve->freqToX(1000), curve->gainToY(0));
        const QPoint to = at + QPoint(0, -20);
        QTest::mousePress(curve, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(curve, to);
        QTest::mouseRelease(curve, Qt::LeftButton, Qt::NoModifier, to);

        QCOMPARE(g.selectedCurve, 0);
        QCOMPARE(g.currentPeq, 0);
        QCOMPARE(g.filters[0].type, qint32(EQFilterPeak));
        // Frequency and gain are compared as floats because the device messages carry floats.
        QCOMPARE(float(g.filters[0].freq), float(curve->xToFreq(at.x())));
        QCOMPARE(float(g.filters[0].gain), float(curve->yToGain(to.y())));
        QCOMPARE(g.hpfFilter()->freq, 0.0);
        QCOMPARE(g.lpfFilter()->freq, 0.0);
        // The new band's set-up, then one gain-and-frequency message for the drag; nothing moves
        // a pass filter.
        const quint32 band1 = mic ? 0x0A0E0000 : 0x090E0000;
        const float hz = float(curve->xToFreq(at.x()));
        const float db = float(curve->yToGain(to.y()));
        // All ids are offsets from band1: type, frequency, 2.68, zero and 1 for the new band, then
        // one message with the dragged gain and frequency together.
        const QVector<QByteArray> expected = {
            setInt(band1 + 1, EQFilterPeak), setFloats(band1 + 3, {hz}), setFloats(band1 + 4, {2.68f}),
            setFloats(band1 + 2, {0.0f}),    setInt(band1 + 8, 1),       setFloats(band1 + 7, {db, hz}),
        };
        QVERIFY(waitFor([&expected] { return setParams().size() >= expected.size(); }, 10000));
        // The extra 200 ms catches any message that would follow the expected six.
        QTest::qWait(200);
        QCOMPARE(setParams(), expected);
        QVERIFY(sim().violations().isEmpty());
    }

    void unboundEditorThenLanguageSwitch()
    {
        // As left by a first "Mic Type Setting..." answered with Cancel.
        MicEQEditDialog editor;
        BoxAnswerer answerer;
        ShownDialogs shown;
        // No setMicChannel call, so the editor is unbound, and every action must return without a
        // box, a dialog or a device message.
        editor.retranslate();
        editor.resize(900, 760);
        editor.onMicRecallButton();
        editor.onMicStoreButton();
        editor.onMicOpenButton();
        editor.onMicSaveButton();
        editor.refreshTypeName();
        QVERIFY(editor.close());
        editor.show();
        editor.retranslate();
        QVERIFY(editor.close());
        // Only the editor's own show is recorded; none of the actions opened a dialog.
        QCOMPARE(shown.names, QStringList{QStringLiteral("MicEQEditDialog")});
        QVERIFY(answerer.boxes().isEmpty());
        QVERIFY(takeQueuedMessages().isEmpty());
        QCOMPARE(editor.m_pPresetNameLabel->text(), QStringLiteral("Default Flat"));
    }

    // 3 and Return in the shown editor's gain box: the device gets that gain once and nothing
    // else (neither a second gain nor a bypass of the whole type EQ); a second value, typed
    // and ended by a focus change, closes the record.
    void typedGainAndReturn_data()
    {
        QTest::addColumn<bool>("mic");
        QTest::newRow("microphone") << true;
        QTest::newRow("speaker") << false;
    }

    void typedGainAndReturn()
    {
        QFETCH(bool, mic);
        QVERIFY(m_link->open());
        std::unique_ptr<TypeEQEditDialog> editor = makeEditor(mic);
        // edited refers into the model and is read after both commits.
        const EQSet &edited = mic ? model().micAEQ : model().speakerEQ;
        editor->refreshTypeName();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QDoubleSpinBox *gain = gainBox(*editor);
        QVERIFY(gain);

        typeKeys(gain, QStringLiteral("3"));
        commitTyped(gain, Commit::Return);
        // The first message must arrive before the second value is typed, so the two messages keep
        // their order.
        QVERIFY(waitFor([] { return !setParams().isEmpty(); }, 10000));
        typeKeys(gain, QStringLiteral("4"));
        commitTyped(gain, Commit::FocusOut);
        QVERIFY(waitFor([] { return setParams().size() >= 2; }, 10000));

        // Band 0's gain id for each kind; exactly two messages are expected, so there is no
        // repeated gain and no bypass message.
        const quint32 id = mic ? 0x0A0E0002 : 0x090E0002;
        QCOMPARE(setParams(), (QVector<QByteArray>{setFloats(id, {3.0f}), setFloats(id, {4.0f})}));
        QCOMPARE(edited.groups[0].filters[0].gain, 4.0);
        QVERIFY(!edited.groups[0].bypass);
        QVERIFY(editor->isVisible());
        QVERIFY(sim().violations().isEmpty());
    }

    void languageSwitchKeepsTheTypeName()
    {
        // Row 5 is selected before the editor exists; after retranslate, the label must still show
        // that row's name.
        model().micList.setCurrentIndex(5);
        MicEQEditDialog editor;
        editor.setMicChannel(1);
        editor.refreshTypeName();
        editor.retranslate();
        QCOMPARE(editor.m_pPresetNameLabel->text(), QStringLiteral("USER-2"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Mic Built-in EQ Editor"));
        QCOMPARE(editor.m_pTypeSettingTitle->text(), QStringLiteral("Mic Type Setting"));
    }

private:
    // Serialises the whole mic list so closeFlows can compare all presets at once.
    QByteArray streamedList() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        model().micList.write(out);
        return bytes;
    }

    // A QVERIFY failure in this void helper returns from the helper only, not from the calling
    // test.
    void writeRaw(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void makeRefusedFiles()
    {
        // Writes a valid file with the model's writer to a scratch path and reads its bytes back,
        // so the refused files are made from valid ones.
        const auto fileBytes = [this](ModelFileKind kind, const EQSet &eq) {
            const QString tmp = path(QStringLiteral("tmp"));
            writeTypeFile(tmp, kind, eq);
            QFile f(tmp);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        };
        writeRaw(QStringLiteral("speaker.spk"), fileBytes(ModelFileKind::SpeakerType, DeviceData::speakerTypeEQ()));
        const QByteArray mic = fileBytes(ModelFileKind::MicType, DeviceData::micTypeEQ());
        writeRaw(QStringLiteral("mic.mic"), mic);
        // Keeps the first four bytes and everything from byte 8 on, replacing only bytes 4 to 7.
        writeRaw(QStringLiteral("version1.mic"), mic.left(4) + QByteArray::fromHex("00000001") + mic.mid(8));
        EQSet mode1 = DeviceData::micTypeEQ();
        // Group 0 is copied into group 1 with editMode set to 1; the mic editor is expected to
        // refuse this with the mic-settings message.
        mode1.editMode = 1;
        mode1.groups[1] = mode1.groups[0];
        writeRaw(QStringLiteral("mode1.mic"), fileBytes(ModelFileKind::MicType, mode1));
        EQSet two = DeviceData::speakerTypeEQ();
        // A speaker set with groupCount 2 and a copied second group, which the speaker editor is
        // expected to refuse.
        two.groupCount = 2;
        two.groups[1] = two.groups[0];
        writeRaw(QStringLiteral("twogroups.spk"), fileBytes(ModelFileKind::SpeakerType, two));
        // Dropping the last 9 bytes leaves the reader short of data.
        writeRaw(QStringLiteral("short.mic"), mic.left(mic.size() - 9));
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before any widget is made; qExec then runs each private
    // slot with init and cleanup around it.
    TL450Application app(argc, argv);
    TestTypeEditors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_typeeditors.moc"
