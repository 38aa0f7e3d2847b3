/*
 * Drives a list of parameter tasks over the device link. nextTask sends each task's request and
 * stops at the first with a time-out; its acknowledgement reaches onDispatchParamMsg or
 * onDispatchLongParamMsg, which count a step through replyTask, check the reply and move on, while
 * onTimerOut counts one-second ticks against the time-out. Long parameters go in 52-byte frames
 * tracked by m_frameId. finish keeps the first result and ends the modal loop or the hidden wait
 * in run.
 */
#include "ParamDialog.h"

#include "AppMessage.h"
#include "DeviceManagerThread.h"
#include "LinkOptions.h"
#include "Log.h"
#include "Protocol.h"
#include "Senders.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstring>

// Stays 0 until a get-long task of the DSP log adopts a reported size.
int g_dspLogSize = 0;
bool finishCommandSent = false;

namespace {

// Data bytes per long-parameter frame; a block of 120 bytes takes frames of 52, 52 and 16.
constexpr int FRAME_BYTES = 52;
constexpr int PARAM_HEAD = 7;        // length, sequence, command, identifier
constexpr int LONG_DATA_HEAD = 7;    // length, sequence, command, long identifier, frame
// The 7-byte head plus the 4 data bytes copied back into a set task.
constexpr int SET_PARAM_ACK_LEN = 11;
// Timer period; a task's time-out is counted in these ticks, so in seconds.
constexpr int TICK_MS = 1000;

// The firmware-finish parameters of the upgrade; sending one means the images went through.
constexpr quint32 kFinishCommands[] = {0x10000502, 0x10000503, 0x10000504};

// What a long-parameter acknowledgement must be: for a task of its type (a set-data
// acknowledgement out of place fails without a line), of a length that holds its fields and,
// for a data acknowledgement, for the frame expected.
struct LongAckRule
{
    quint8 cmd;
    int taskType;
    const char *name;
    bool logWrongTask;
    int minLen;
    int maxLen;
    const char *frameText;  // null for a start acknowledgement
};

// A message's length byte holds at most 255, so this bound leaves the length open.
constexpr int ANY_LEN = 255;
// Minimum lengths hold the fields read: a get start acknowledgement needs 9 bytes for its 4-byte
// size at offset 5, a set start acknowledgement 6 for its result code at offset 5, and a set data
// acknowledgement is exactly its 7-byte head.
constexpr LongAckRule kLongAckRules[] = {
    {CMD_GET_LONG_PARAM_START_ACK, PARAM_TASK_GET_LONG_PARAM, "CMD_GET_LONG_PARAM_START_ACK", true, 9, ANY_LEN, nullptr},
    {CMD_GET_LONG_PARAM_DATA_ACK, PARAM_TASK_GET_LONG_PARAM, "CMD_GET_LONG_PARAM_DATA_ACK", true, LONG_DATA_HEAD, ANY_LEN,
     "Invalid frameID: "},
    {CMD_SET_LONG_PARAM_START_ACK, PARAM_TASK_SET_LONG_PARAM, "CMD_SET_LONG_PARAM_START_ACK", true, 6, ANY_LEN, nullptr},
    {CMD_SET_LONG_PARAM_DATA_ACK, PARAM_TASK_SET_LONG_PARAM, "CMD_SET_LONG_PARAM_DATA_ACK", false, 7, 7,
     "Invalid Frame ID: "},
};

// As a QPointer it reads null once the window is destroyed, and no connection is then made.
QPointer<QObject> s_quitSource;

// Rounds up: 104 bytes give 2 frames, 105 give 3; a size of 0 or -1 (not yet reported) gives none.
int frameCount(int size)
{
    return size > 0 ? (size + FRAME_BYTES - 1) / FRAME_BYTES : 0;
}

quint16 u16At(const quint8 *msg, int offset)
{
    return qFromLittleEndian<quint16>(msg + offset);
}

quint32 u32At(const quint8 *msg, int offset)
{
    return qFromLittleEndian<quint32>(msg + offset);
}

bool isFinishCommand(quint32 id)
{
    return std::find(std::begin(kFinishCommands), std::end(kFinishCommands), id) != std::end(kFinishCommands);
}

} // namespace

