#pragma once

#include <QObject>

struct hid_device_;

// The open HID device: reads one packet at a time (without waiting unless asked) and checks
// its framing, writes one 65-byte output report. With packetLogs set, the option flags switch
// the received-packet log, the post-write checks and the sent-packet log.
class CUSBConnect : public QObject
{
    Q_OBJECT

public:
    explicit CUSBConnect(bool packetLogs);
    ~CUSBConnect() override;

    // Opens the TL450 (vendor 0x5A3E, product 0x0042); false when the library refuses.
    bool open();
    int close();
    bool isOpen() const { return m_pDevice != nullptr; }

    // True when the 64-byte buffer now holds a valid packet; waits up to waitMs for one to arrive.
    bool readPacket(quint8 *packet, int waitMs = 0);

    // 0 written, -2 no device open, -4 the write failed.
    int writePacket(const quint8 *report);

    // The library's text for its last failure.
    static QString lastError();

private:
    void checkWrittenReport(const quint8 *report) const;

    hid_device_ *m_pDevice = nullptr;
    const bool m_packetLogs;
};

// 0 when a TL450 is present on USB, -1 when none is or the enumeration fails.
int checkDevicePresent();
