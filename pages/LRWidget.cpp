/*
 * Main L/R output page: build wires the stereo controls to the main setting with the main
 * parameter identifiers, a speaker type combo sits in the top row, and the main EQ is bound. The
 * combo mirrors the device's speaker list. onSpeakerTypeChanged refills it under the signal guard,
 * and updateControls refreshes it with the rest of the page. A user choice goes to
 * onSpeakerChanged, which checks it and, while online, loads it by a TypeTransfer. The transferred
 * block fills both the type's EQ and the current speaker EQ.
 */
#include "LRWidget.h"

#include "EQSet.h"
#include "Log.h"
#include "ParamIds.h"
#include "PresetItem.h"
#include "TypeBoxGate.h"
#include "TypeTransfer.h"

#include <QComboBox>

#include <algorithm>

LRWidget::LRWidget(QWidget *parent)
    : StereoOutputPage(parent)
{
    m_pSpeakerTypeBox = new QComboBox(this);
    m_pTypeBoxGate = new TypeBoxGate(m_pSpeakerTypeBox, [] { return true; });
    MainSetting &s = getDeviceData().current.t5_main;
    build(s, {QT_TRANSLATE_NOOP("PageElement", "Main L/R Audio Control"),
              QT_TRANSLATE_NOOP("PageElement", "L Delay"), QT_TRANSLATE_NOOP("PageElement", "R Delay"), 40, 100,
              {PARAM_ID_MAIN_MUSIC_LEVEL, PARAM_ID_MAIN_MIC_DRY_LEVEL, PARAM_ID_MAIN_ECHO_LEVEL, PARAM_ID_MAIN_REVERB_LEVEL},
              {PARAM_ID_MAIN_MUSIC_MUTE, PARAM_ID_MAIN_MIC_DRY_MUTE, PARAM_ID_MAIN_ECHO_MUTE, PARAM_ID_MAIN_REVERB_MUTE},
              PARAM_ID_MAIN_BALANCE, PARAM_ID_MAIN_LDELAY, PARAM_ID_MAIN_RDELAY,
              CurrentVolume::MuteMain, PARAM_ID_MAIN_SPEAKER_MUTE,
              {PARAM_ID_MAIN_OUTPUT_LIMIT_THRESHOLD, PARAM_ID_MAIN_OUTPUT_LIMIT_ATTACK_TIME,
               PARAM_ID_MAIN_OUTPUT_LIMIT_RELEASE_TIME, PARAM_ID_MAIN_OUTPUT_LIMIT_ENABLE},
              0, 1, PARAM_ID_L_POLARITY, PARAM_ID_R_POLARITY});
    connect(m_pSpeakerTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LRWidget::onSpeakerChanged);
    // Fills the combo before the page is first refreshed.
    onSpeakerTypeChanged();
    setEQData(&getDeviceData().mainEQ());
    updateEQTitles();
}

int LRWidget::eqAreaWidth() const
{
    // The EQ area is 85 px wider than the base one, which makes room for the speaker type box.
    return EQFilterWidget::eqAreaWidth() - 140 + 225;
}

void LRWidget::updateControls()
{
    const SignalsLiveGuard hold(m_signalsLive);
    StereoOutputPage::updateControls();
    m_pSpeakerTypeBox->setCurrentIndex(getDeviceData().speakerList.currentIndex());
    onSpeakerTypeChanged();
}

void LRWidget::onSpeakerTypeChanged()
{
    const SignalsLiveGuard hold(m_signalsLive);
    const PresetList &list = getDeviceData().speakerList;
    // Removing and adding items emits currentIndexChanged, and onSpeakerChanged returns for these
    // because the guard is held.
    while (m_pSpeakerTypeBox->count() > 0)
        m_pSpeakerTypeBox->removeItem(0);
    for (int i = 0; i < list.count(); ++i) {
        const PresetItem *item = list.item(i);
        // A missing item still gets an empty entry, so combo indices stay equal to list indices.
        m_pSpeakerTypeBox->addItem(item ? item->name() : QString());
    }
    m_pSpeakerTypeBox->setCurrentIndex(list.currentIndex());
}

void LRWidget::setTypeEditorOpen(bool open)
{
    m_pTypeBoxGate->setEditorOpen(open);
}

void LRWidget::onSpeakerEQEditClosed()
{
    onSpeakerTypeChanged();
    setTypeEditorOpen(false);
}

void LRWidget::onSpeakerChanged(int index)
{
    if (!m_signalsLive)
        return;
    // The hidden run of another transfer processes events; a choice made meanwhile starts nothing.
    if (TypeTransfer::running()) {
        logWarning() << "Speaker type " << index << " refused: a type transfer is running";
        return;
    }
    DeviceData &d = getDeviceData();
    PresetList &list = d.speakerList;
    // Beyond the ten types lie other long parameters (the feedback-suppression table).
    if (index < 0 || index >= std::min(list.count(), TypeTransfer::TypeCount)) {
        logWarning() << "Speaker type " << index << " refused: no such type";
        return;
    }
    // Offline, a valid choice only changes the list's current index; nothing is read or loaded.
    if (!list.setCurrentIndex(index) || !d.isOnline())
        return;
    auto *item = dynamic_cast<MSPresetItem *>(list.currentItem());
    if (!item) {
        logWarning() << "Speaker type " << index << " refused: the list holds no type there";
        return;
    }
    TypeTransfer::run(this,
                      {TypeTransfer::Kind::Speaker, index, true, PARAM_ID_LOAD_PRESET_TO_SPEAKER},
                      [item, &d](const quint8 *block, int size) {
                          // Works on copies: both loads must succeed before the type's EQ and the
                          // current speaker EQ are replaced, so a bad block leaves both unchanged.
                          EQSet type = item->eq;
                          EQSet current = d.speakerEQ;
                          if (!type.loadSpeakerPresetBlock(block, size)
                              || !current.loadSpeakerCurrentBlock(block, size))
                              return false;
                          item->eq = type;
                          d.speakerEQ = current;
                          return true;
                      });
}

void LRWidget::resizeEvent(QResizeEvent *event)
{
    EQFilterWidget::resizeEvent(event);
    place({0.01, 0.584, 0.597667, 0.087, {0.09, 0.18, 0.27, 0.36, 0.43, 0.50, 0.57}, 0.07, 0.09, 0.045, 8,
           0.612667, 0.063, 0.058, 118, 15});
    // The box stands 4 px right of where the EQ area starts: for example, width 1200 and
    // eqAreaWidth 500 give x 704.
    m_pSpeakerTypeBox->setGeometry(width() - eqAreaWidth() + 4, 10, 100, 20);
}