ParamDialog::ParamDialog(QWidget *parent)
    : ParamDialog(DeviceManagerThread::instance()->profile(), parent)
{
}

ParamDialog::ParamDialog(const LinkProfile &profile, QWidget *parent)
    : QDialog(parent)
    , m_profile(profile)
    , m_pLabel(new QLabel(QStringLiteral("Loading Parameter..."), this))
    , m_pProgressBar(new QProgressBar(this))
{
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pProgressBar->setAlignment(Qt::AlignCenter);
    setFixedSize(340, 50);
    // Shown, the box blocks input to the application's other windows.
    setAttribute(Qt::WA_ShowModal);
    if (s_quitSource)
        connect(s_quitSource, SIGNAL(quitApp()), this, SLOT(onQuitApp()));
}

ParamDialog::~ParamDialog() = default;

void ParamDialog::setQuitSource(QObject *window)
{
    s_quitSource = window;
}

bool ParamDialog::addTask(const ParamTask &task)
{
    // The limit is the smaller of the profile's count and the 64 slots, 39 for the updater; a
    // refused task is counted so that run sends nothing at all.
    if (m_taskCount >= std::min(m_profile.maxParamTasks, int(TASK_SLOTS))) {
        ++m_refusedTasks;
        logWarning() << "ParamDialog: no room for task \"" << task.text << "\", the limit is "
                     << m_profile.maxParamTasks << " tasks";
        return false;
    }
    m_tasks[m_taskCount++] = task;
    m_totalSteps += taskSteps(task);
    return true;
}

// Progress steps of a task: its acknowledgements, or a wait's seconds. A block of a size yet to
// be reported counts its start acknowledgement only.
int ParamDialog::taskSteps(const ParamTask &task) const
{
    switch (task.type) {
    case PARAM_TASK_GET_PARAM:
    case PARAM_TASK_SET_PARAM:
        return task.timeout != 0 ? 1 : 0;
    case PARAM_TASK_GET_LONG_PARAM:
    case PARAM_TASK_SET_LONG_PARAM:
        return frameCount(task.size) + 1;
    case PARAM_TASK_WAIT:
        return m_profile.paramWaitTasks ? task.timeout : 0;
    default:
        return 0;
    }
}

int ParamDialog::run(bool show)
{
    if (m_refusedTasks > 0) {
        logWarning() << "ParamDialog: " << m_refusedTasks << " tasks did not fit into the list, nothing is sent";
        return 0;
    }
    m_pProgressBar->setRange(0, m_totalSteps);
    // The timer is made once and reused when the dialog runs again after resetTasks.
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        m_pTimer->setInterval(TICK_MS);
        connect(m_pTimer, &QTimer::timeout, this, &ParamDialog::onTimerOut);
    }
    m_pTimer->start();
    if (m_taskCount > 0)
        m_pLabel->setText(m_tasks[0].text);
    m_taskIndex = -1;
    // A result left from an earlier run that was not reset is returned again without sending
    // anything.
    if (m_result == -1)
        nextTask();

    if (show) {
        m_pLabel->show();
        m_pProgressBar->show();
        // A list without a task to wait for is decided before the box could open.
        if (m_result == -1)
            exec();
    } else {
        m_pLabel->hide();
        m_pProgressBar->hide();
        setObjectName(QStringLiteral("ParamDialog"));
        // Every reply and every tick wakes the loop, so it needs no polling.
        while (m_result == -1)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return m_result == 1 ? 1 : 0;
}

// Task slots keep their old contents, which addTask overwrites; run replaces this index with -1.
void ParamDialog::resetTasks()
{
    m_ticks = 0;
    m_taskCount = 0;
    m_taskIndex = 0;
    m_refusedTasks = 0;
    m_totalSteps = 0;
    m_doneSteps = 0;
    m_result = -1;
}

// Both close paths of QDialog go through finish, so closing the box in Qt's usual ways records the
// result too.
void ParamDialog::accept()
{
    finish(1);
}

void ParamDialog::reject()
{
    finish(0);
}

void ParamDialog::onQuitApp()
{
    reject();
}

