#pragma once

class MainWidget;

// One transfer at a time: held by a command of the main window for as long as it runs a check,
// a read or any other transfer with its boxes. While one is held MainWidget::isTransferRunning()
// is true, and the connect button and the device commands do nothing, because a hidden run
// still processes input; a close of the window runs once the last guard is gone. Guards nest.
class TransferGuard
{
public:
    explicit TransferGuard(MainWidget &window);
    ~TransferGuard();
    TransferGuard(const TransferGuard &) = delete;
    TransferGuard &operator=(const TransferGuard &) = delete;

private:
    MainWidget &m_window;
};
