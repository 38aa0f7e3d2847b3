/*
 * Checks the text helpers that log application messages against fixed byte vectors. These cover
 * describeAppMessage under the TL450 and updater profiles, cmdName, formatParamValue, truncation
 * to a short buffer, and the hex dumps of one message and of a whole packet, which must hide
 * secret bytes as "**". The first byte of a message is its length. The dump tests overwrite that
 * byte with the real size, so their rows stay consistent when vectors change.
 */
#include "AppMessage.h"
#include "HexDump.h"
#include "LinkProfile.h"
#include "Packet.h"
#include "Protocol.h"

#include <QtTest>

#include <cstring>

namespace {

APP_MESSAGE message(const QByteArray &bytes)
{
    APP_MESSAGE msg;
    std::memset(&msg, 0xEE, sizeof msg);  // bytes past the length must never show
    // Copies only the vector's bytes over the 0xEE fill; a vector must not be longer than
    // APP_MESSAGE.
    std::memcpy(&msg, bytes.constData(), size_t(bytes.size()));
    return msg;
}

QByteArray describe(const QByteArray &bytes, const LinkProfile &profile, int size = DESCRIBE_TEXT_SIZE)
{
    const APP_MESSAGE msg = message(bytes);
    // The buffer is always DESCRIBE_TEXT_SIZE; a smaller size argument only limits what
    // describeAppMessage may write into it.
    char text[DESCRIBE_TEXT_SIZE];
    describeAppMessage(&msg, text, size, profile);
    return text;
}

} // namespace

class TestDescribe : public QObject
{
    Q_OBJECT

private slots:
    void describeAppMessage_data();
    void describeAppMessage();
    void cmdNameUsesLowByte();
    void formatParamValue_data();
    void formatParamValue();
    void longTextIsCut();
    void dumpMasksSecrets_data();
    void dumpMasksSecrets();
    void packetDumpMasksEachMessage_data();
    void packetDumpMasksEachMessage();
};