void ParamDialog::resizeEvent(QResizeEvent *event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    // Label on the top half, bar on the bottom half with a 10-pixel margin: at 340 by 50 the bar
    // is 320 by 20 at (10, 25).
    m_pLabel->setGeometry(0, 0, w, h / 2);
    m_pProgressBar->setGeometry(10, h / 2, w - 20, h / 2 - 5);
    QDialog::resizeEvent(event);
}

bool ParamDialog::running() const
{
    // False before run, after the list ends and once a result is set, so late replies and ticks
    // change nothing.
    return m_result == -1 && m_taskIndex >= 0 && m_taskIndex < m_taskCount;
}

// The first decision stands: a late reply or tick cannot turn it around.
void ParamDialog::finish(int result)
{
    if (m_result != -1)
        return;
    m_result = result;
    if (m_pTimer)
        m_pTimer->stop();
    // done ends exec's loop in a shown run; a hidden run sees m_result change instead.
    done(result);
}

void ParamDialog::nextTask()
{
    ++m_taskIndex;
    m_ticks = 0;
    while (m_taskIndex < m_taskCount) {
        const ParamTask &task = m_tasks[m_taskIndex];
        m_frameId = 0;
        sendTask(task);
        m_pLabel->setText(task.text);
        // A task with time-out 0 is sent and not waited for; the loop goes straight on to the next
        // task.
        if (task.timeout != 0) {
            DeviceManagerThread::instance()->sendNow();
            return;
        }
        m_ticks = 0;
        ++m_taskIndex;
    }
    // Reached also for an empty list or one of only time-out 0 tasks, which then succeeds before
    // any box opens.
    accept();
}

void ParamDialog::sendTask(const ParamTask &task)
{
    // Long identifiers are cut to 16 bits when sent; wait tasks send nothing.
    const quint32 id = quint32(task.id);
    switch (task.type) {
    case PARAM_TASK_GET_PARAM:
        sendGetParam(id);
        break;
    case PARAM_TASK_SET_PARAM:
        // Only a message queued while the link is open can reach the device.
        if (m_profile.finishFlag && isFinishCommand(id) && g_linkGate)
            finishCommandSent = true;
        sendSetParamData(id, task.data, task.size);
        break;
    case PARAM_TASK_GET_LONG_PARAM:
        sendGetLongParamStart(quint16(id));
        break;
    case PARAM_TASK_SET_LONG_PARAM:
        sendSetLongParamStart(quint16(id), quint32(task.size));
        break;
    default:
        break;
    }
}

void ParamDialog::sendSetFrame(const ParamTask &task, int frame)
{
    // Asking past the last frame sends nothing, so frame 1 of a one-frame block is skipped. For
    // 120 bytes, frame 2 starts at 104 and carries 16.
    if (frame >= frameCount(task.size))
        return;
    const int offset = FRAME_BYTES * frame;
    const int n = std::min(FRAME_BYTES, task.size - offset);
    sendSetLongParamData(quint16(task.id), quint16(frame), static_cast<const quint8 *>(task.data) + offset, n);
}

void ParamDialog::countStep()
{
    ++m_doneSteps;
    // The value is clamped to the range and the percent is whole: 3 of 4 steps emit 75, and
    // nothing is emitted for an empty total.
    m_pProgressBar->setValue(std::min(m_doneSteps, m_totalSteps));
    if (m_totalSteps != 0)
        emit onSetPercent(std::min(100, m_doneSteps * 100 / m_totalSteps));
}

// The task a reply is for, its step counted; null when no list runs or the link is down.
ParamTask *ParamDialog::replyTask()
{
    if (!running())
        return nullptr;
    // The step is counted for any reply that arrives while a task runs, before the link check and
    // before the reply is matched to the task.
    countStep();
    if (!g_linkGate) {
        logWarning() << "Error to get current preset: USB Not connected!";
        reject();
        return nullptr;
    }
    return &m_tasks[m_taskIndex];
}

void ParamDialog::onTimerOut()
{
    if (!running())
        return;
    const ParamTask &task = m_tasks[m_taskIndex];
    // A wait task takes one step per tick; without paramWaitTasks it is handled like any other
    // task and its time-out rejects the list.
    const bool wait = task.type == PARAM_TASK_WAIT && m_profile.paramWaitTasks;
    if (wait)
        countStep();
    if (!g_linkGate) {
        reject();
        return;
    }
    // With time-out 5 the fifth tick ends the task; replies that reset m_ticks restart this count,
    // so for long blocks it bounds each gap between frames.
    if (++m_ticks < task.timeout)
        return;
    if (wait)
        nextTask();
    else
        reject();
}

