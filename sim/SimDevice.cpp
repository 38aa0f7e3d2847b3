/*
 * Implements the simulated device behind the hid_* calls. Every public call takes one mutex, and a
 * condition variable wakes waiting reads and held opens whenever input, handles or holds change. A
 * write is paced to one report per millisecond, recorded, checked by the framing and firmware
 * checks, and answered. Replies are framed into packets and queued on every live handle, each
 * becoming readable at a later millisecond than the one before; reads take them in order once that
 * time has come. Faults, holds and silence are switches set between calls, and reset returns
 * everything to a fresh, plugged device.
 */
#include "SimDevice.h"

#include "SimProtocol.h"
#include "Log.h"
#include "SimFraming.h"
#include "SimLongParam.h"
#include "SimUpgradePeer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <thread>

using namespace SimProtocol;

using namespace std::chrono_literals;

namespace {

// sendDebugText refuses longer text.
constexpr int kDebugTextMax = SimFraming::MaxPayload - 3 - 1;  // head and terminator
const char kPath[] = "sim:tl450";
const wchar_t kSerial[] = L"SIM450";
const wchar_t kProduct[] = L"TL450";
const wchar_t kSuccess[] = L"Success";
const wchar_t kRemoved[] = L"Device removed";

}

// The handle type hidapi declares; each open makes one owned by m_handles. input holds packets in
// increasing readyAt order, removed marks a handle whose device went away, and error is what
// error() returns for it.
struct hid_device_
{
    struct Report
    {
        std::chrono::steady_clock::time_point readyAt;
        QByteArray bytes;
    };
    std::deque<Report> input;
    bool removed = false;
    std::wstring error = kSuccess;
};

SimDevice &SimDevice::instance()
{
    // Never destroyed: a device thread may still call in while the process exits.
    static SimDevice *device = new SimDevice;
    return *device;
}

SimDevice::SimDevice()
    : m_longParams(&m_firmware.addPeer<SimLongParam>())
    , m_upgrade(&m_firmware.addPeer<SimUpgradePeer>(*m_longParams))
    , m_settings(&m_firmware.addPeer<SimSettingsPeer>(m_firmware.params(), *m_longParams))
{
    // Also sets the epoch and pacing times, which have no value before the first reset.
    reset();
}

SimDevice::~SimDevice() = default;

void SimDevice::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Handles are only marked removed, not freed; their owners still close them.
    removeHandles();
    m_firmware.reset();
    m_plugged = true;
    m_silent = false;
    m_openHeld = false;
    m_repliesHeld = false;
    m_heldReplies.clear();
    std::fill(std::begin(m_failures), std::end(m_failures), SimFailure::None);
    m_replyFault = SimReplyFault::None;
    m_epoch = Clock::now();
    m_nextWriteAt = m_epoch;
    // One millisecond before the epoch, so the first packet can be ready at the epoch itself:
    // queuePacket uses max(earliest, m_lastInAt + 1ms).
    m_lastInAt = m_epoch - 1ms;
    m_deviceSeq = 0;
    m_reportCount = 0;
    m_messages.clear();
    m_reports.clear();
    m_violations.clear();
    m_error = kSuccess;
    m_wake.notify_all();
}

void SimDevice::plug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_plugged = true;
}

void SimDevice::unplug()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_plugged = false;
    removeHandles();
    // Wakes blocked reads, whose next check then fails with the removed error.
    m_wake.notify_all();
}

bool SimDevice::isPlugged() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_plugged;
}

int SimDevice::openHandleCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_handles.size());
}

void SimDevice::setFailure(SimOp op, SimFailure failure)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Indexed by the SimOp value; the setting lasts until takeFailure or another setFailure
    // changes it.
    m_failures[int(op)] = failure;
    m_wake.notify_all();
}

void SimDevice::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_silent = silent;
}

void SimDevice::setNextReplyFault(SimReplyFault fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyFault = fault;
}

void SimDevice::setOpenHeld(bool held)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openHeld = held;
    m_wake.notify_all();
}

bool SimDevice::waitForHeldOpen(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate form also counts an open that entered the hold before this call.
    return m_wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_heldOpens > 0; });
}

void SimDevice::setRepliesHeld(bool held)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_repliesHeld = held;
    // Turning the hold on, or off with nothing held, sends nothing. Otherwise the held replies go
    // out now, packed together in their order.
    if (held || m_heldReplies.isEmpty())
        return;
    deliver(m_heldReplies, Clock::now());
    m_heldReplies.clear();
}

bool SimDevice::setParam(quint32 id, const QByteArray &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firmware.params().set(id, value);
}

