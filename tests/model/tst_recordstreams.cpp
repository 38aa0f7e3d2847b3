/*
 * Checks how EQFilter::read handles a filter record written in the Qt 5.1 stream format. The
 * helper writes the type, three doubles and a flag, then the parts of a QColor by hand so that the
 * spec byte can take any value. For accepted specs the stream must stay Ok; refused specs set
 * another status and leave the colour all zero. In every case the fields before the colour are
 * still read and the stream is used up. A record cut three bytes short must end in ReadPastEnd.
 */
#include "EQFilter.h"

#include <QtTest>

// A filter record whose colour carries a spec byte that names no colour model is refused
// before the byte becomes a QColor::Spec.
class TestRecordStreams : public QObject
{
    Q_OBJECT

private slots:
    void filterColourSpec_data();
    void filterColourSpec();
    void filterCutShort();
};

namespace {

// Writes the colour in QDataStream's QColor layout: a spec byte, then alpha, red, green and blue
// as 16-bit values scaled by 257 (10 becomes 2570, 255 becomes 65535), then a 16-bit pad.
QByteArray filterRecord(qint8 spec, const QColor &colour = QColor(10, 20, 30, 40))
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_1);
    out << qint32(EQFilterLowShelf) << 250.0 << 0.7 << -3.0 << true;
    out << spec << quint16(colour.alpha() * 257) << quint16(colour.red() * 257) << quint16(colour.green() * 257)
        << quint16(colour.blue() * 257) << quint16(0);
    return bytes;
}

} // namespace

void TestRecordStreams::filterColourSpec_data()
{
    QTest::addColumn<int>("spec");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("invalid colour") << int(QColor::Invalid) << true;
    QTest::newRow("rgb") << int(QColor::Rgb) << true;
    QTest::newRow("extended rgb") << int(QColor::ExtendedRgb) << true;
    // ExtendedRgb is the highest spec these rows accept, so one past it, -1 and 127 are all
    // refused.
    QTest::newRow("one past") << int(QColor::ExtendedRgb) + 1 << false;
    QTest::newRow("negative") << -1 << false;
    QTest::newRow("largest byte") << 127 << false;
}

void TestRecordStreams::filterColourSpec()
{
    QFETCH(int, spec);
    QFETCH(bool, accepted);

    const QByteArray bytes = filterRecord(qint8(spec));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_1);
    EQFilter f;
    f.read(in);
    QCOMPARE(in.status() == QDataStream::Ok, accepted);
    QCOMPARE(f.type, qint32(EQFilterLowShelf));
    QCOMPARE(f.gain, -3.0);
    if (spec == int(QColor::Rgb))
        QCOMPARE(f.colour, QColor(10, 20, 30, 40));
    if (!accepted)
        QCOMPARE(f.colour, QColor(0, 0, 0, 0));
    QVERIFY(in.atEnd());
}

void TestRecordStreams::filterCutShort()
{
    // chopped(3) removes the 2-byte pad and one byte of blue, so the read must run past the end.
    const QByteArray bytes = filterRecord(qint8(QColor::Rgb)).chopped(3);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_1);
    EQFilter f;
    f.read(in);
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

QTEST_APPLESS_MAIN(TestRecordStreams)
#include "tst_recordstreams.moc"
