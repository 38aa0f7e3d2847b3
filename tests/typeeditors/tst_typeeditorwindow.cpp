/*
 * Tests the mic and speaker type editors that the main window opens. Each test builds a fresh
 * MainWidget in English over default presets and sets a BoxAnswerer policy that answers the
 * channel question and the close question. Where an editor should appear, a hook records what it
 * and the page's type box showed, then closes it. The tests then check the order of box titles,
 * the preset index, the type box's enabled state and, for connected runs, the queued
 * channel-select messages. cleanup destroys the window and requires that no editor of either kind
 * is left among the top-level widgets.
 */
#include "BoxAnswerer.h"
#include "DeviceManagerThread.h"
#include "LRWidget.h"
#include "MainWidget.h"
#include "MicEQEditDialog.h"
#include "MicWidget.h"
#include "ParamIds.h"
#include "PresetItem.h"
#include "QueuedMessages.h"
#include "SimDevice.h"
#include "SpeakerEQEditDialog.h"
#include "TL450Application.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// Returns the first top-level widget of type Editor, or null. It searches the application's
// top-level list, which includes hidden widgets, so it also finds an editor that was built but
// never shown.
template<typename Editor>
Editor *editorWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<Editor *>(w))
            return editor;
    }
    return nullptr;
}

// Answers the window's questions: the channel question with channel, every close question
// with No, anything else with OK.
BoxAnswerer::Policy answers(const QString &channel)
{
    return [channel](const BoxAnswerer::Box &box) {
        if (box.title == QStringLiteral("Information"))
            return BoxAnswerer::Answer(channel);
        // The prefix matches both close questions the tests expect, "Exit MIC Type Editor" and
        // "Exit Speaker Type Editor".
        if (box.title.startsWith(QStringLiteral("Exit ")))
            return BoxAnswerer::Answer("No");
        return BoxAnswerer::Answer(BoxAnswerer::Accept);
    };
}

// What the editor and the page's type box showed while the editor ran.
struct WhileOpen
{
    bool seen = false;
    // Starts true, so an editor that never appeared can't pass as having disabled the box; tests
    // check seen first anyway.
    bool boxEnabled = true;
    QString name;
    QString title;
};

// Registers a hook for when an Editor dialog is shown. box and seen are captured by pointer and
// reference, so both must outlive the onEdit call. Closing the editor raises the close question,
// which shows up as the last answered title.
template<typename Editor>
void closeWhenShown(BoxAnswerer &answerer, QComboBox *box, WhileOpen &seen)
{
    answerer.onDialog<Editor>([box, &seen](Editor *editor) {
        seen.seen = true;
        seen.boxEnabled = box->isEnabled();
        seen.name = editor->m_pPresetNameLabel->text();
        seen.title = editor->windowTitle();
        editor->close();
    });
}

} // namespace

class TestTypeEditorWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWidget> m_window;

    MicWidget *micPage() const { return m_window->findChild<MicWidget *>(); }
    LRWidget *mainPage() const { return m_window->findChild<LRWidget *>(); }