QByteArray SimDevice::param(quint32 id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firmware.params().value(id);
}

SimLongParam &SimDevice::longParams()
{
    return *m_longParams;
}

SimUpgradePeer &SimDevice::upgrade()
{
    return *m_upgrade;
}

void SimDevice::setLoginVerdict(SimSettingsPeer::LoginVerdict verdict)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings->setLoginVerdict(verdict);
}

QVector<bool> SimDevice::logins() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings->logins();
}

bool SimDevice::sendParamReport(quint32 id, const QByteArray &value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // No report is built unless the store accepts the value.
    if (!m_firmware.params().set(id, value))
        return false;
    // Each device message takes the next sequence number; the quint8 wraps from 255 to 0.
    const QByteArray msg = SimMessage::build(++m_deviceSeq, CMD_SET_PARAM, SimMessage::u32Bytes(id) + value);
    return deliver({msg}, Clock::now());
}

bool SimDevice::sendDebugText(const QByteArray &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (text.size() > kDebugTextMax)
        return false;
    const QByteArray msg = SimMessage::build(++m_deviceSeq, CMD_DEBUG, text + '\0');
    return deliver({msg}, Clock::now());
}

bool SimDevice::sendCommands(const QVector<SimOutgoing> &messages)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every message is checked before any sequence number is used, so a refused batch leaves
    // m_deviceSeq unchanged.
    const bool fit = std::all_of(messages.cbegin(), messages.cend(), [](const SimOutgoing &m) {
        return m.payload.size() <= SimFraming::MaxPayload - 3;
    });
    if (messages.isEmpty() || !fit)
        return false;
    QVector<QByteArray> built;
    for (const SimOutgoing &m : messages)
        built.append(SimMessage::build(++m_deviceSeq, m.cmd, m.payload));
    return deliver(built, Clock::now());
}

bool SimDevice::sendRaw(const QByteArray &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (report.isEmpty() || report.size() > SimFraming::PacketSize)
        return false;
    // Goes straight to queuePacket, so no reply fault is applied to it.
    return queuePacket(report, Clock::now());
}

QVector<SimMessage> SimDevice::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A copy of its own, shared with nothing the device thread appends to.
    return QVector<SimMessage>(m_messages.cbegin(), m_messages.cend());
}

QVector<SimMessage> SimDevice::messagesOf(quint8 cmd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<SimMessage> found;
    std::copy_if(m_messages.cbegin(), m_messages.cend(), std::back_inserter(found),
                 [cmd](const SimMessage &m) { return m.cmd() == cmd; });
    return found;
}

QStringList SimDevice::violations() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_violations;
}

QVector<QByteArray> SimDevice::reports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports;
}

int SimDevice::reportCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reportCount;
}

void SimDevice::clearRecords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
    m_reports.clear();
    m_violations.clear();
}

hid_device_info *SimDevice::enumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A zero id matches any device here, unlike in open.
    const bool matches = (vendorId == 0 || vendorId == VendorId) && (productId == 0 || productId == ProductId);
    if (!m_plugged || !matches) {
        m_error = L"No HID devices with requested VID/PID found in the system.";
        return nullptr;
    }
    // calloc leaves unset fields zero, and the strings come from strdup and wcsdup, so
    // freeEnumeration releases everything with free.
    auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
    if (!info)
        return nullptr;
    info->path = strdup(kPath);
    info->vendor_id = VendorId;
    info->product_id = ProductId;
    info->serial_number = wcsdup(kSerial);
    info->release_number = 0x0100;
    info->manufacturer_string = wcsdup(L"");
    info->product_string = wcsdup(kProduct);
    info->usage_page = 0xFF00;
    info->usage = 0x0001;
    info->interface_number = 0;
    // The list always has exactly one entry.
    info->next = nullptr;
#if HID_API_VERSION >= HID_API_MAKE_VERSION(0, 13, 0)
    // Set only when the hidapi headers declare the field.
    info->bus_type = HID_API_BUS_USB;
#endif
    m_error = kSuccess;
    return info;
}

void SimDevice::freeEnumeration(hid_device_info *devices)
{
    // Static and unlocked: it touches no device state.
    while (devices) {
        hid_device_info *next = devices->next;
        std::free(devices->path);
        std::free(devices->serial_number);
        std::free(devices->manufacturer_string);
        std::free(devices->product_string);
        std::free(devices);
        devices = next;
    }
}

