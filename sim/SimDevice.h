#pragma once

#include "SimFirmware.h"
#include "SimMessage.h"
#include "SimSettingsPeer.h"

#include <hidapi.h>

#include <QStringList>
#include <QVector>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SimLongParam;
class SimUpgradePeer;

// A message the device starts: its command and the payload after the three head bytes.
struct SimOutgoing
{
    quint8 cmd = 0;
    QByteArray payload;
};

enum class SimOp { Open, Write, Read };
enum class SimFailure { None, Once, UntilCleared };
enum class SimReplyFault { None, Drop, BadChecksum, BadMagic };

// The simulated TL450 behind the hid_* functions: presence on the bus, open handles, the
// full-speed interrupt endpoints (one 64-byte report each way per millisecond), strict
// checks of every report the PC writes, and the firmware that answers. One process-wide
// instance; every member is safe to call from any thread.
class SimDevice
{
public:
    static constexpr unsigned short VendorId = 0x5A3E;
    static constexpr unsigned short ProductId = 0x0042;

    static SimDevice &instance();

    // A fresh device, plugged in: records, values, faults and pacing cleared; handles
    // still open from before act like those of a removed device.
    void reset();

    // Presence. Unplugging makes every open handle fail like a removed device's; plugging
    // in again does not revive them.
    void plug();
    void unplug();
    bool isPlugged() const;
    int openHandleCount() const;

    // Faults.
    void setFailure(SimOp op, SimFailure failure);
    // A silent device takes and records reports but neither handles nor answers them.
    void setSilent(bool silent);
    // Applies to the next packet the device builds (replies, reports, debug text).
    void setNextReplyFault(SimReplyFault fault);
    // A held open waits inside hid_open until the hold is cleared, then opens as usual (or fails
    // as usual, say when the device was unplugged meanwhile). A reset clears the hold.
    void setOpenHeld(bool held);
    // Waits at most timeoutMs for an open to wait in the hold; true when one does.
    bool waitForHeldOpen(int timeoutMs);
    // Held replies wait, in order, until the hold is cleared, then travel as usual: a slow device.
    // A reset clears the hold and what it holds.
    void setRepliesHeld(bool held);

    // The parameter store (at most 53 bytes a value).
    bool setParam(quint32 id, const QByteArray &value);
    QByteArray param(quint32 id) const;

    // The long-parameter blocks and their faults.
    SimLongParam &longParams();
    // Firmware versions, the finishing parameters of an upgrade and the restart.
    SimUpgradePeer &upgrade();

    // The installer login: compared with the system password of the device-setting block
    // unless a verdict is forced; the verdicts given so far, oldest first.
    void setLoginVerdict(SimSettingsPeer::LoginVerdict verdict);
    QVector<bool> logins() const;

    // Traffic the device starts. False when it cannot travel: too long, or no open handle.
    // A parameter report also stores the value. Debug text takes at most 56 bytes.
    bool sendParamReport(quint32 id, const QByteArray &value);
    bool sendDebugText(const QByteArray &text);
    // Messages of any command, packed in order into as few packets as hold them, each with
    // the device's next sequence number. Nothing is stored.
    bool sendCommands(const QVector<SimOutgoing> &messages);
    // Any 1 to 64 bytes as one input report, unchecked.
    bool sendRaw(const QByteArray &report);

    // What the PC sent since the last reset or clearRecords().
    QVector<SimMessage> messages() const;
    QVector<SimMessage> messagesOf(quint8 cmd) const;
    QStringList violations() const;
    // The output reports as written, without their bytes beyond 65.
    QVector<QByteArray> reports() const;
    int reportCount() const;
    void clearRecords();

    // The hid_* functions, with the library's results.
    hid_device_info *enumerate(unsigned short vendorId, unsigned short productId);
    static void freeEnumeration(hid_device_info *devices);
    hid_device *open(unsigned short vendorId, unsigned short productId, const wchar_t *serial);
    int write(hid_device *dev, const unsigned char *data, size_t length);
    int read(hid_device *dev, unsigned char *data, size_t length, int milliseconds);
    void close(hid_device *dev);
    const wchar_t *error(hid_device *dev);

private:
    using Clock = std::chrono::steady_clock;

    SimDevice();
    ~SimDevice();

    bool isOpen(const hid_device *dev) const;
    // The checks a write or read starts with; false, with the error set, when it fails.
    bool startTransfer(hid_device *dev, const void *buffer, SimOp op);
    bool takeFailure(SimOp op);
    void receive(const QByteArray &report, Clock::time_point at);
    bool deliver(const QVector<QByteArray> &messages, Clock::time_point earliest);
    bool queuePacket(const QByteArray &packet, Clock::time_point earliest);
    void addViolation(const QString &reason);
    void removeHandles();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::unique_ptr<hid_device>> m_handles;
    SimFirmware m_firmware;
    SimLongParam *m_longParams;
    SimUpgradePeer *m_upgrade;
    SimSettingsPeer *m_settings;
    bool m_plugged = true;
    bool m_silent = false;
    bool m_openHeld = false;
    int m_heldOpens = 0;  // opens waiting in the hold
    bool m_repliesHeld = false;
    QVector<QByteArray> m_heldReplies;
    SimFailure m_failures[3] = {};
    SimReplyFault m_replyFault = SimReplyFault::None;
    Clock::time_point m_epoch;
    Clock::time_point m_nextWriteAt;  // earliest time the OUT endpoint takes a report
    Clock::time_point m_lastInAt;     // when the newest input report became readable
    quint8 m_deviceSeq = 0;
    int m_reportCount = 0;
    QVector<SimMessage> m_messages;
    QVector<QByteArray> m_reports;
    QStringList m_violations;
    std::wstring m_error;
};