void TestDescribe::describeAppMessage_data()
{
    QTest::addColumn<QByteArray>("msg");
    QTest::addColumn<bool>("updater");
    QTest::addColumn<QByteArray>("text");

    // Shared by the TL450 and updater rows, so the two profiles are compared on the same message.
    const QByteArray setMusic = QByteArray::fromHex("0B05040000010000 00803F");
    QTest::newRow("set float") << setMusic << false
                               << QByteArray("Seq: 5, CMD: CMD_SET_PARAM, PARAM_ID = PARAM_ID_GENERAL_MUSIC_VOLUME "
                                             "(Music volume = 1.000000 dB)");
    QTest::newRow("set ack") << QByteArray::fromHex("0B06050101010701000000") << false
                             << QByteArray("Seq: 6, CMD: CMD_SET_PARAM_ACK, PARAM_ID = PARAM_ID_SUB_MUSIC_MUTE");
    QTest::newRow("long start") << QByteArray::fromHex("0507100001") << false
                                << QByteArray("Seq: 7, CMD: CMD_GET_LONG_PARAM_START, ParamID = LONG_PARAM_ID_TL450_DEVICE_SETTING");
    QTest::newRow("shake hand") << QByteArray::fromHex("030802") << false << QByteArray("Seq: 8, CMD: CMD_SHAKE_HAND");
    // An unlisted command prints its code in hex without padding, 0x9 here.
    QTest::newRow("unknown command") << QByteArray::fromHex("030909") << false << QByteArray("Seq: 9, CMD: Unknown_Cmd(0x9)");
    // An unknown parameter id is read from the four bytes after the command in little-endian
    // order: 01 00 03 0B gives 0xB030001.
    QTest::newRow("unknown parameter") << QByteArray::fromHex("070A060100030B") << false
                                       << QByteArray("Seq: 10, CMD: CMD_GET_PARAM, Unknown paramID: 0xB030001");
    QTest::newRow("DSP log") << QByteArray::fromHex("050B103200") << false
                             << QByteArray("Seq: 11, CMD: CMD_GET_LONG_PARAM_START, ParamID = Unknow ParamID = 0x00000032");
    QTest::newRow("code between long commands") << QByteArray::fromHex("050C182B00") << false
                                                << QByteArray("Seq: 12, CMD: Unknown_Cmd(0x18)");
    // An entry with an empty format still gets its parentheses, and the name row keeps %s in the
    // text unchanged.
    QTest::newRow("empty format") << QByteArray::fromHex("0B0D04020000100000000000") << false
                                  << QByteArray("Seq: 13, CMD: CMD_SET_PARAM, PARAM_ID = PARAM_ID_VOLUME_SETTING ()");
    QTest::newRow("name format") << QByteArray::fromHex("0B0E04010400104142430000") << false
                                 << QByteArray("Seq: 14, CMD: CMD_SET_PARAM, PARAM_ID = PARAM_ID_PRESET_NAME1 (name = %s)");
    // The password and login rows expect empty parentheses even though value bytes follow.
    QTest::newRow("password") << QByteArray::fromHex("0D0F0401000010010203040506") << false
                              << QByteArray("Seq: 15, CMD: CMD_SET_PARAM, PARAM_ID = PARAM_ID_SYSTEM_PASSWORD ()");
    QTest::newRow("login ack value") << QByteArray::fromHex("0B10070000001039300000") << false
                                     << QByteArray("Seq: 16, CMD: CMD_GET_PARAM_ACK, PARAM_ID = PARAM_ID_SYSTEM_LOGIN ()");
    QTest::newRow("two floats") << QByteArray::fromHex("0F1104 07000E01 00004040 00007A44") << false
                                << QByteArray("Seq: 17, CMD: CMD_SET_PARAM, PARAM_ID = PARAM_ID_MUSIC_PEQ_GAINFREQ_1 "
                                              "(gain = 3.000000, freq = 1000.000000)");
    // Seven bytes leave no room for the float, so the value prints as ?.
    QTest::newRow("value missing") << QByteArray::fromHex("071207 00000100") << false
                                   << QByteArray("Seq: 18, CMD: CMD_GET_PARAM_ACK, PARAM_ID = PARAM_ID_GENERAL_MUSIC_VOLUME "
                                                 "(Music volume = ? dB)");
    QTest::newRow("later row wins") << QByteArray::fromHex("0713 06 03080E09") << false
                                    << QByteArray("Seq: 19, CMD: CMD_GET_PARAM, PARAM_ID = PARAM_ID_SPEAKER_PRESET_PEQ_FREQ_9");
    // Five bytes are too few for a parameter identifier, so only the sequence and command are
    // printed.
    QTest::newRow("too short for an identifier") << QByteArray::fromHex("0514040000") << false
                                                 << QByteArray("Seq: 20, CMD: CMD_SET_PARAM");

    // In updater rows the identifier name appears without "PARAM_ID =", and the get and long-start
    // commands print no identifier at all.
    QTest::newRow("updater set") << setMusic << true
                                 << QByteArray("Seq: 5, CMD: CMD_SET_PARAM, PARAM_ID_GENERAL_MUSIC_VOLUME (Music volume = 1.000000 dB)");
    // Same little-endian reading as the TL450 unknown row: 01 00 0B 03 gives 0x30B0001.
    QTest::newRow("updater unknown") << QByteArray::fromHex("0B1504 01000B03 01000000") << true
                                     << QByteArray("Seq: 21, CMD: CMD_SET_PARAM, Unknown paramID: 0x30B0001");
    QTest::newRow("updater get") << QByteArray::fromHex("0716060005 0010") << true << QByteArray("Seq: 22, CMD: CMD_GET_PARAM");
    QTest::newRow("updater long") << QByteArray::fromHex("0517100001") << true
                                  << QByteArray("Seq: 23, CMD: CMD_GET_LONG_PARAM_START");
}

void TestDescribe::describeAppMessage()
{
    QFETCH(QByteArray, msg);
    QFETCH(bool, updater);
    QFETCH(QByteArray, text);
    // Each row picks its profile; the comparison covers the text up to the first NUL that
    // describeAppMessage wrote.
    QCOMPARE(describe(msg, updater ? LinkProfile::updater() : LinkProfile::tl450()), text);
}