hid_device *SimDevice::open(unsigned short vendorId, unsigned short productId, const wchar_t *serial)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The open counts itself as held and wakes waitForHeldOpen, then sleeps until the hold clears.
    // The checks below then see the state as it is after the wait.
    if (m_openHeld) {
        ++m_heldOpens;
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return !m_openHeld; });
        --m_heldOpens;
    }
    // An injected failure wins even over an unplugged or mismatched device.
    if (takeFailure(SimOp::Open)) {
        m_error = L"Failed to open a device with path 'sim:tl450': Permission denied";
        return nullptr;
    }
    // A null serial accepts the device; zero ids do not match.
    const bool matches = vendorId == VendorId && productId == ProductId
        && (!serial || std::wcscmp(serial, kSerial) == 0);
    if (!m_plugged || !matches) {
        m_error = L"Device not found";
        return nullptr;
    }
    // Owned by m_handles until close erases it.
    m_handles.push_back(std::make_unique<hid_device>());
    m_error = kSuccess;
    return m_handles.back().get();
}

int SimDevice::write(hid_device *dev, const unsigned char *data, size_t length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!startTransfer(dev, data, SimOp::Write))
        return -1;
    // One report per millisecond frame; a write waits for its frame.
    const QByteArray report(reinterpret_cast<const char *>(data), int(std::min<size_t>(length, 1024)));
    // Three writes issued at the same instant t get slots t, t+1ms and t+2ms, because each one
    // pushes m_nextWriteAt past its own slot.
    const Clock::time_point slot = std::max(Clock::now(), m_nextWriteAt);
    m_nextWriteAt = slot + 1ms;
    if (slot > Clock::now()) {
        // The mutex is released while sleeping so other calls go on. The handle is then checked
        // again, since it may have been closed, unplugged or reset meanwhile.
        lock.unlock();
        std::this_thread::sleep_until(slot);
        lock.lock();
        if (!isOpen(dev))
            return -1;
        if (dev->removed) {
            dev->error = kRemoved;
            return -1;
        }
    }
    // Handled at its slot time, so reply timing follows the frame, not when this code ran.
    receive(report, slot);
    dev->error = kSuccess;
    return int(length);
}

int SimDevice::read(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Negative milliseconds means waiting with no deadline; the clamp only keeps the unused
    // deadline sane.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    for (;;) {
        // Checked on every pass, so a close, unplug, reset or injected read failure during a wait
        // ends it with -1.
        if (!startTransfer(dev, data, SimOp::Read))
            return -1;
        const Clock::time_point now = Clock::now();
        // Only the front packet can be ready first, because packets are queued in increasing
        // readyAt.
        if (!dev->input.empty() && dev->input.front().readyAt <= now) {
            const QByteArray bytes = dev->input.front().bytes;
            dev->input.pop_front();
            // A shorter buffer gets the first bytes; the rest of the packet is dropped.
            const size_t n = std::min(length, size_t(bytes.size()));
            std::memcpy(data, bytes.constData(), n);
            dev->error = kSuccess;
            return int(n);
        }
        // 0 means nothing became readable within the time.
        if (milliseconds >= 0 && now >= deadline)
            return 0;
        // Sleeps until the earlier of the deadline and the front packet's ready time. Any notify
        // also wakes it, and the loop rechecks everything.
        if (!dev->input.empty()) {
            const Clock::time_point ready = dev->input.front().readyAt;
            m_wake.wait_until(lock, milliseconds >= 0 ? std::min(deadline, ready) : ready);
        } else if (milliseconds >= 0) {
            m_wake.wait_until(lock, deadline);
        } else {
            m_wake.wait(lock);
        }
    }
}

void SimDevice::close(hid_device *dev)
{
    // A null handle is ignored quietly, while an unknown one is recorded as a violation.
    if (!dev)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find_if(m_handles.begin(), m_handles.end(),
                                 [dev](const std::unique_ptr<hid_device> &h) { return h.get() == dev; });
    if (it == m_handles.end()) {
        addViolation(QStringLiteral("hid_close on a handle that is not open"));
        return;
    }
    m_handles.erase(it);
    // Wakes reads still waiting on this handle; their next check then fails.
    m_wake.notify_all();
}

const wchar_t *SimDevice::error(hid_device *dev)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An open handle reports its own last error; otherwise the device-wide one set by enumerate
    // and open is used.
    return dev && isOpen(dev) ? dev->error.c_str() : m_error.c_str();
}

bool SimDevice::isOpen(const hid_device *dev) const
{
    // Compares addresses only; callers hold the mutex.
    return dev && std::any_of(m_handles.cbegin(), m_handles.cend(),
                              [dev](const std::unique_ptr<hid_device> &h) { return h.get() == dev; });
}