void ParamDialog::onDispatchParamMsg(APP_MESSAGE *pAppMsg)
{
    ParamTask *const task = replyTask();
    if (!task)
        return;
    const quint8 *msg = reinterpret_cast<const quint8 *>(pAppMsg);
    const int len = pAppMsg->len;
    switch (pAppMsg->cmd) {
    case CMD_SET_PARAM_ACK:
        if (task->type != PARAM_TASK_SET_PARAM)
            return;
        // An acknowledgement naming another identifier is ignored and the task keeps waiting; one
        // too short to name it goes on to the length check and fails there.
        if (len >= PARAM_HEAD && u32At(msg, 3) != quint32(task->id))
            return;
        if (len != SET_PARAM_ACK_LEN) {
            logWarning() << "Invalid Param Size: MSG Len = " << len << " != " << SET_PARAM_ACK_LEN;
            reject();
            return;
        }
        // The four bytes after the head are copied back only into a buffer of at least 4 bytes.
        if (task->size >= 4)
            std::memcpy(task->data, msg + PARAM_HEAD, 4);
        nextTask();
        break;
    case CMD_GET_PARAM_ACK:
        if (task->type != PARAM_TASK_GET_PARAM)
            return;
        if (len >= PARAM_HEAD && u32At(msg, 3) != quint32(task->id))
            return;
        // The payload must equal the task's size exactly: 11 bytes in all for a 4-byte parameter.
        if (len < PARAM_HEAD || len - PARAM_HEAD != task->size) {
            logWarning() << "Invalid Param Size: " << task->size << " != " << len - PARAM_HEAD;
            reject();
            return;
        }
        std::memcpy(task->data, msg + PARAM_HEAD, size_t(task->size));
        nextTask();
        break;
    default:
        break;
    }
}

void ParamDialog::onDispatchLongParamMsg(APP_MESSAGE *pAppMsg)
{
    ParamTask *const task = replyTask();
    if (!task)
        return;
    const quint8 *msg = reinterpret_cast<const quint8 *>(pAppMsg);
    const int len = pAppMsg->len;
    switch (pAppMsg->cmd) {
    case CMD_GET_LONG_PARAM_START_ACK:
        onGetLongStart(*task, msg, len);
        break;
    case CMD_GET_LONG_PARAM_DATA_ACK:
        onGetLongData(*task, msg, len);
        break;
    case CMD_SET_LONG_PARAM_START_ACK:
        onSetLongStart(*task, msg, len);
        break;
    case CMD_SET_LONG_PARAM_DATA_ACK:
        onSetLongData(*task, msg, len);
        break;
    default:
        break;
    }
}

// The task is rejected unless the acknowledgement (one of the four long ones) fits it and names
// its identifier.
bool ParamDialog::checkLongAck(const ParamTask &task, const quint8 *msg, int len)
{
    // The checks run in order (type, length, identifier, frame), and the first that fails logs,
    // unless logWrongTask is false, and rejects.
    const LongAckRule &rule = *std::find_if(std::begin(kLongAckRules), std::end(kLongAckRules),
                                            [cmd = msg[2]](const LongAckRule &r) { return r.cmd == cmd; });
    if (task.type != rule.taskType) {
        if (rule.logWrongTask)
            logWarning() << "Invalid " << rule.name << "!";
    } else if (len < rule.minLen || len > rule.maxLen) {
        logWarning() << "Invalid " << rule.name << ": MSG Len = " << len
                     << (rule.minLen == rule.maxLen ? " != " : " < ") << rule.minLen;
    } else if (u16At(msg, 3) != quint16(task.id)) {
        logWarning() << "Invalid long Param ID: " << task.id << " != " << u16At(msg, 3);
    } else if (rule.frameText && u16At(msg, 5) != m_frameId) {
        logWarning() << rule.frameText << m_frameId << " != " << u16At(msg, 5);
    } else {
        return true;
    }
    reject();
    return false;
}

