/*
 * Builds and runs the main window: the preset curve, the tabbed effect and output pages, the
 * menus, the language buttons, and the preset, recall, store and connection controls above them.
 * Two static tables drive the repetitive parts. s_pages says which pages exist and how each is
 * made and retranslated, s_actions makes every menu action and gives its text, and retranslateUi
 * walks both again so a language switch reaches everything built from them. The constructor
 * publishes the curve and tab widget through g_pApp, hooks up and starts the device thread, and
 * ends by clicking the Chinese button, which loads that catalogue and runs the first
 * retranslation. Menu entries are enabled and shown anew whenever a menu opens, from the
 * connection and login role.
 */
#include "MainWidget.h"

#include "BackgroundFrame.h"
#include "BoxButtons.h"
#include "CenterWidget.h"
#include "DeviceManagerThread.h"
#include "EchoWidget.h"
#include "EQFilterWidget.h"
#include "LRWidget.h"
#include "MarkButton.h"
#include "MarkLabel.h"
#include "MicEQEditDialog.h"
#include "MicWidget.h"
#include "MusicWidget.h"
#include "ParamDialog.h"
#include "ParamUpdateSlots.h"
#include "PresetEQWidget.h"
#include "ReverbWidget.h"
#include "ScreenPictureLabel.h"
#include "SeparatorLine.h"
#include "SpeakerEQEditDialog.h"
#include "SubWidget.h"
#include "SurWidget.h"
#include "TL450Application.h"
#include "TL450Ini.h"
#include "TL450MenuBar.h"
#include "TL450TabWidget.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <utility>

namespace {

const char kVersion[] = "1.1.3.0";
const QSize kAboutIconSize(64, 64);
// Translation catalogues kept in the application's resources.
const char kEnglishCatalogue[] = ":tl450_en.qm";
const char kChineseCatalogue[] = ":tl450_zh.qm";

} // namespace

// One action of the menus: where it is kept and its text; the two maintenance actions keep
// the text they were built with.
struct MainWidget::ActionRow
{
    // Pointer to the MainWidget member that holds the action, filled by createActions.
    QAction *MainWidget::*member;
    const char *text;
    // False for the two maintenance actions, which retranslateUi leaves alone.
    bool retranslated;
};

const MainWidget::ActionRow MainWidget::s_actions[] = {
    {&MainWidget::m_pOpenDeviceFileAction, QT_TRANSLATE_NOOP("MainWidget", "Device File..."), true},
    {&MainWidget::m_pOpenPresetFileAction, QT_TRANSLATE_NOOP("MainWidget", "Preset File..."), true},
    {&MainWidget::m_pSaveDeviceFileAction, QT_TRANSLATE_NOOP("MainWidget", "Device File..."), true},
    {&MainWidget::m_pSavePresetFileAction, QT_TRANSLATE_NOOP("MainWidget", "Preset File..."), true},
    {&MainWidget::m_pExitAction, QT_TRANSLATE_NOOP("MainWidget", "Exit"), true},
    {&MainWidget::m_pDeviceSettingAction, QT_TRANSLATE_NOOP("MainWidget", "Device Setting..."), true},
    {&MainWidget::m_pExportSettingAction, QT_TRANSLATE_NOOP("MainWidget", "Export Current Setting"), true},
    {&MainWidget::m_pSystemDiagramAction, QT_TRANSLATE_NOOP("MainWidget", "Show System Diagram"), true},
    {&MainWidget::m_pStoreConfigurationAction,
     QT_TRANSLATE_NOOP("MainWidget", "Preset Store Configuration..."), true},
    {&MainWidget::m_pERConfigureAction, QT_TRANSLATE_NOOP("MainWidget", "Ext Remote Configuration..."), true},
    {&MainWidget::m_pSetInstallerPwdAction, QT_TRANSLATE_NOOP("MainWidget", "Set Installer Password..."), true},
    {&MainWidget::m_pRestoreFactoryAction, QT_TRANSLATE_NOOP("MainWidget", "Restore Factory Setting"), true},
    {&MainWidget::m_pSaveAFSAction, QT_TRANSLATE_NOOP("MainWidget", "Save AFE"), true},
    {&MainWidget::m_pClearAFSAction, QT_TRANSLATE_NOOP("MainWidget", "Clear AFE"), true},
    {&MainWidget::m_pMicSpeakerSettingAction, QT_TRANSLATE_NOOP("MainWidget", "Mic/Speaker setting"), false},
    {&MainWidget::m_pEditMicAction, QT_TRANSLATE_NOOP("MainWidget", "Mic Type Setting..."), true},
    {&MainWidget::m_pEditSpeakerAction, QT_TRANSLATE_NOOP("MainWidget", "Speaker Type Setting..."), true},
    {&MainWidget::m_pGetDSPLogAction, QT_TRANSLATE_NOOP("MainWidget", "Get DSP Log..."), false},
};