void TestDescribe::cmdNameUsesLowByte()
{
    char text[64];
    cmdName(0x01, text, sizeof text);
    QCOMPARE(QByteArray(text), QByteArray("Unknown_Cmd(0x1)"));
    // The high bits of 0x104 are dropped, leaving 0x04, the same code the set rows carry in their
    // third byte.
    cmdName(0x104, text, sizeof text);
    QCOMPARE(QByteArray(text), QByteArray("CMD_SET_PARAM"));
}

void TestDescribe::formatParamValue_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QByteArray>("text");

    // Values are read as little-endian 32-bit words: 2B 1A 00 00 is 0x1A2B, printed in the case
    // that %X or %x asks for.
    QTest::newRow("upper hex") << QByteArray("presetIndex = 0x%X") << QByteArray::fromHex("2B1A0000")
                               << QByteArray("presetIndex = 0x1A2B");
    QTest::newRow("lower hex") << QByteArray("flag = 0x%x") << QByteArray::fromHex("2B1A0000") << QByteArray("flag = 0x1a2b");
    // %d reads the word as signed: FE FF FF FF is 0xFFFFFFFE, printed as -2.
    QTest::newRow("negative") << QByteArray("gain = %d") << QByteArray::fromHex("FEFFFFFF") << QByteArray("gain = -2");
    // Unlisted conversions, doubled percents and a trailing percent are all copied unchanged.
    QTest::newRow("other conversion") << QByteArray("a %q b %s %% %") << QByteArray::fromHex("01000000")
                                      << QByteArray("a %q b %s %% %");
    QTest::newRow("percent before a conversion letter") << QByteArray("100%%d %%f") << QByteArray::fromHex("01000000")
                                                        << QByteArray("100%%d %%f");
    // With only four value bytes, the second conversion has no word left and prints ?.
    QTest::newRow("second word missing") << QByteArray("%d and %d") << QByteArray::fromHex("05000000")
                                         << QByteArray("5 and ?");
}

void TestDescribe::formatParamValue()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, values);
    QFETCH(QByteArray, text);
    char out[256];
    ::formatParamValue(format.constData(), out, sizeof out, reinterpret_cast<const quint8 *>(values.constData()),
                       values.size());
    QCOMPARE(QByteArray(out), text);
}

void TestDescribe::longTextIsCut()
{
    char text[32];
    std::memset(text, '#', sizeof text);
    const APP_MESSAGE msg = message(QByteArray::fromHex("0F1104 07000E01 00004040 00007A44"));
    ::describeAppMessage(&msg, text, 16, LinkProfile::tl450());
    QCOMPARE(QByteArray(text), QByteArray("Seq: 17, CMD: C"));
    QCOMPARE(text[16], '#');
}