bool SimDevice::startTransfer(hid_device *dev, const void *buffer, SimOp op)
{
    const bool writing = op == SimOp::Write;
    // Order matters: a bad handle or buffer is a recorded violation, a removed device only sets
    // the error, and only after both does an injected failure get consumed.
    if (!isOpen(dev) || !buffer) {
        addViolation(QStringLiteral("%1 on a handle that is not open or without a buffer")
                         .arg(QLatin1String(writing ? "hid_write" : "hid_read_timeout")));
        return false;
    }
    if (dev->removed) {
        dev->error = kRemoved;
        return false;
    }
    if (takeFailure(op)) {
        dev->error = writing ? L"write(): Input/output error" : L"read(): Input/output error";
        return false;
    }
    return true;
}

bool SimDevice::takeFailure(SimOp op)
{
    SimFailure &f = m_failures[int(op)];
    if (f == SimFailure::None)
        return false;
    // Once is consumed by the first call; UntilCleared keeps failing until setFailure sets None.
    if (f == SimFailure::Once)
        f = SimFailure::None;
    return true;
}

void SimDevice::receive(const QByteArray &report, Clock::time_point at)
{
    // Every written report gets an index, including ones whose framing is rejected.
    const int index = m_reportCount++;
    m_reports.append(report.left(SimFraming::ReportSize));
    QString reason;
    const QVector<QByteArray> parts = SimFraming::parseReport(report, reason);
    // A framing error drops the whole report: none of its messages are recorded or answered.
    if (!reason.isEmpty()) {
        addViolation(QStringLiteral("report %1: %2").arg(index).arg(reason));
        return;
    }
    const qint64 timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(at - m_epoch).count();
    SimReplies replies;
    for (const QByteArray &bytes : parts) {
        SimMessage msg;
        msg.report = index;
        msg.timeMs = timeMs;
        msg.bytes = bytes;
        // Recorded before the check, so bad messages also appear in messages().
        m_messages.append(msg);
        const QString bad = m_firmware.check(msg);
        if (!bad.isEmpty())
            addViolation(QStringLiteral("report %1: %2").arg(index).arg(bad));
        else if (!m_silent)
            m_firmware.handle(msg, replies);
    }
    for (const QString &bad : replies.violations())
        addViolation(QStringLiteral("report %1: %2").arg(index).arg(bad));
    if (m_repliesHeld)
        m_heldReplies += replies.messages();
    // The answer comes in a later frame than the request.
    else if (!replies.isEmpty())
        deliver(replies.messages(), at + 1ms);
}

bool SimDevice::deliver(const QVector<QByteArray> &messages, Clock::time_point earliest)
{
    bool delivered = true;
    for (QByteArray packet : SimFraming::pack(messages)) {
        // The fault is taken by the first packet built, so it affects only that one; a dropped
        // packet still counts as delivered.
        const SimReplyFault fault = m_replyFault;
        m_replyFault = SimReplyFault::None;
        switch (fault) {
        case SimReplyFault::Drop:
            continue;
        case SimReplyFault::BadChecksum:
            packet[2] = char(packet[2] ^ 0x5A);
            break;
        case SimReplyFault::BadMagic:
            packet[0] = char(SimFraming::Magic ^ 0x01);
            break;
        case SimReplyFault::None:
            break;
        }
        // Every packet is queued even after one found no listener; the result is false if any did.
        delivered = queuePacket(packet, earliest) && delivered;
    }
    return delivered;
}

bool SimDevice::queuePacket(const QByteArray &packet, Clock::time_point earliest)
{
    // Ready times always grow by at least 1ms. With the last packet ready before t-1ms, packets
    // queued at earliest t, t and t+5ms become ready at t, t+1ms and t+5ms.
    const Clock::time_point readyAt = std::max(earliest, m_lastInAt + 1ms);
    m_lastInAt = readyAt;
    bool listened = false;
    for (const auto &h : m_handles) {
        if (!h->removed) {
            // Each live handle gets its own copy; removed handles get none.
            h->input.push_back({readyAt, packet});
            listened = true;
        }
    }
    m_wake.notify_all();
    return listened;
}

void SimDevice::addViolation(const QString &reason)
{
    m_violations.append(reason);
    // Also written to the warning log so it appears in the output as it happens.
    logWarning() << "simulated TL450: " << reason;
}

void SimDevice::removeHandles()
{
    for (const auto &h : m_handles) {
        // Handles stay in m_handles until closed; their queued input is dropped now.
        h->removed = true;
        h->input.clear();
    }
}
