#include "CurveTestSupport.h"

#include "DeviceManagerThread.h"
#include "EQSet.h"
#include "LRLinkDialog.h"
#include "RadioButton.h"
#include "TL450Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>

#include <cstring>

TestEQWidget::TestEQWidget(int tabType, EQSet *set)
    : m_tabType(tabType)
    , m_set(set)
{
    g_pApp->presetEQWidget = this;
}

TestEQWidget::~TestEQWidget()
{
    if (g_pApp->presetEQWidget == this)
        g_pApp->presetEQWidget = nullptr;
}

void TestEQWidget::selectFilter(int index)
{
    g_pApp->onEQCurveSelected(index);
}

void TestEQWidget::refreshEQControls()
{
    ++m_refreshCount;
    requestRedraw(1);
}

EQSet &sectionEQ(int tabType)
{
    PresetData &p = g_pApp->deviceData.current;
    EQSet *sets[] = {&p.t1_music.eq, &p.t2_mic.eq, &p.t3_echo.eq, &p.t4_reverb.eq,
                     &p.t5_main.eq,  &p.t6_center.eq, &p.t7_sub.eq, &p.t8_sur.eq};
    return *sets[tabType];
}

void resetModel(bool connected)
{
    g_pApp->deviceData.current = PresetData();
    g_pApp->deviceData.connected = connected;
    takeQueuedMessages();
}

QVector<QByteArray> takeQueuedMessages()
{
    QVector<QByteArray> messages;
    quint8 buffer[RingBuffer::SLOT_SIZE];
    while (const int n = DeviceManagerThread::instance()->sendBuffer().get(buffer, sizeof buffer))
        messages.append(QByteArray(reinterpret_cast<const char *>(buffer), n));
    return messages;
}

QByteArray setParamInt(quint8 seq, quint32 id, qint32 value)
{
    QByteArray m(11, '\0');
    m[0] = 11;
    m[1] = char(seq);
    m[2] = 0x04;
    qToLittleEndian(id, m.data() + 3);
    qToLittleEndian(value, m.data() + 7);
    return m;
}

QByteArray setParamFloat(quint8 seq, quint32 id, float value)
{
    qint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return setParamInt(seq, id, bits);
}

namespace {

// Runs answer on the first modal widget of type W once one is shown.
template<typename W, typename F>
void whenModal(F answer)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(w);
        }
    });
    poll->start(10);
}

} // namespace

void answerNextMessageBox(int standardButton)
{
    whenModal<QMessageBox>([standardButton](QMessageBox *box) {
        box->button(QMessageBox::StandardButton(standardButton))->click();
    });
}

void answerNextLinkDialog(int choice)
{
    whenModal<LRLinkDialog>([choice](LRLinkDialog *dialog) {
        RadioButton *buttons[] = {dialog->m_pKeepFirstButton, dialog->m_pKeepSecondButton,
                                  dialog->m_pKeepCurrentButton};
        buttons[choice]->setChecked(true);
        dialog->m_pOKButton->click();
    });
}