// One tab: its text and, once the page exists, how it is built and retranslated.
struct MainWidget::PageRow
{
    const char *tabText;
    // A null create leaves the row out. Both the constructor and retranslateUi skip such rows, so
    // tab indices count only rows that have one.
    EQFilterWidget *(*create)(MainWidget *window, QWidget *parent);
    void (*retranslate)(EQFilterWidget *page);
};

template <class Page, Page *MainWidget::*member>
EQFilterWidget *MainWidget::createPage(MainWidget *window, QWidget *parent)
{
    // The page is also stored in its typed member, so the rest of the window reaches it without a
    // cast.
    window->*member = new Page(parent);
    return window->*member;
}

template <class Page>
void MainWidget::retranslatePage(EQFilterWidget *page)
{
    // The cast holds because retranslateUi pairs each page with the row that created it.
    static_cast<Page *>(page)->retranslate();
}

// Tab order is TabType order.
const MainWidget::PageRow MainWidget::s_pages[] = {
    {QT_TRANSLATE_NOOP("MainWidget", "Music"), &createPage<MusicWidget, &MainWidget::m_pMusicWidget>,
     &retranslatePage<MusicWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Mic"), &createPage<MicWidget, &MainWidget::m_pMicWidget>,
     &retranslatePage<MicWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Echo"), &createPage<EchoWidget, &MainWidget::m_pEchoWidget>,
     &retranslatePage<EchoWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Reverb"), &createPage<ReverbWidget, &MainWidget::m_pReverbWidget>,
     &retranslatePage<ReverbWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Main"), &createPage<LRWidget, &MainWidget::m_pLRWidget>,
     &retranslatePage<LRWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Center"), &createPage<CenterWidget, &MainWidget::m_pCenterWidget>,
     &retranslatePage<CenterWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Sub"), &createPage<SubWidget, &MainWidget::m_pSubWidget>,
     &retranslatePage<SubWidget>},
    {QT_TRANSLATE_NOOP("MainWidget", "Surr"), &createPage<SurWidget, &MainWidget::m_pSurWidget>,
     &retranslatePage<SurWidget>},
};

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pTopFrame = new QFrame(this);
    m_pTopFrame->setObjectName(QStringLiteral("m_pTopFrame"));
    m_pBackgroundFrame = new BackgroundFrame(this);

    // The curve exists before the first tab is added: making a page current redraws it.
    m_pPresetEQWidget = new PresetEQWidget(this);
    // Published for code that reaches the curve and the current volume through globals.
    g_pApp->presetEQWidget = m_pPresetEQWidget;
    g_pCurrentVolume = &g_pApp->deviceData.volume;

    m_pTabWidget = new TL450TabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("m_pTabWidget"));
    g_pApp->tabWidget = m_pTabWidget;
    // Built where the tab widget keeps its pages: moving a page there later would style
    // all of its widgets a second time.
    QList<const PageRow *> tabs;
    for (const PageRow &row : s_pages) {
        if (!row.create)
            continue;
        // Every page is built before any is added, and tabs keeps each page's row so its tab text
        // matches.
        m_pages << row.create(this, m_pTabWidget->pageParent());
        tabs << &row;
    }
    for (int i = 0; i < m_pages.size(); ++i)
        m_pTabWidget->addTab(m_pages[i], tr(tabs[i]->tabText));
    m_pTabWidget->setCurrentIndex(0);

    // Actions first, because createMenus adds them to the menus.
    createActions();
    createMenus();

    // Separators between the menu titles; placeMenuLines positions them.
    for (QFrame **line : {&m_pLine1, &m_pLine2, &m_pLine3, &m_pLine4})
        *line = new SeparatorLine(Qt::Vertical, this);
    m_pLine1->setObjectName(QStringLiteral("m_pLine1"));
    m_pLine2->setObjectName(QStringLiteral("m_pLine2"));
    m_pLine3->setObjectName(QStringLiteral("m_pLine3"));
    m_pLine4->setObjectName(QStringLiteral("m_pLine4"));

    m_pEnglishButton = new QPushButton(this);
    m_pEnglishButton->setObjectName(QStringLiteral("m_pEnglishButton"));
    m_pEnglishButton->setCheckable(true);
    m_pChineseButton = new QPushButton(this);
    m_pChineseButton->setObjectName(QStringLiteral("m_pChineseButton"));
    m_pChineseButton->setCheckable(true);
    // Chinese starts checked to match the language the final click loads.
    m_pChineseButton->setChecked(true);
    m_pLanguageGroup = new QButtonGroup(this);
    m_pLanguageGroup->setExclusive(true);
    m_pLanguageGroup->addButton(m_pEnglishButton);
    m_pLanguageGroup->addButton(m_pChineseButton);

    m_pPresetLabel = new QLabel(tr("User Preset"), this);
    m_pPresetLabel->setObjectName(QStringLiteral("WidgetLabel"));
    m_pPresetNameLabel = new QLabel(this);
    m_pPresetNameLabel->setObjectName(QStringLiteral("m_pPresetNameLabel"));
    m_pPresetNameLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pPresetNameLabel->setTextFormat(Qt::PlainText);
    // The label stays empty while the preset list has no current item.
    if (const PresetItem *current = g_pApp->deviceData.presetList.currentItem())
        m_pPresetNameLabel->setText(current->name());

    m_pRecallButton = new QPushButton(tr("Recall"), this);
    m_pRecallButton->setObjectName(QStringLiteral("TL450BigButton"));
    m_pStoreButton = new QPushButton(tr("Store"), this);
    m_pStoreButton->setObjectName(QStringLiteral("TL450BigButton"));
    m_pConnectButton = new MarkButton(tr("Offline"), this);
    m_pConnectButton->setObjectName(QStringLiteral("connectButton"));
    m_pConnectButton->setMarkFlag(false);
    m_pMarkLabel = new MarkLabel(this);
    m_pMarkLabel->setObjectName(QStringLiteral("m_pMarkLabel"));

    connect(m_pRecallButton, &QPushButton::clicked, this, &MainWidget::onClickRecallButton);
    connect(m_pStoreButton, &QPushButton::clicked, this, &MainWidget::onClickStoreButton);
    connect(m_pEnglishButton, &QPushButton::clicked, this, &MainWidget::onClickEnglishButton);
    connect(m_pChineseButton, &QPushButton::clicked, this, &MainWidget::onClickChineseButton);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &MainWidget::onTimerOut);
    // onTimerOut runs once a second.
    m_pTimer->start(1000);

    setWindowTitle(tr("TL450 - Zeltrano Entertainment"));
    setFixedSize(TL450Application::mainWindowSize);

    ParamDialog::setQuitSource(this);
    g_pDeviceThread = DeviceManagerThread::instance();
    // hookUpDevice runs before start, so its connections exist before the thread runs.
    hookUpDevice();
    g_pDeviceThread->start(QThread::InheritPriority);

    // Runs onClickChineseButton through the button's signal. It installs the Chinese catalogue and
    // calls retranslateUi, which touches every widget and menu, so this has to stay the last step.
    emit m_pChineseButton->clicked(false);
}

