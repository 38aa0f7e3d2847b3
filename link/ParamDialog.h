#pragma once

#include "LinkProfile.h"
#include "ParamTask.h"

#include <QDialog>

struct APP_MESSAGE;
class QLabel;
class QProgressBar;
class QTimer;

// Size the device reported for the DSP log the last time a dialog took it.
extern int g_dspLogSize;

// Set when a dialog of a profile with finishFlag sends a firmware-finish parameter; the
// firmware upgrade clears it before a run.
extern bool finishCommandSent;

// Runs a list of parameter tasks one after the other, each waiting for its acknowledgement,
// and moves long parameters in 52-byte frames with two requests in flight. The caller connects
// the receive path's acknowledgement signals to onDispatchParamMsg and onDispatchLongParamMsg
// for the time of run(). Shown, it is a modal box with the task's text and a progress bar;
// hidden, it runs the same loop without a window. Every failure ends the whole list.
class ParamDialog : public QDialog
{
    Q_OBJECT

public:
    // The behaviour of the device thread's profile.
    explicit ParamDialog(QWidget *parent = nullptr);
    ParamDialog(const LinkProfile &profile, QWidget *parent);
    ~ParamDialog() override;

    // The window whose quitApp() signal rejects every dialog built after this call.
    static void setQuitSource(QObject *window);

    // Copies the task; false, with a log line, once the profile's task limit is reached (the
    // run then fails).
    bool addTask(const ParamTask &task);

    // Runs the tasks; 1 when every one was acknowledged, 0 when one failed, timed out, the link
    // gate closed or the dialog was rejected.
    virtual int run(bool show);

    // Empties the list and the counters so the dialog can be filled and run again.
    void resetTasks();

    void accept() override;
    void reject() override;

signals:
    void onSetPercent(int percent);

public slots:
    void onTimerOut();
    void onDispatchLongParamMsg(APP_MESSAGE *pAppMsg);
    void onDispatchParamMsg(APP_MESSAGE *pAppMsg);
    void onQuitApp();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum : int { TASK_SLOTS = 64 };

    int taskSteps(const ParamTask &task) const;
    bool running() const;
    void finish(int result);
    void nextTask();
    void sendTask(const ParamTask &task);
    void sendSetFrame(const ParamTask &task, int frame);
    void countStep();
    ParamTask *replyTask();
    bool checkLongAck(const ParamTask &task, int type, const char *name, const quint8 *msg, int len, int minLen,
                      const char *frameText = nullptr);
    void onGetLongStart(ParamTask &task, const quint8 *msg, int len);
    void onGetLongData(ParamTask &task, const quint8 *msg, int len);
    void onSetLongStart(ParamTask &task, const quint8 *msg, int len);
    void onSetLongData(ParamTask &task, const quint8 *msg, int len);

    const LinkProfile m_profile;
    QTimer *m_pTimer = nullptr;
    QLabel *m_pLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    ParamTask m_tasks[TASK_SLOTS];
    int m_ticks = 0;
    int m_taskIndex = -1;
    int m_taskCount = 0;
    int m_refusedTasks = 0;
    quint16 m_frameId = 0;
    int m_result = -1;
    int m_totalSteps = 0;
    int m_doneSteps = 0;
};
