/*
 * Wraps hidapi for the one device. It opens the device by its fixed vendor and product ids and
 * reads 64-byte packets, passing on only those checkPacket accepts. It writes output reports,
 * whose first byte precedes the packet header, so header fields sit one byte later than in a
 * received packet. Each object initialises the library and, in its destructor, closes the device
 * before shutting the library down. With packetLogs set, the global link options switch the
 * received-packet dump and, after each write, the checks of checksum and message lengths and the
 * sent-packet dump.
 */
#include "CUSBConnect.h"

#include "HexDump.h"
#include "LinkOptions.h"
#include "Log.h"
#include "Packet.h"

#include <hidapi.h>

#include <algorithm>

namespace {

constexpr unsigned short VENDOR_ID = 0x5A3E;
constexpr unsigned short PRODUCT_ID = 0x0042;

// The payload is taken to begin at REPORT_PAYLOAD, so secrets inside the report are masked like
// those in a received packet.
void logReport(const char *head, const quint8 *report)
{
    char text[HEX_DUMP_TEXT_SIZE];
    hexDumpPacket(text, report, REPORT_SIZE, REPORT_PAYLOAD);
    logLine() << head << text;
}

} // namespace

CUSBConnect::CUSBConnect(bool packetLogs)
    : m_packetLogs(packetLogs)
{
    // A failed init is only logged; open() then fails and lastError() explains why.
    if (hid_init() != 0)
        qDebug("Error initializing library: %s", qPrintable(lastError()));
}

CUSBConnect::~CUSBConnect()
{
    close();
    hid_exit();
}

bool CUSBConnect::open()
{
    // Closing first keeps a second open from leaving the previous handle behind.
    close();
    m_pDevice = hid_open(VENDOR_ID, PRODUCT_ID, nullptr);
    return m_pDevice != nullptr;
}

int CUSBConnect::close()
{
    if (m_pDevice)
        hid_close(m_pDevice);
    m_pDevice = nullptr;
    return 0;
}

QString CUSBConnect::lastError()
{
    const wchar_t *text = hid_error(nullptr);
    return text ? QString::fromWCharArray(text) : QString();
}

bool CUSBConnect::readPacket(quint8 *packet, int waitMs)
{
    // A timeout, an error or a short read all give false; only a full packet goes on to the
    // framing check.
    if (!m_pDevice || hid_read_timeout(m_pDevice, packet, PACKET_SIZE, waitMs) != PACKET_SIZE)
        return false;
    int walked = 0;
    const PacketFault fault = checkPacket(packet, &walked);
    // A malformed packet is logged and dropped, so callers only ever see packets whose framing
    // holds.
    if (fault != PacketFault::None) {
        logLine() << packetFaultText(fault);
        return false;
    }
    if (m_packetLogs && g_linkOptions.logRecvedPacket) {
        char text[HEX_DUMP_TEXT_SIZE];
        hexDumpPacket(text, packet, PACKET_SIZE, PACKET_HEADER_SIZE);
        logLine() << "Recv packet (" << messageCount(packet[1]) << " app message =  " << walked << " Bytes): " << text;
    }
    return true;
}

int CUSBConnect::writePacket(const quint8 *report)
{
    if (!m_pDevice)
        return -2;
    if (hid_write(m_pDevice, report, REPORT_SIZE) == -1)
        return -4;
    if (m_packetLogs)
        checkWrittenReport(report);
    return 0;
}

void CUSBConnect::checkWrittenReport(const quint8 *report) const
{
    const int len = report[REPORT_PAYLOAD_LEN];
    const int count = messageCount(report[REPORT_COUNT_TYPE]);
    // The XOR over header and payload must come to zero. The span is capped at PACKET_SIZE, so a
    // wrong length byte cannot push the check past the report.
    if (g_linkOptions.checkSendPacketCheckSum
        && xorChecksum(report + 1, std::min(PACKET_HEADER_SIZE + len, int(PACKET_SIZE))) != 0)
        logReport("Send packet : (invalid checkSum) ", report);
    if (g_linkOptions.checkSendPacketLength) {
        // The lengths as they add up, whatever they are; only the report's end stops the walk.
        const MessageWalk walk = walkMessages(report + REPORT_PAYLOAD, PACKET_MAX_PAYLOAD, count, 0);
        // A walk with minimum length 0 only adds up the lengths; it must end complete and total
        // the length byte.
        if (walk.end != MessageWalkEnd::Complete || walk.walked != len)
            logReport("Send packet : (invalid packet length) ", report);
    }
    if (g_linkOptions.logSentPacket) {
        char text[HEX_DUMP_TEXT_SIZE];
        hexDumpPacket(text, report, REPORT_SIZE, REPORT_PAYLOAD);
        logLine() << "Send packet (" << count << " app message =  " << len << " Bytes): " << text;
    }
}

// Enumerates without opening, so a present but busy device still counts as present.
int checkDevicePresent()
{
    hid_device_info *devices = hid_enumerate(VENDOR_ID, PRODUCT_ID);
    const bool present = devices != nullptr;
    hid_free_enumeration(devices);
    return present ? 0 : -1;
}