private slots:
    void initTestCase() { SimDevice::instance().unplug(); }

    // deviceData is global and the tests change its indices and connected flag, so presets and the
    // offline state are reset before every test.
    void init()
    {
        initDefaultPresets(g_pApp->deviceData);
        g_pApp->deviceData.connected = false;
        m_window = std::make_unique<MainWidget>();
        // Each test builds a new window, so the global is pointed at it again each time.
        g_pMainWidget = m_window.get();
        // The boxes' texts are compared in English; the window starts in Chinese.
        m_window->onClickEnglishButton();
        m_window->show();
    }

    void cleanup()
    {
        // The window is destroyed first, so the two checks below require that the editors go with
        // it.
        m_window.reset();
        QVERIFY(!editorWindow<MicEQEditDialog>());
        QVERIFY(!editorWindow<SpeakerEQEditDialog>());
    }

    // Fails the run if the device thread does not report stopping within stop(5000).
    void cleanupTestCase() { QVERIFY(g_pDeviceThread->stop(5000)); }

    // Cancelling the channel question still builds the editor but leaves it hidden. Language
    // switches and a resize must not show it or raise any more boxes, and the type box stays
    // enabled.
    void cancelThenLanguageSwitch()
    {
        BoxAnswerer answerer;
        answerer.setPolicy(answers(QStringLiteral("Cancel")));
        m_window->onEditMic();
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Information")});
        QStringList buttons = answerer.boxes().first().buttons;
        // Sorted, so the check ignores the order of the buttons.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("MIC A"), QStringLiteral("MIC B")}));
        MicEQEditDialog *editor = editorWindow<MicEQEditDialog>();
        QVERIFY(editor);  // built whatever the answer, and not shown
        QVERIFY(editor->isHidden());
        m_window->onClickEnglishButton();
        m_window->onClickChineseButton();
        editor->resize(900, 760);
        QVERIFY(editor->isHidden());
        QCOMPARE(answerer.boxes().size(), 1);
        QVERIFY(micPage()->micTypeBox()->isEnabled());
    }

    void micChannelBOpens()
    {
        // With channel B chosen, index 5 appears as USER-2, the editor works on micBEQ and the
        // list's current index follows B.
        g_pApp->deviceData.micList.micBIndex = 5;
        BoxAnswerer answerer;
        answerer.setPolicy(answers(QStringLiteral("MIC B")));
        WhileOpen seen;
        closeWhenShown<MicEQEditDialog>(answerer, micPage()->micTypeBox(), seen);
        m_window->onEditMic();

        QVERIFY(seen.seen);
        QVERIFY(!seen.boxEnabled);
        QCOMPARE(seen.name, QStringLiteral("USER-2"));
        QCOMPARE(seen.title, QStringLiteral("Mic Built-in EQ Editor"));
        QCOMPARE(editorWindow<MicEQEditDialog>()->m_pEQSet, &g_pApp->deviceData.micBEQ);
        QCOMPARE(g_pApp->deviceData.micList.currentIndex(), 5);
        QCOMPARE(answerer.titles(), (QStringList{QStringLiteral("Information"), QStringLiteral("Exit MIC Type Editor")}));
        // Closed: the page's box follows the link rule again (edit mode 0 here).
        QVERIFY(micPage()->micTypeBox()->isEnabled());
        QVERIFY(editorWindow<MicEQEditDialog>()->isHidden());
    }

    void unreadableMicTypeIsNotEdited()
    {
        // Index 1 is a type that can't be edited: a warning replaces the editor, yet the current
        // index still moves to 1 and the box stays enabled.
        g_pApp->deviceData.micList.micAIndex = 1;
        BoxAnswerer answerer;
        answerer.setPolicy(answers(QStringLiteral("MIC A")));
        WhileOpen seen;
        closeWhenShown<MicEQEditDialog>(answerer, micPage()->micTypeBox(), seen);
        m_window->onEditMic();

        QVERIFY(!seen.seen);
        QCOMPARE(answerer.titles(), (QStringList{QStringLiteral("Information"), QStringLiteral("warning")}));
        QCOMPARE(answerer.boxes().last().text, QStringLiteral("Mic type: Mervik-1 can not be edited!"));
        QCOMPARE(g_pApp->deviceData.micList.currentIndex(), 1);
        QVERIFY(micPage()->micTypeBox()->isEnabled());
    }

    // While connected the chosen channel is queued before the readable check, whether the
    // editor then opens or not; offline nothing is queued.
    void micChannelQueuedWhileConnected_data()
    {
        // Per row, the value queued for the channel is 1 for MIC A and 2 for MIC B. Row two shows
        // the channel is queued even when the type then proves unreadable.
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QVector<qint32>>("queued");
        QTest::newRow("MIC A connected") << "MIC A" << 4 << true << true << QVector<qint32>{1};
        QTest::newRow("MIC B unreadable connected") << "MIC B" << 1 << true << false << QVector<qint32>{2};
        QTest::newRow("MIC B offline") << "MIC B" << 5 << false << true << QVector<qint32>{};
    }

    void micChannelQueuedWhileConnected()
    {
        QFETCH(QString, channel);
        QFETCH(int, type);
        QFETCH(bool, connected);
        QFETCH(bool, opened);
        QFETCH(QVector<qint32>, queued);
        MicPresetList &list = g_pApp->deviceData.micList;
        (channel == QStringLiteral("MIC A") ? list.micAIndex : list.micBIndex) = type;
        g_pApp->deviceData.connected = connected;
        // Drains anything queued earlier, so only messages from this onEditMic call are counted.
        takeQueuedMessages();
        BoxAnswerer answerer;
        answerer.setPolicy(answers(channel));
        WhileOpen seen;
        QVector<QByteArray> sentBeforeOpen;
        answerer.onDialog<MicEQEditDialog>([&seen, &sentBeforeOpen](MicEQEditDialog *editor) {
            seen.seen = true;
            // Taken inside the hook, this holds exactly what was queued before the editor showed.
            sentBeforeOpen = takeQueuedMessages();
            editor->close();
        });
        m_window->onEditMic();
        // If no editor opened, the hook never ran, so the messages are taken after the call
        // instead.
        const QVector<QByteArray> sent = opened ? sentBeforeOpen : takeQueuedMessages();
        // Nothing more may be queued after that point, for instance by closing the editor.
        QVERIFY(takeQueuedMessages().isEmpty());
        g_pApp->deviceData.connected = false;

        QCOMPARE(seen.seen, opened);
        QCOMPARE(list.currentIndex(), type);
        QCOMPARE(sent.size(), queued.size());
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(sent[i], setParamInt(quint8(sent[i].at(1)), PARAM_ID_MIC_CHANNEL_SELECT, queued[i]));
        QCOMPARE(answerer.titles().last(), opened ? QStringLiteral("Exit MIC Type Editor") : QStringLiteral("warning"));
    }

    void speakerEditorOpens()
    {
        // Index 4 is editable and appears as USER-1. Index 2 (TB580) later yields a warning, while
        // the editor built for the first opening stays hidden.
        g_pApp->deviceData.speakerList.setCurrentIndex(4);
        BoxAnswerer answerer;
        // No channel is asked for the speaker, as the single "Exit" title below confirms, so an
        // empty channel is passed.
        answerer.setPolicy(answers(QString()));
        WhileOpen seen;
        closeWhenShown<SpeakerEQEditDialog>(answerer, mainPage()->speakerTypeBox(), seen);
        m_window->onEditSpeaker();

        QVERIFY(seen.seen);
        QVERIFY(!seen.boxEnabled);
        QCOMPARE(seen.name, QStringLiteral("USER-1"));
        QCOMPARE(seen.title, QStringLiteral("Speaker Built-in EQ Editor"));
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Exit Speaker Type Editor")});
        QVERIFY(mainPage()->speakerTypeBox()->isEnabled());

        g_pApp->deviceData.speakerList.setCurrentIndex(2);
        m_window->onEditSpeaker();
        QCOMPARE(answerer.boxes().last().title, QStringLiteral("warning"));
        QCOMPARE(answerer.boxes().last().text, QStringLiteral("Speaker type: TB580 can not be edited!"));
        QVERIFY(editorWindow<SpeakerEQEditDialog>()->isHidden());
    }

    void titleFollowsTheLanguage_data()
    {
        QTest::addColumn<bool>("speaker");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("mic") << false << QStringLiteral("麦克风内置均衡编辑器")
                             << QStringLiteral("Mic Built-in EQ Editor");
        QTest::newRow("speaker") << true << QStringLiteral("音箱内置均衡编辑器")
                                 << QStringLiteral("Speaker Built-in EQ Editor");
    }

    // Opened in Chinese, then the language switched: the next opening shows the new title.
    void titleFollowsTheLanguage()
    {
        QFETCH(bool, speaker);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // Both indices are set to editable types, so either row opens its editor.
        g_pApp->deviceData.micList.micAIndex = 5;
        g_pApp->deviceData.speakerList.setCurrentIndex(4);
        m_window->onClickChineseButton();
        QStringList titles;
        for (int i = 0; i < 2; ++i) {
            BoxAnswerer answerer;
            // Button texts change with the language, so MIC A is looked up through tr at answer
            // time and every other question is rejected by its role.
            answerer.setPolicy([](const BoxAnswerer::Box &box) {
                // MIC A in the language shown; the close question's No by its role.
                const QString micA = MainWidget::tr("MIC A");
                return box.buttons.contains(micA) ? BoxAnswerer::Answer(micA)
                                                  : BoxAnswerer::Answer(BoxAnswerer::Reject);
            });
            WhileOpen seen;
            if (speaker) {
                closeWhenShown<SpeakerEQEditDialog>(answerer, mainPage()->speakerTypeBox(), seen);
                m_window->onEditSpeaker();
            } else {
                closeWhenShown<MicEQEditDialog>(answerer, micPage()->micTypeBox(), seen);
                m_window->onEditMic();
            }
            QVERIFY(seen.seen);
            titles << seen.title;
            // Switching after the first opening makes the second pass run in English, giving the
            // Chinese title first and then the English one.
            m_window->onClickEnglishButton();
        }
        QCOMPARE(titles, (QStringList{chinese, english}));
    }
};

int main(int argc, char **argv)
{
    // The application object is created before the test object and lives through the whole qExec
    // run.
    TL450Application app(argc, argv);
    TestTypeEditorWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_typeeditorwindow.moc"