void TestDescribe::dumpMasksSecrets_data()
{
    QTest::addColumn<QByteArray>("msg");
    QTest::addColumn<QByteArray>("dump");

    QTest::newRow("set password") << QByteArray::fromHex("0D010401000010313233343536")
                                  << QByteArray("0D 01 04 01 00 00 10 ** ** ** ** ** ** ");
    QTest::newRow("login ack") << QByteArray::fromHex("0B02050000001039300000")
                               << QByteArray("0B 02 05 00 00 00 10 ** ** ** ** ");
    QTest::newRow("autolock password report") << QByteArray::fromHex("0B03070400001039300000")
                                              << QByteArray("0B 03 07 04 00 00 10 ** ** ** ** ");
    QTest::newRow("get password request") << QByteArray::fromHex("07040601000010")
                                          << QByteArray("07 04 06 01 00 00 10 ");
    QTest::newRow("other parameter") << QByteArray::fromHex("0B0504000001000000803F")
                                     << QByteArray("0B 05 04 00 00 01 00 00 00 80 3F ");
    // A long-parameter frame of seven header bytes and 52 payload bytes 0x40, 0x41 and so on,
    // giving a 59-byte message whose length byte becomes 3B.
    QByteArray frame0 = QByteArray::fromHex("3B06160001 0000");
    for (int i = 0; i < 52; ++i)
        frame0 += char(0x40 + i);
    // Expected dump: payload bytes 0 to 3 in clear, payload bytes 4 to 13 masked, and payload
    // bytes 14 to 51 in clear as upper-case hex.
    QByteArray frame0Dump = "3B 06 16 00 01 00 00 40 41 42 43 ";
    for (int i = 0; i < 10; ++i)
        frame0Dump += "** ";
    for (int i = 14; i < 52; ++i)
        frame0Dump += QByteArray::number(0x40 + i, 16).toUpper() + ' ';
    QTest::newRow("device setting frame 0") << frame0 << frame0Dump;
    QByteArray ack0 = frame0;
    ack0[2] = char(0x13);
    // Character 7 is the second hex digit of byte 2, so the expected dump follows the 0x16 to 0x13
    // change while the mask stays the same.
    frame0Dump[7] = '3';
    QTest::newRow("device setting frame 0 ack") << ack0 << frame0Dump;
    // Cut short at 15 bytes, the mask stops at the end of the message rather than running past it.
    QTest::newRow("device setting frame 0 cut short") << QByteArray::fromHex("0D0713000100004041424344454647")
                                                      << QByteArray("0D 07 13 00 01 00 00 40 41 42 43 ** ** ** ** ");
    QByteArray frame1 = frame0;
    // Setting byte 5 to 1, or byte 4 to 0 further down, leaves the frame fully in clear.
    frame1[5] = 1;
    QTest::newRow("device setting frame 1") << frame1.left(11) << QByteArray("0B 06 16 00 01 01 00 40 41 42 43 ");
    QByteArray preset = frame0;
    preset[4] = 0;
    QTest::newRow("preset frame 0") << preset.left(16) << QByteArray("10 06 16 00 00 00 00 40 41 42 43 44 45 46 47 48 ");
}

void TestDescribe::dumpMasksSecrets()
{
    QFETCH(QByteArray, msg);
    QFETCH(QByteArray, dump);
    QByteArray bytes = msg;
    // The first byte is overwritten with the real length, and the first two characters of the
    // expected dump follow it; for example, 13 bytes give 0D.
    bytes[0] = char(bytes.size());
    dump.replace(0, 2, QByteArray::number(bytes.size(), 16).rightJustified(2, '0').toUpper());
    char text[HEX_DUMP_TEXT_SIZE];
    hexDumpMessage(text, reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size());
    QCOMPARE(QByteArray(text), dump);
}

void TestDescribe::packetDumpMasksEachMessage_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("keep-alive, password, one running past")
        << QByteArray::fromHex("DB33000E 030102 0B020704000010313233 34 30")
        << QByteArray("DB 33 00 0E 03 01 02 0B 02 07 04 00 00 10 ** ** ** ** 30 39 39 ");
    QTest::newRow("two-byte message, password")
        << QByteArray::fromHex("DB23000D 0201 0B020704000010313233 34")
        << QByteArray("DB 23 00 0D 02 01 0B 02 07 04 00 00 10 ** ** ** ** 39 ");
}

void TestDescribe::packetDumpMasksEachMessage()
{
    QFETCH(QByteArray, packet);
    QFETCH(QByteArray, start);
    // Filler bytes 0x39 pad the packet to PACKET_SIZE; the expected start shows this filler in
    // clear after the masked bytes.
    packet += QByteArray(PACKET_SIZE - packet.size(), char(0x39));
    char text[HEX_DUMP_TEXT_SIZE];
    hexDumpPacket(text, reinterpret_cast<const quint8 *>(packet.constData()), packet.size(), 4);
    const QByteArray dump(text);
    QVERIFY2(dump.startsWith(start), dump.constData());
    // Each byte takes three characters, so the whole dump is exactly 3 × PACKET_SIZE long.
    QCOMPARE(dump.size(), 3 * PACKET_SIZE);
}

QTEST_APPLESS_MAIN(TestDescribe)
#include "tst_describe.moc"
