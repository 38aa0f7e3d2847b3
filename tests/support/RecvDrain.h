#pragma once

// RecvDrain: a main window's receive path cut down to what tests need: it drains the device
// thread's receive ring, splits packets into messages and hands the acknowledgements to the
// attached ParamDialog; its quitApp() cancels running dialogs.

#include <QObject>

struct APP_MESSAGE;
class DeviceManagerThread;
class ParamDialog;

// The receive path of a main window, cut down to what a task runner needs: on recvAppCommand
// it empties the device thread's receive ring, splits each packet into its messages and emits
// the acknowledgements; attach() connects them to a dialog directly. It is also the window
// whose quitApp() cancels the dialogs.
class RecvDrain : public QObject
{
    Q_OBJECT

public:
    explicit RecvDrain(DeviceManagerThread *thread, QObject *parent = nullptr);

    void attach(ParamDialog *dialog);
    void detach(ParamDialog *dialog);

signals:
    void onRecvParamMsg(APP_MESSAGE *pAppMsg);
    void onRecvLongParamMsg(APP_MESSAGE *pAppMsg);
    void quitApp();

public slots:
    void onRecvAppCommand();

private:
    void route(APP_MESSAGE *msg);

    DeviceManagerThread *m_pThread;
};