void ParamDialog::onGetLongStart(ParamTask &task, const quint8 *msg, int len)
{
    if (!checkLongAck(task, msg, len))
        return;
    // The reported size sits at offset 5, right after the 16-bit identifier.
    const quint32 reported = u32At(msg, 5);
    if (qint64(reported) != task.size) {
        // A different size is taken only for a task of size -1 under adoptLongSize, and only if it
        // fits the task's capacity; a negative capacity counts as 0.
        if (task.size != -1 || !m_profile.adoptLongSize) {
            logWarning() << "Invalid long Param Size: m_blockParamSize " << task.size << " != " << reported;
            reject();
            return;
        }
        if (reported > quint32(std::max(task.capacity, 0))) {
            logWarning() << "Invalid long Param Size: " << reported << " does not fit the buffer of "
                         << task.capacity << " bytes";
            reject();
            return;
        }
        task.size = int(reported);
        logLine() << "set long parameter size to: " << reported;
        if (task.id == LONG_PARAM_ID_DSP_LOG)
            g_dspLogSize = task.size;
    }
    m_ticks = 0;
    m_frameId = 0;
    const int frames = frameCount(task.size);
    // An empty block is complete with its start acknowledgement.
    if (frames == 0) {
        nextTask();
        return;
    }
    // Two frames are requested up front; each data acknowledgement then asks for the frame two
    // ahead.
    for (int frame = 0; frame < 2 && frame < frames; ++frame)
        sendGetLongParamData(quint16(task.id), quint16(frame));
    DeviceManagerThread::instance()->sendNow();
}

void ParamDialog::onGetLongData(ParamTask &task, const quint8 *msg, int len)
{
    if (!checkLongAck(task, msg, len))
        return;
    const int offset = FRAME_BYTES * m_frameId;
    // Bytes expected in the current frame: for 120 bytes, 52, 52 and then 16 for frame 2.
    const int expected = std::min(FRAME_BYTES, task.size - offset);
    if (expected <= 0 || len - LONG_DATA_HEAD != expected) {
        logWarning() << "Invalid long Param frame: frame " << m_frameId << " carries " << len - LONG_DATA_HEAD
                     << " bytes, expected " << std::max(expected, 0);
        reject();
        return;
    }
    m_ticks = 0;
    std::memcpy(static_cast<quint8 *>(task.data) + offset, msg + LONG_DATA_HEAD, size_t(expected));
    ++m_frameId;
    // Traced for 120 bytes: the ack for frame 0 asks for frame 2; the ack for frame 1 finds frame
    // 2 already asked for and only waits; the ack for frame 2 makes 156 >= 120 and moves on.
    if (FRAME_BYTES * m_frameId >= task.size) {
        nextTask();
    } else if (m_frameId + 1 < frameCount(task.size)) {
        sendGetLongParamData(quint16(task.id), quint16(m_frameId + 1));
        DeviceManagerThread::instance()->sendNow();
    } else {
        DeviceManagerThread::instance()->awaitReply();
    }
}

void ParamDialog::onSetLongStart(ParamTask &task, const quint8 *msg, int len)
{
    if (!checkLongAck(task, msg, len))
        return;
    // A nonzero result code at offset 5 is the device's refusal.
    const quint8 code = msg[5];
    if (code != 0) {
        logWarning() << "MCU refuse to set long param. Param ID = " << task.id << ", Error Code = " << int(code);
        reject();
        return;
    }
    m_frameId = 0;
    m_ticks = 0;
    sendSetFrame(task, 0);
    sendSetFrame(task, 1);
    DeviceManagerThread::instance()->sendNow();
}

void ParamDialog::onSetLongData(ParamTask &task, const quint8 *msg, int len)
{
    if (!checkLongAck(task, msg, len))
        return;
    ++m_frameId;
    m_ticks = 0;
    // m_frameId now counts acknowledged frames: for 120 bytes, ack 0 sends frame 2, ack 1 leaves
    // 16 bytes with frame 2 in flight and waits, ack 2 leaves -36 and moves on.
    if (task.size - FRAME_BYTES * m_frameId <= 0) {
        nextTask();
    } else if (m_frameId + 1 < frameCount(task.size)) {
        sendSetFrame(task, m_frameId + 1);
        DeviceManagerThread::instance()->sendNow();
    } else {
        DeviceManagerThread::instance()->awaitReply();
    }
}