MainWidget::~MainWidget()
{
    delete m_pMicEQEditDialog;
    delete m_pSpeakerEQEditDialog;
    // Globals are cleared only while they still name this window.
    if (TypeTransfer::host() == this)
        TypeTransfer::setHost(nullptr);
    if (g_pApp) {
        g_pApp->tabWidget = nullptr;
        g_pApp->presetEQWidget = nullptr;
        g_pApp->currentEQWidget = nullptr;
    }
    if (g_pMainWidget == this)
        g_pMainWidget = nullptr;
}

void MainWidget::createActions()
{
    for (const ActionRow &row : s_actions)
        this->*row.member = new QAction(tr(row.text), this);
    // Exit closes the window through QWidget::close.
    connect(m_pExitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_pSystemDiagramAction, &QAction::triggered, this, &MainWidget::onShowSystemDiagram);
    const std::pair<QAction *, void (MainWidget::*)()> commands[] = {
        {m_pDeviceSettingAction, &MainWidget::onDeviceSetting},
        {m_pStoreConfigurationAction, &MainWidget::onStoreConfiguration},
        {m_pERConfigureAction, &MainWidget::onERConfigure},
        {m_pSetInstallerPwdAction, &MainWidget::onSetInstallerPwd},
        {m_pSaveAFSAction, &MainWidget::onSaveAFS},
        {m_pClearAFSAction, &MainWidget::onClearAFS},
        {m_pMicSpeakerSettingAction, &MainWidget::onMicSpeakerSetting},
        {m_pGetDSPLogAction, &MainWidget::onGetDSPLog},
        {m_pEditMicAction, &MainWidget::onEditMic},
        {m_pEditSpeakerAction, &MainWidget::onEditSpeaker},
    };
    for (const auto &[action, slot] : commands)
        connect(action, &QAction::triggered, this, slot);
    // The open and save file actions are connected there.
    connectFileActions();
}

void MainWidget::createMenus()
{
    m_pMenuBar = new TL450MenuBar(this);
    m_pMenuBar->setObjectName(QStringLiteral("m_pMenuBar"));
    // The fixed layout needs the bar inside the window, never in a desktop's global menu.
    m_pMenuBar->setNativeMenuBar(false);

    m_pFileMenu = m_pMenuBar->addMenu(tr("File"));
    m_pOpenMenu = m_pFileMenu->addMenu(tr("Open"));
    m_pOpenMenu->addAction(m_pOpenDeviceFileAction);
    m_pOpenMenu->addAction(m_pOpenPresetFileAction);
    m_pSaveMenu = m_pFileMenu->addMenu(tr("Save"));
    m_pSaveMenu->addAction(m_pSaveDeviceFileAction);
    m_pSaveMenu->addAction(m_pSavePresetFileAction);
    m_pFileMenu->addAction(m_pExitAction);

    m_pDeviceMenu = m_pMenuBar->addMenu(tr("Device"));
    m_pDeviceMenu->addAction(m_pDeviceSettingAction);
    m_pDeviceMenu->addAction(m_pStoreConfigurationAction);
    m_pDeviceMenu->addAction(m_pERConfigureAction);
    m_pDeviceMenu->addAction(m_pSetInstallerPwdAction);
    m_pAFEMenu = m_pDeviceMenu->addMenu(tr("AFE"));
    m_pAFEMenu->addAction(m_pSaveAFSAction);
    m_pAFEMenu->addAction(m_pClearAFSAction);
    m_pDeviceMenu->addAction(m_pMicSpeakerSettingAction);
    // The two maintenance actions start hidden; the Ctrl+K, Ctrl+M shortcut toggles them.
    m_pMicSpeakerSettingAction->setVisible(false);
    m_pDeviceMenu->addAction(m_pRestoreFactoryAction);
    m_pDeviceMenu->addAction(m_pGetDSPLogAction);
    m_pGetDSPLogAction->setVisible(false);

    m_pToolMenu = m_pMenuBar->addMenu(tr("Tool"));
    m_pToolMenu->addAction(m_pEditMicAction);
    m_pToolMenu->addAction(m_pEditSpeakerAction);
    m_pToolMenu->addAction(m_pExportSettingAction);
    m_pToolMenu->addAction(m_pSystemDiagramAction);

    m_pAboutAction = new QAction(tr("About"), m_pMenuBar);
    m_pMenuBar->addAction(m_pAboutAction);
    connect(m_pAboutAction, &QAction::triggered, this, &MainWidget::about);

    // refreshAction runs just before one of these three menus opens, so each shows the states for
    // the current connection and role.
    for (QMenu *menu : {m_pFileMenu, m_pDeviceMenu, m_pToolMenu})
        connect(menu, &QMenu::aboutToShow, this, &MainWidget::refreshAction);

    // A two-step sequence, Ctrl+K then Ctrl+M, active in any window of the application.
    m_pMenuShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_K, Qt::CTRL + Qt::Key_M), this);
    m_pMenuShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_pMenuShortcut, &QShortcut::activated, this, &MainWidget::onMenuShortcutActivated);
}

void MainWidget::retranslateUi()
{
    m_pStoreButton->setText(tr("Store"));
    m_pRecallButton->setText(tr("Recall"));
    m_pPresetLabel->setText(tr("User Preset"));
    int tab = 0;
    for (const PageRow &row : s_pages) {
        // Counted as in the constructor: only rows with a page advance tab.
        if (row.create)
            m_pTabWidget->setTabText(tab++, tr(row.tabText));
    }
    m_pConnectButton->setText(g_pApp->deviceData.isConnected() ? tr("Connected") : tr("Offline"));
    m_pFileMenu->setTitle(tr("File"));
    m_pOpenMenu->setTitle(tr("Open"));
    m_pSaveMenu->setTitle(tr("Save"));
    m_pDeviceMenu->setTitle(tr("Device"));
    m_pToolMenu->setTitle(tr("Tool"));
    m_pAboutAction->setText(tr("About"));
    for (const ActionRow &row : s_actions) {
        if (row.retranslated)
            (this->*row.member)->setText(tr(row.text));
    }
    m_pAFEMenu->setTitle(tr("AFE"));
    // Titles change width with the language, so the separators are placed again.
    placeMenuLines();

    tab = 0;
    for (const PageRow &row : s_pages) {
        if (row.create)
            row.retranslate(m_pages[tab++]);
    }
    m_pPresetEQWidget->retranslate();
    if (m_pMicEQEditDialog)
        m_pMicEQEditDialog->retranslate();
    if (m_pSpeakerEQEditDialog)
        m_pSpeakerEQEditDialog->retranslate();
}

void MainWidget::switchLanguage(QTranslator *&slot, const char *catalogue)
{
    // Only this language's previous translator is removed, so the other language's may stay
    // installed; Qt searches translators from the newest back, so the one installed here is found
    // first.
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    slot = new QTranslator(this);
    // If the catalogue fails to load, the translator stays uninstalled and texts come from the
    // code or from another installed catalogue.
    if (slot->load(QString::fromLatin1(catalogue)))
        QCoreApplication::installTranslator(slot);
    retranslateUi();
}

void MainWidget::onClickEnglishButton()
{
    g_pApp->useQtChinese(false);
    switchLanguage(m_pEnglishTranslator, kEnglishCatalogue);
}

void MainWidget::onClickChineseButton()
{
    g_pApp->useQtChinese(true);
    switchLanguage(m_pChineseTranslator, kChineseCatalogue);
}

void MainWidget::refreshAction()
{
    m_pEditMicAction->setVisible(true);
    m_pEditSpeakerAction->setVisible(true);
    const bool connected = g_pApp->deviceData.isConnected();
    // installer means connected with loginRole 2; any other connected role counts as dj.
    const bool installer = connected && g_pApp->loginRole == 2;
    const bool dj = connected && !installer;
    auto shown = [](const QDialog *editor) { return editor && !editor->isHidden(); };
    const bool editorShown = shown(m_pMicEQEditDialog) || shown(m_pSpeakerEQEditDialog);

    // Offline, Open Device File is enabled only while neither EQ editor is shown. As installer
    // everything is enabled; as dj the store configuration, remote, installer password, factory
    // and AFE actions are disabled. The mic and speaker editors and the system diagram end up
    // visible only to installer.
    m_pOpenDeviceFileAction->setEnabled(installer || (!connected && !editorShown));
    for (QAction *action : {m_pOpenPresetFileAction, m_pSaveDeviceFileAction, m_pSavePresetFileAction,
                            m_pDeviceSettingAction, m_pExportSettingAction})
        action->setEnabled(true);
    for (QAction *action : {m_pStoreConfigurationAction, m_pERConfigureAction, m_pSetInstallerPwdAction,
                            m_pRestoreFactoryAction, m_pSaveAFSAction, m_pClearAFSAction})
        action->setEnabled(!dj);
    m_pSystemDiagramAction->setVisible(installer);
    for (QAction *action : {m_pEditMicAction, m_pEditSpeakerAction}) {
        action->setEnabled(!dj);
        action->setVisible(installer);
    }
}

void MainWidget::onMenuShortcutActivated()
{
    // Each activation flips both, so a second Ctrl+K, Ctrl+M hides them again.
    m_pGetDSPLogAction->setVisible(!m_pGetDSPLogAction->isVisible());
    m_pMicSpeakerSettingAction->setVisible(!m_pMicSpeakerSettingAction->isVisible());
}

void MainWidget::loadOptionFlags()
{
    TL450Application &app = *g_pApp;
    // Each key is loaded into its atomic flag; About calls this, so the flags are reloaded every
    // time that box opens.
    const std::pair<const char *, std::atomic<bool> *> flags[] = {
        {"common/CheckSendPacketCheckSum", &app.checkSendPacketCheckSum},
        {"common/CheckSendPacketLength", &app.checkSendPacketLength},
        {"common/LogSentPacket", &app.logSentPacket},
        {"common/LogRecvedPacket", &app.logRecvedPacket},
        {"common/LogSentMsg", &app.logSentMsg},
        {"common/LogRecvedMsg", &app.logRecvedMsg},
        {"common/LogRecvedDebugMsg", &app.logRecvedDebugMsg},
        {"common/ShakeHandEnable", &app.shakeHandEnable},
        {"common/SaveToLockPreset", &app.saveToLockPreset},
    };
    const TL450Ini ini;
    for (const auto &[key, flag] : flags)
        ini.loadFlag(QString::fromLatin1(key), *flag);
}

void MainWidget::about()
{
    loadOptionFlags();
    // The build time comes from this file's __DATE__ and __TIME__ at compilation.
    const QString text = tr("<h2>TL450 Version %1</h2>"
                            "<p>This is the GUI application that used to set the parameters for the "
                            "device of TL450.</p>")
                             .arg(QString::fromLatin1(kVersion))
        + tr("Build Time: %1 %2").arg(QStringLiteral(__DATE__), QStringLiteral(__TIME__));
    // Qt's About box as QMessageBox::about builds it, with the program's icon and our OK.
    QMessageBox box(QMessageBox::NoIcon, tr("About TL450"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    // The box opens over this window, on its screen.
    box.setIconPixmap(windowIcon().pixmap(windowHandle(), kAboutIconSize));
    BoxButtons::translate(box);
    box.exec();
}

void MainWidget::onShowSystemDiagram()
{
    // A message box caps its width below the picture's; this box takes the picture's size.
    QDialog box;
    box.setWindowTitle(QStringLiteral("TL450 System Diagram"));
    auto *picture = new ScreenPictureLabel(&box);
    picture->setObjectName(QStringLiteral("systemDiagram"));
    picture->setPicture(ScreenPicture(QStringLiteral(":SystemDiagram.png")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    BoxButtons::translate(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto *layout = new QVBoxLayout(&box);
    // SetFixedSize gives the dialog the size of the picture and buttons and keeps it from being
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture);
    layout->addWidget(buttons);
    box.exec();
}

void MainWidget::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    // With H the fixed height, the tab widget runs from H - 375 to H - 5 and the curve from 55 to
    // H - 380, leaving 5 pixels between them. The language buttons and the connect button are
    // placed from the right edge.
    const std::pair<QWidget *, QRect> places[] = {
        {m_pMenuBar, {0, 0, 450, 25}},
        {m_pTopFrame, {0, 0, W, 20}},
        {m_pBackgroundFrame, {0, 20, W, H - 20}},
        {m_pTabWidget, {5, H - 375, W - 10, 370}},
        {m_pPresetEQWidget, {5, 55, W - 10, H - 435}},
        {m_pChineseButton, {W - 192, 0, 90, 20}},
        {m_pEnglishButton, {W - 96, 0, 90, 20}},
        {m_pPresetLabel, {8, 23, 70, 25}},
        {m_pPresetNameLabel, {78, 24, 150, 25}},
        {m_pRecallButton, {250, 24, 75, 25}},
        {m_pStoreButton, {340, 24, 75, 25}},
        {m_pConnectButton, {W - 85, 24, 75, 25}},
        {m_pMarkLabel, {W - 270, 24, 180, 25}},
    };
    for (const auto &[child, place] : places)
        child->setGeometry(place);
    // The menu bar's titles may have moved, so the separators follow them.
    placeMenuLines();
}

void MainWidget::placeMenuLines()
{
    // Each line stands in the middle of the gap after its title, whatever the titles' widths
    // in the font and language shown.
    const int gap = m_pMenuBar->style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, m_pMenuBar);
    const std::pair<QFrame *, QAction *> lines[] = {
        {m_pLine1, m_pFileMenu->menuAction()},
        {m_pLine2, m_pDeviceMenu->menuAction()},
        {m_pLine3, m_pToolMenu->menuAction()},
        {m_pLine4, m_pAboutAction},
    };
    for (const auto &[line, title] : lines)
        line->setGeometry(m_pMenuBar->actionGeometry(title).right() + 1 + gap / 2, 0, 1, 20);
}
