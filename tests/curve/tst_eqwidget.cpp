/*
 * Tests the EQ curve widget at a fixed 1014 x 300 size: the pixel and frequency mapping, layered
 * painting at the device pixel ratio, the placement of handles, numbers, captions and info boxes,
 * and each way of editing a band or pass filter by mouse, wheel, keys and context menu. init gives
 * each slot a disconnected model. Tests that check traffic call resetModel(true) and compare
 * takeQueuedMessages() with messages rebuilt through setParamInt, setParamFloat or
 * gainFreqMessage, taking each sequence number from the sent bytes. Mouse input is sent as
 * hand-built events so press, held move and release arrive in a known order, and drawing is
 * inspected through grab().
 */
#include "CurveTestSupport.h"
#include "PixmapImage.h"

#include "DeviceData.h"
#include "EQParamId.h"
#include "EQResponse.h"
#include "EQSet.h"
#include "EnableButton.h"
#include "LinkOptions.h"
#include "LogCapture.h"
#include "MarkButton.h"
#include "TL450Application.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// At this size the plot spans columns 40 to 984 and rows 30 to 230. That leaves 40 px on the left,
// 30 on the right, 30 above where the buttons sit, and 70 below where the info boxes sit.
constexpr int kWidth = 1014;
constexpr int kHeight = 300; // plot 944 x 200: columns 40 to 984, rows 30 to 230
// Tab type 0. Its group has bands in slots 0 to 7, the HPF in slot 8 and the LPF in slot 9, as
// tabOrder's data records.
constexpr int kMusic = 0;

void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Built with an explicit global position and held-button set and delivered at once through
    // sendEvent, so a move can carry a held left button with no button changing.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, QPoint at)
{
    send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void moveHeld(QWidget *w, QPoint at)
{
    send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget *w, QPoint at)
{
    send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void doubleClick(QWidget *w, QPoint at)
{
    // Press, release, press, double-click, release, so the widget sees a second press before the
    // double-click event; doubleClickTogglesEnable depends on that second press starting a drag on
    // a handle.
    press(w, at);
    release(w, at);
    press(w, at);
    send(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(w, at);
}

void wheel(QWidget *w, QPoint at, QPoint delta)
{
    // No pixel delta, only the angle delta; wheelStepsSelectedBandGain treats 120 units as one
    // notch.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

QByteArray gainFreqMessage(quint8 seq, quint32 id, float db, float hz)
{
    // The expected 15-byte gain-and-frequency message: byte 0 holds the length 15, byte 1 the
    // sequence number, byte 2 the value 0x04, bytes 3 to 6 the identifier little-endian, then gain
    // and frequency as raw floats in host byte order.
    QByteArray m(15, '\0');
    m[0] = 15;
    m[1] = char(seq);
    m[2] = 0x04;
    qToLittleEndian(id, m.data() + 3);
    std::memcpy(m.data() + 7, &db, 4);
    std::memcpy(m.data() + 11, &hz, 4);
    return m;
}

// The message with the sequence number it was given.
QByteArray withSeqOf(const QByteArray &sent, quint32 id, float value)
{
    // With no message sent, sequence 0 is used and the comparison against the empty array fails.
    return setParamFloat(quint8(sent.size() > 1 ? sent.at(1) : 0), id, value);
}

QByteArray withSeqOf(const QByteArray &sent, quint32 id, qint32 value)
{
    return setParamInt(quint8(sent.size() > 1 ? sent.at(1) : 0), id, value);
}

double peakResponse(double gainDb, double atHz)
{
    // The response in dB at atHz of a filter at 1 kHz with Q 1 and the given gain, as
    // computeFilterResponse gives it for one frequency; tests use it to find where the summed line
    // of one raised band passes.
    double r = 0;
    computeFilterResponse(0, 1, float(gainDb), 1000.0f, 1.0f, &atHz, &r);
    return r;
}

bool isWhite(QRgb c)
{
    // Near white rather than exactly white, so antialiased pixels of lines and numbers also count.
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

// Whether any pixel in the column near row y (within one row) is near white.
bool whiteNear(const QImage &image, int x, int y)
{
    // Rows y - 1 to y + 1, so a line one row off from the rounded gain position still counts; y
    // must lie at least one row inside the image.
    for (int dy = -1; dy <= 1; ++dy)
        if (isWhite(image.pixel(x, y + dy)))
            return true;
    return false;
}

// The lengths of the runs of a colour along a line of device pixels, from..to inclusive.
QVector<int> colourRuns(const QImage &image, QPoint from, QPoint to, QRgb colour)
{
    // Only exact matches extend a run, so antialiased edge pixels end it.
    return pixelRuns(image, from, to, [colour](QRgb c) { return c == colour; });
}

// The curve at the fixed size over the EQ of a page's section.
class Curve : public TestEQWidget
{
public:
    explicit Curve(int tabType = kMusic)
        : TestEQWidget(tabType, &sectionEQ(tabType))
    {
        // The fixed size makes the coordinate figures at kHeight hold for every test that uses
        // Curve.
        resize(kWidth, kHeight);
    }
};

void setBand(EQGroup &g, int slot, double hz, double db)
{
    // Writes the model directly. Nothing is sent, so tests do this before building the widget or
    // then request a redraw.
    g.filters[size_t(slot)].freq = hz;
    g.filters[size_t(slot)].gain = db;
}

// Makes band (gain dB, current) or a pass filter the selected item: "band" puts the band at hz,
// "hpf" and "lpf" put that pass filter at hz, the other at otherPassHz and the band at 500 Hz.
// Returns the selected slot.
int selectItem(EQGroup &g, const QString &item, int band, double gain, double hz, double otherPassHz)
{
    // For a pass filter the band keeps the gain but moves to 500 Hz. Example: selectItem(g, "hpf",
    // 0, 6, 100, 5000.7) puts band 1 at 500 Hz and +6 dB, the HPF at 100 Hz and the LPF at 5000.7
    // Hz, and returns hpfIndex.
    setBand(g, band, item == "band" ? hz : 500.0, gain);
    g.currentPeq = band;
    g.selectedCurve = item == "band" ? band : item == "hpf" ? g.hpfIndex : g.lpfIndex;
    if (item != "band") {
        g.filters[size_t(g.selectedCurve)].freq = hz;
        g.filters[size_t(item == "hpf" ? g.lpfIndex : g.hpfIndex)].freq = otherPassHz;
    }
    return g.selectedCurve;
}

} // namespace

class TestEQWidgetCurve : public QObject
{
    Q_OBJECT

private:
    // The music page's group, which tests edit in place before or after building the widget.
    EQGroup &music() { return sectionEQ(kMusic).groups[0]; }

private slots:
    void init() { resetModel(false); }

    void coordinatesAtFixedSize()
    {
        // Worked numbers: 200 rows span 36 dB, so 0 dB falls halfway at row 130 and one dB is
        // about 5.6 rows. The 945 points are one per plot column, 40 to 984 inclusive. Each column
        // and row must survive a round trip through the inverse mapping, so rounding never shifts
        // a handle by a pixel.
        Curve w;
        w.buildFrequencyPoints();
        QCOMPARE(w.freqToX(20), 40);
        QCOMPARE(w.freqToX(20000), kWidth - 30);
        QCOMPARE(w.gainToY(0), 130);
        QCOMPARE(w.gainToY(18), 30);
        QCOMPARE(w.gainToY(-18), 230);
        QCOMPARE(w.yToGain(130), 0.0);
        QCOMPARE(w.pointCount(), 945);
        for (int x = 40; x <= kWidth - 30; ++x)
            QCOMPARE(w.freqToX(w.xToFreq(x)), x);
        for (int y = 30; y <= 230; ++y)
            QCOMPARE(w.gainToY(w.yToGain(y)), y);

        // Non-finite and absurd values still map to pixels far outside the plot.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Only the side matters here, not exact values: NaN, negative and zero frequencies land
        // far left, and NaN and very negative gains far below the plot.
        for (double hz : {nan, -inf, -1.0, 0.0})
            QVERIFY(w.freqToX(hz) < -1000);
        QVERIFY(w.freqToX(inf) > 2000);
        QVERIFY(w.gainToY(inf) < -1000);
        for (double db : {nan, -inf, -1e300})
            QVERIFY(w.gainToY(db) > 10000);
    }

    void curvePointsCappedOnWideWidget()
    {
        // At width 6000 the plot would have about 5931 columns; pointCount must stop at
        // EQWidget::MaxPoints, and painting with a raised band must still succeed.
        TestEQWidget w(kMusic, &sectionEQ(kMusic));
        music().filters[0].gain = 6;
        w.resize(6000, kHeight);
        w.buildFrequencyPoints();
        QCOMPARE(w.pointCount(), int(EQWidget::MaxPoints));
        QVERIFY(!w.grab().isNull());
    }

    void redrawLevelRule_data()
    {
        // With nothing pending, the request is taken as it is. Otherwise the lower of the two
        // levels wins: 3 pending and 1 requested gives 1, 1 pending and 3 requested stays 1.
        // Painting through grab() clears the level to 0.
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("result");
        QTest::newRow("nothing pending, 1") << 0 << 1 << 1;
        QTest::newRow("nothing pending, 2") << 0 << 2 << 2;
        QTest::newRow("nothing pending, 3") << 0 << 3 << 3;
        QTest::newRow("2 pending, 1 upgrades") << 2 << 1 << 1;
        QTest::newRow("3 pending, 2 upgrades") << 3 << 2 << 2;
        QTest::newRow("3 pending, 1 upgrades") << 3 << 1 << 1;
        QTest::newRow("1 pending, 2 kept") << 1 << 2 << 1;
        QTest::newRow("1 pending, 3 kept") << 1 << 3 << 1;
        QTest::newRow("2 pending, 3 kept") << 2 << 3 << 2;
    }

    void redrawLevelRule()
    {
        QFETCH(int, pending);
        QFETCH(int, requested);
        QFETCH(int, result);
        TestEQWidget w(kMusic, &sectionEQ(kMusic));
        QCOMPARE(w.redrawLevel(), 0);
        if (pending)
            w.requestRedraw(pending);
        w.requestRedraw(requested);
        QCOMPARE(w.redrawLevel(), result);
        w.grab();
        QCOMPARE(w.redrawLevel(), 0);
    }

    void degenerateSizesPaintAndEditNothing_data()
    {
        // Width 60 is narrower than the 70 px of side margins, and height 90 is lower than the 100
        // px above and below the plot; width 119 is named as it stands.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withSet");
        QTest::newRow("empty") << QSize(0, 0) << true;
        QTest::newRow("narrower than the margins") << QSize(60, kHeight) << true;
        QTest::newRow("plot one column short") << QSize(119, kHeight) << true;
        QTest::newRow("lower than the margins") << QSize(kWidth, 90) << true;
        QTest::newRow("no set") << QSize(kWidth, kHeight) << false;
    }

    void degenerateSizesPaintAndEditNothing()
    {
        // Painting, and a full round of mouse, key and wheel input on such a widget, must queue
        // nothing and leave band 3's frequency and the selection alone, even though the model is
        // connected.
        QFETCH(QSize, size);
        QFETCH(bool, withSet);
        resetModel(true);
        music().filters[2].gain = 6;
        // A copy, so the checks below compare against the values from before any input.
        const EQSet before = sectionEQ(kMusic);
        TestEQWidget w(kMusic, withSet ? &sectionEQ(kMusic) : nullptr);
        w.resize(size);
        const QImage image = w.grab().toImage();

        // Two fixed points plus the centre; on the empty widget the centre is (0, 0).
        for (QPoint p : {QPoint(5, 5), QPoint(50, 50), QPoint(size.width() / 2, size.height() / 2)}) {
            press(&w, p);
            moveHeld(&w, p + QPoint(7, 9));
            release(&w, p + QPoint(7, 9));
            doubleClick(&w, p);
        }
        QTest::keyClick(&w, Qt::Key_Tab);
        QTest::keyClick(&w, Qt::Key_Right);
        QTest::keyClick(&w, Qt::Key_Up);
        wheel(&w, QPoint(size.width() / 2, size.height() / 2), QPoint(0, 240));
        QVERIFY(takeQueuedMessages().isEmpty());
        QCOMPARE(sectionEQ(kMusic).groups[0].filters[2].freq, before.groups[0].filters[2].freq);
        QCOMPARE(sectionEQ(kMusic).groups[0].selectedCurve, before.groups[0].selectedCurve);

        if (!withSet) {
            // Grid only: the 0 dB grid line without the summed line over it, no boxes.
            QCOMPARE(image.pixel(500, 130), qRgb(44, 78, 78));
            // Each seventh column of the row 20 px above the bottom must match column 150, so no
            // info box is drawn there.
            for (int x = 150; x < 900; x += 7)
                QCOMPARE(image.pixel(x, kHeight - 20), image.pixel(150, kHeight - 20));
        }
    }

    void gridDrawnAtTheDevicePixelRatio()
    {
        // With no set, only the grid is painted; both layer pixmaps must be sized in device pixels
        // and carry the widget's ratio.
        TestEQWidget w(kMusic, nullptr);
        w.resize(kWidth, kHeight);
        const QImage image = w.grab().toImage();
        const qreal ratio = w.devicePixelRatioF();
        for (const QPixmap *layer : {&w.gridLayer(), &w.curveLayer()}) {
            QCOMPARE(layer->devicePixelRatioF(), ratio);
            QCOMPARE(layer->size(), w.size() * ratio);
        }

        // Across the plot between the grid lines every line is as many device pixels thick
        // as the ratio rounds to.
        auto device = [ratio](double logical) { return int(std::floor((logical + 0.5) * ratio)); };
        const int left = device(w.freqToX(20) - 3);
        const int right = device(w.freqToX(20000) + 3);
        const int top = device(w.gainToY(18) - 3);
        const int bottom = device(w.gainToY(-18) + 3);
        const QRgb grid = qRgb(44, 78, 78);
        // The row at 1.5 dB and the column at 25 Hz lie between grid lines, so only crossing lines
        // form runs: 28 vertical lines across the row and 13 horizontal ones down the column.
        const int row = device(w.gainToY(1.5));
        const int column = device(w.freqToX(25));
        QCOMPARE(colourRuns(image, QPoint(left, row), QPoint(right, row), grid),
                 QVector<int>(28, qRound(ratio)));
        QCOMPARE(colourRuns(image, QPoint(column, top), QPoint(column, bottom), grid),
                 QVector<int>(13, qRound(ratio)));
    }

    // A handle's ring is drawn for the device pixels: on a scaled desktop some logical pixel of
    // its upper arc covers device pixels of more than one colour, which a ring drawn for logical
    // pixels and scaled up would not. Around the upper arc the plot holds only the band's fill.
    void handlesDrawnAtTheDevicePixelRatio()
    {
        Curve w;
        const qreal ratio = w.devicePixelRatioF();
        if (ratio == 1.0)
            QSKIP("At 100 % a logical pixel is one device pixel");
        // Band 5 at 1400 Hz and -10.5 dB, with the HPF selected so that the band's handle is not
        // the selected one.
        setBand(music(), 4, 1400, -10.5);
        music().selectedCurve = music().hpfIndex;
        const QImage image = w.grab().toImage();
        const QPoint centre(w.freqToX(1400), w.gainToY(-10.5));
        // first(n) is the first device pixel of logical pixel n. At ratio 1.25, logical 12 covers
        // device pixels 15 and 16, since first(12) = 15 and first(13) = ceil(16.25) = 17, while
        // logical 11 covers only 14.
        const auto first = [ratio](int logical) { return int(std::ceil(logical * ratio)); };
        int detailed = 0;
        // Rows 6 to 3 above the centre and the twelve columns around it sample the upper arc; at
        // least one logical pixel there must hold more than one colour.
        for (int y = centre.y() - 6; y <= centre.y() - 3; ++y) {
            for (int x = centre.x() - 6; x <= centre.x() + 5; ++x) {
                QSet<QRgb> colours;
                for (int dy = first(y); dy < first(y + 1); ++dy)
                    for (int dx = first(x); dx < first(x + 1); ++dx)
                        colours.insert(image.pixel(dx, dy));
                detailed += colours.size() > 1 ? 1 : 0;
            }
        }
        QVERIFY(detailed > 0);
    }

    void flatSumOnWholeDeviceRows_data()
    {
        QTest::addColumn<bool>("bypass");
        QTest::newRow("every band at 0 dB") << false;
        QTest::newRow("bypassed") << true;
    }

    // The flat summed line is as many whole device rows of white as twice the ratio rounds to
    // down every column, with no partly white row along its edges.
    void flatSumOnWholeDeviceRows()
    {
        QFETCH(bool, bypass);
        // Bypassed, the line stays flat over a raised band.
        if (bypass) {
            setBand(music(), 0, 1000, 12);
            music().bypass = true;
        }
        Curve w;
        const QImage image = w.grab().toImage();
        const qreal ratio = w.devicePixelRatioF();
        // Plain floor here: at ratio 1.25, logical row 130 maps to device row 162.
        auto device = [ratio](double logical) { return int(std::floor(logical * ratio)); };
        const int y0 = w.gainToY(0);
        // Worked: at ratio 1.25, qRound(2.5) gives 3 rows; at ratio 1 the line is 2 rows; max
        // keeps at least one row.
        const QVector<int> line{std::max(1, qRound(2 * ratio))};
        // Clear of the pass filters' handles at the ends.
        for (int x = device(w.freqToX(40)); x <= device(w.freqToX(10000)); ++x) {
            const QPoint from(x, device(y0 - 4));
            const QPoint to(x, device(y0 + 4));
            QCOMPARE(colourRuns(image, from, to, qRgb(255, 255, 255)), line);
            // A pixel that is not pure white but is brighter than grey 100 is a partly white edge;
            // no column may have one.
            int partlyWhite = 0;
            for (int y = from.y(); y <= to.y(); ++y) {
                const QRgb c = image.pixel(x, y);
                partlyWhite += c != qRgb(255, 255, 255) && qGray(c) > 100;
            }
            QVERIFY2(partlyWhite == 0, qPrintable(QString::number(x)));
        }
    }

    void bypassedGroupShowsBypassedFaintAndFlat()
    {
        // Band 1 is raised at 1 kHz but slot 3 is selected, so the raised band is drawn as an
        // unselected one.
        EQGroup &g = music();
        setBand(g, 0, 1000, 12);
        g.selectedCurve = 3;
        g.currentPeq = 3;
        g.bypass = true;
        Curve w;
        const int x = w.freqToX(1000);
        QImage image = w.grab().toImage();
        QCOMPARE(w.bypassButton()->text(), QStringLiteral("EQ Bypassed"));
        QVERIFY(!w.bypassButton()->markFlag());
        // Faint white fill under the band (between grid lines), a flat summed line at 0 dB.
        const QRgb fill = image.pixel(x + 3, w.gainToY(4.5));
        // Red between 15 and 45 and equal to blue: a faint neutral tint, far from the full white
        // of the summed line.
        QVERIFY(qRed(fill) > 15 && qRed(fill) < 45 && qRed(fill) == qBlue(fill));
        QVERIFY(whiteNear(image, x, w.gainToY(0)));
        // 20 columns right of the handle, where the summed line would pass if not bypassed, no
        // white may show.
        QVERIFY(!whiteNear(image, x + 20, w.gainToY(peakResponse(12, w.xToFreq(x + 20)))));

        g.bypass = false;
        // The bypass flag was changed in the model directly, so a redraw is requested before
        // grabbing again.
        w.requestRedraw(1);
        image = w.grab().toImage();
        QCOMPARE(w.bypassButton()->text(), QStringLiteral("EQ Enabled"));
        QVERIFY(w.bypassButton()->markFlag());
        QVERIFY(!whiteNear(image, x, w.gainToY(0)));
    }

    void disabledBandLeftOutOfSum_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled band lifts the sum") << true;
        QTest::newRow("disabled band leaves it flat") << false;
    }

    void disabledBandLeftOutOfSum()
    {
        // The summed line must pass through the band's response when the band is enabled and stay
        // on 0 dB when it is disabled; each row expects white at exactly one of the two points.
        QFETCH(bool, enabled);
        EQGroup &g = music();
        setBand(g, 0, 1000, 12);
        g.filters[0].enabled = enabled;
        g.selectedCurve = 3;
        g.currentPeq = 3;
        Curve w;
        const QImage image = w.grab().toImage();
        // Sampled beside the handle, where only the summed line can be white.
        const int x = w.freqToX(1100);
        QCOMPARE(whiteNear(image, x, w.gainToY(peakResponse(12, w.xToFreq(x)))), enabled);
        QCOMPARE(whiteNear(image, x, w.gainToY(0)), !enabled);
    }

    void bandNumberAvoidsThePlotEdge_data()
    {
        QTest::addColumn<double>("gain");
        QTest::addColumn<bool>("above");
        QTest::newRow("+12 dB: above") << 12.0 << true;
        QTest::newRow("+17 dB: below, near the top") << 17.0 << false;
        QTest::newRow("-6 dB: below") << -6.0 << false;
        QTest::newRow("-17 dB: above, near the bottom") << -17.0 << true;
    }

    void bandNumberAvoidsThePlotEdge()
    {
        // At height 400 the plot is 300 rows high, rows 30 to 330. The band's number goes above
        // its handle unless it would reach the top edge, and below unless it would reach the
        // bottom; at +17 dB it moves below, at -17 dB above.
        QFETCH(double, gain);
        QFETCH(bool, above);
        EQGroup &g = music();
        setBand(g, 0, 1500, gain);
        g.selectedCurve = g.currentPeq = 5;
        TestEQWidget w(kMusic, &sectionEQ(kMusic));
        w.resize(kWidth, 400); // a plot 300 rows high
        const QImage image = w.grab().toImage();
        const int x = w.freqToX(1500);
        const int y = w.gainToY(gain);
        // Looks for white in a box 30 columns wide, centred on the band's column, and 20 rows tall
        // starting at top.
        auto whiteIn = [&image, x](int top) {
            for (int row = top; row < top + 20; ++row)
                for (int col = x - 15; col < x + 15; ++col)
                    if (isWhite(image.pixel(col, row)))
                        return true;
            return false;
        };
        // The window above runs from 30 to 11 rows over the handle; the one below starts 5 rows
        // under it for a positive gain and 10 for a negative one.
        const int aboveTop = y - 30;
        const int belowTop = gain > 0 ? y + 5 : y + 10;
        QCOMPARE(whiteIn(aboveTop), above);
        QCOMPARE(whiteIn(belowTop), !above);
    }

    void infoBoxesKeepApart_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("offsets"); // box centres of bands 1 to 3 from the selected one's column
        // Bands 1 to 3 at 1000, 1005 and 1010 Hz.
        QTest::newRow("middle selected") << 1 << QList<int>{-50, 0, 50};
        QTest::newRow("lowest selected") << 0 << QList<int>{0, 50, 100};
        QTest::newRow("highest selected") << 2 << QList<int>{-100, -50, 0};
    }

    void infoBoxesKeepApart()
    {
        // Bands at 1000, 1005 and 1010 Hz sit within a few columns of each other. The selected
        // band's box stays on its own column and the others are pushed out in 50-column steps in
        // frequency order: with band 2 selected the centres are x0 - 50, x0 and x0 + 50.
        QFETCH(int, selected);
        QFETCH(QList<int>, offsets);
        EQGroup &g = music();
        for (int i = 0; i < 3; ++i)
            setBand(g, i, 1000 + 5 * i, 6);
        g.currentPeq = g.selectedCurve = selected;
        Curve w;
        // The box centres are read after painting has placed them.
        w.grab();
        const int x0 = w.freqToX(g.filters[size_t(selected)].freq);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.infoBoxCentre(i), x0 + offsets[i]);
    }

    void passCaptionsKeepClear_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<double>("hpfHz");
        QTest::addColumn<double>("lpfHz"); // unused on tabs without an LPF
        QTest::addColumn<QStringList>("inPlace"); // captions where the plain rule puts them
        QTest::addColumn<bool>("sameRows");       // every caption in the rows above its handle
        QTest::newRow("blank preset: both at 20 Hz") << kMusic << 20.0 << 20.0 << QStringList{} << true;
        QTest::newRow("HPF at 20 Hz, LPF at 20 kHz") << kMusic << 20.0 << 20000.0 << QStringList{"LPF"} << true;
        QTest::newRow("apart: 100 Hz and 10 kHz") << kMusic << 100.0 << 10000.0 << QStringList{"HPF", "LPF"} << true;
        QTest::newRow("both at 1 kHz") << kMusic << 1000.0 << 1000.0 << QStringList{} << true;
        QTest::newRow("1 kHz and 1.05 kHz") << kMusic << 1000.0 << 1050.0 << QStringList{} << true;
        QTest::newRow("HPF at 22 Hz, LPF at 25 Hz") << kMusic << 22.0 << 25.0 << QStringList{} << true;
        QTest::newRow("both at 20 kHz") << kMusic << 20000.0 << 20000.0 << QStringList{} << true;
        QTest::newRow("HPF far above the LPF") << kMusic << 15000.0 << 40.0 << QStringList{} << false;
        // Tab 4's group has no LPF, so only the HPF caption exists.
        QTest::newRow("main page: the HPF alone at 20 Hz") << 4 << 20.0 << 0.0 << QStringList{} << true;
    }

    void passCaptionsKeepClear()
    {
        QFETCH(int, tab);
        QFETCH(double, hpfHz);
        QFETCH(double, lpfHz);
        QFETCH(QStringList, inPlace);
        QFETCH(bool, sameRows);
        const QFont appFont = QApplication::font();
        // Tahoma 8 is the application font only while the widget paints, so captions and labels
        // are measured as at start-up; the old font is restored before the checks.
        QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8)); // as the program starts
        EQGroup &g = sectionEQ(tab).groups[0];
        g.filters[size_t(g.hpfIndex)].freq = hpfHz;
        if (g.lpfFilter())
            g.filters[size_t(g.lpfIndex)].freq = lpfHz;
        TestEQWidget w(tab, &sectionEQ(tab));
        w.resize(kWidth, kHeight);
        w.grab();
        const QVector<EQWidget::PlacedText> captions = w.passCaptions();
        const QVector<EQWidget::PlacedText> labels = w.axisLabels();
        QApplication::setFont(appFont);

        // One caption for each pass filter the group has, and 13 labels on each axis.
        QCOMPARE(captions.size(), g.lpfFilter() ? 2 : 1);
        QCOMPARE(labels.size(), 13 + 13);
        QFont captionFont(QStringLiteral("Tahoma"), 8);
        captionFont.setPointSize(13);
        const QFontMetrics metrics(captionFont);
        for (int i = 0; i < captions.size(); ++i) {
            const EQWidget::PlacedText &c = captions[i];
            // Each caption must stay inside the widget and overlap neither the other caption nor
            // any axis label.
            QVERIFY2(QRect(0, 0, kWidth, kHeight).contains(c.rect), qPrintable(c.text));
            for (int j = i + 1; j < captions.size(); ++j)
                QVERIFY2(!c.rect.intersects(captions[j].rect), qPrintable(c.text));
            for (const EQWidget::PlacedText &label : labels)
                QVERIFY2(!c.rect.intersects(label.rect), qPrintable(c.text + " on " + label.text));

            const int slot = c.text == "HPF" ? g.hpfIndex : g.lpfIndex;
            const double hz = g.filters[size_t(slot)].freq;
            const QPoint handle(w.freqToX(hz), w.gainToY(passFilterResponseAt(g, hz)));
            // The plain place is the caption centred in a 30 x 20 box whose left edge is 13
            // columns left of the handle and whose top is 30 rows above it, at point size 13.
            // Captions listed in inPlace must land exactly there; sameRows pins only the top, and
            // the row with sameRows false leaves the top unchecked.
            const QRect plain = metrics.boundingRect(QRect(handle.x() - 13, handle.y() - 30, 30, 20),
                                                     Qt::AlignCenter, c.text);
            if (inPlace.contains(c.text))
                QCOMPARE(c.rect, plain);
            if (sameRows)
                QCOMPARE(c.rect.top(), plain.top());
        }
    }

    void noBandBoxesWhenAllBandsFlat()
    {
        // With every band flat, the strip from 100 Hz to 5 kHz, between 45 and 5 rows above the
        // bottom, must show only the background; raising one band to 6 dB at 1 kHz must bring a
        // box into it.
        Curve w;
        const QImage flat = w.grab().toImage();
        // The pass filters' boxes sit at the plot's ends; between them the strip is empty.
        const QRgb background = flat.pixel(w.freqToX(100), kHeight - 25);
        for (int x = w.freqToX(100); x <= w.freqToX(5000); ++x)
            for (int y = kHeight - 45; y <= kHeight - 5; y += 4)
                QCOMPARE(flat.pixel(x, y), background);

        music().filters[4].freq = 1000;
        music().filters[4].gain = 6;
        // The model was changed directly, so a redraw is requested before the next grab.
        w.requestRedraw(1);
        const QImage withBand = w.grab().toImage();
        bool drawn = false;
        for (int x = w.freqToX(800); x <= w.freqToX(2000) && !drawn; ++x)
            drawn = withBand.pixel(x, kHeight - 25) != background;
        QVERIFY(drawn);
    }

    void clickOnZeroLineAddsFirstFreeBand_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<double>("expectedHz");
        // Column 350 lies inside the plot and expects that column's frequency; column 5 lies in
        // the left margin and expects the clamp to 20 Hz.
        QTest::newRow("inside the plot") << 350 << 0.0;
        QTest::newRow("left margin: clamped to 20 Hz") << 5 << 20.0;
    }

    void clickOnZeroLineAddsFirstFreeBand()
    {
        QFETCH(int, x);
        QFETCH(double, expectedHz);
        resetModel(true);
        EQGroup &g = music();
        g.filters[0].gain = 3; // band 1 in use: band 2 is the first free one
        Curve w;
        // Three rows below the 0 dB line still counts as a press on it.
        const QPoint at(x, w.gainToY(0) + 3);
        press(&w, at);
        // The press alone adds the band: slot 1, the first with no gain, set up as an enabled peak
        // filter at Q 2.68.
        QCOMPARE(g.currentPeq, 1);
        QCOMPARE(g.selectedCurve, 1);
        QCOMPARE(g.filters[1].type, qint32(EQFilterPeak));
        QCOMPARE(g.filters[1].q, 2.68);
        QVERIFY(g.filters[1].enabled);
        const float hz = float(expectedHz > 0 ? expectedHz : w.xToFreq(at.x()));
        QCOMPARE(float(g.filters[1].freq), hz);

        const QVector<QByteArray> sent = takeQueuedMessages();
        // Five messages with consecutive sequence numbers, one for each parameter of the new band.
        QCOMPARE(sent.size(), 5);
        const quint8 seq = quint8(sent[0][1]);
        QCOMPARE(sent[0], setParamInt(seq, 0x010E0101, 0));
        QCOMPARE(sent[1], setParamFloat(quint8(seq + 1), 0x010E0103, hz));
        QCOMPARE(sent[2], setParamFloat(quint8(seq + 2), 0x010E0104, 2.68f));
        QCOMPARE(sent[3], setParamFloat(quint8(seq + 3), 0x010E0102, 0.0f));
        QCOMPARE(sent[4], setParamInt(quint8(seq + 4), 0x010E0108, 1));

        // The new band follows the pointer until the release.
        release(&w, at);
        // The release sends one gain-and-frequency message at the next sequence number; the
        // expected gain is the value the 0 dB row maps back to, and the frequency is unchanged.
        const float db = float(w.yToGain(w.gainToY(0)));
        QCOMPARE(takeQueuedMessages(), QVector<QByteArray>{gainFreqMessage(quint8(seq + 5), 0x010E0107, db, hz)});
    }

    void bandDragClampsWithOneMessagePerStep()
    {
        resetModel(true);
        EQGroup &g = music();
        setBand(g, 0, 1000, 6);
        Curve w;
        const QPoint handle(w.freqToX(1000), w.gainToY(6));
        // Pressing the handle sends nothing; each held move after it must send exactly one
        // gain-and-frequency message.
        press(&w, handle);
        QVERIFY(takeQueuedMessages().isEmpty());

        struct Step
        {
            QPoint at;
            float db;
            float hz;
        };
        // Step one moves 100 columns left and 40 rows up inside the plot. Steps two and three land
        // above and left of the plot, the last at negative coordinates, and both must clamp to +18
        // dB and 20 Hz.
        const Step steps[] = {
            {handle + QPoint(-100, -40), float(w.yToGain(handle.y() - 40)), float(w.xToFreq(handle.x() - 100))},
            {QPoint(5, 2), 18.0f, 20.0f},
            {QPoint(-40, -30), 18.0f, 20.0f},
        };
        quint8 seq = 0;
        for (const Step &s : steps) {
            moveHeld(&w, s.at);
            const QVector<QByteArray> sent = takeQueuedMessages();
            QCOMPARE(sent.size(), 1);
            // The first step's sequence number is whatever the counter holds; each later one must
            // be one more than the previous.
            if (&s != steps)
                QCOMPARE(quint8(sent[0][1]), quint8(seq + 1));
            seq = quint8(sent[0][1]);
            QCOMPARE(sent[0], gainFreqMessage(seq, 0x010E0007, s.db, s.hz));
            QCOMPARE(float(g.filters[0].gain), s.db);
            QCOMPARE(float(g.filters[0].freq), s.hz);
        }
        // The release repeats the final values with the next sequence number.
        release(&w, QPoint(5, 2));
        QCOMPARE(takeQueuedMessages(), QVector<QByteArray>{gainFreqMessage(quint8(seq + 1), 0x010E0007, 18.0f, 20.0f)});
        // The owner gets no full refresh during the drag; its gain and frequency controls catch up
        // later, within 5 s here.
        QCOMPARE(w.m_refreshCount, 0);

        // The owner's controls follow at the next animation tick, not on every step.
        QTRY_VERIFY_WITH_TIMEOUT(w.m_updates.contains("gain") && w.m_updates.contains("freq"), 5000);
    }

    void hoverCursor_data()
    {
        // Size-all over a handle, or over the 0 dB row while a band is free; a horizontal size
        // cursor over the selected band's info box; an arrow over empty plot or once all 8 bands
        // are used.
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("allBandsUsed");
        QTest::addColumn<int>("shape");
        QTest::newRow("band handle") << "band" << false << int(Qt::SizeAllCursor);
        QTest::newRow("Q handle") << "q" << false << int(Qt::SizeAllCursor);
        QTest::newRow("HPF handle") << "hpf" << false << int(Qt::SizeAllCursor);
        QTest::newRow("selected band's info box") << "box" << false << int(Qt::SizeHorCursor);
        QTest::newRow("0 dB row with a free band") << "zero" << false << int(Qt::SizeAllCursor);
        QTest::newRow("0 dB row, all bands used") << "zero" << true << int(Qt::ArrowCursor);
        QTest::newRow("empty plot") << "empty" << false << int(Qt::ArrowCursor);
    }

    void hoverCursor()
    {
        QFETCH(QString, over);
        QFETCH(bool, allBandsUsed);
        EQGroup &g = music();
        // With allBandsUsed, bands 1 to 8 are raised at 1 to 8 kHz; otherwise only band 1 at 1
        // kHz.
        for (int i = 0; i < (allBandsUsed ? 8 : 1); ++i)
            setBand(g, i, 1000 * (i + 1), 6);
        g.filters[0].q = 1.4;
        g.filters[size_t(g.hpfIndex)].freq = 50;
        Curve w;
        // The lower edge for Q 1.4 around 1 kHz is 1000 * (sqrt(8.84) - 1) / 2.8, about 704.7 Hz;
        // the Q handle sits there at the response r.
        const double f1 = 1000 * (std::sqrt(1 + 4 * 1.4 * 1.4) - 1) / (2 * 1.4);
        double r = 0;
        computeFilterResponse(0, 1, 6.0f, 1000.0f, 1.4f, &f1, &r);
        // Each point is a few pixels from the exact spot, 5 for the band, 6 for the Q handle and 8
        // above the HPF, so the expected cursor also covers points beside a handle's centre.
        const QMap<QString, QPoint> at{
            {"band", QPoint(w.freqToX(1000) + 5, w.gainToY(6) + 5)},
            {"q", QPoint(w.freqToX(f1) - 6, w.gainToY(r) + 6)},
            {"hpf", QPoint(w.freqToX(50), w.gainToY(passFilterResponseAt(g, 50)) - 8)},
            {"box", QPoint(w.freqToX(1000) - 20, kHeight - 10)},
            {"zero", QPoint(w.freqToX(40), w.gainToY(0) - 4)},
            {"empty", QPoint(w.freqToX(200), w.gainToY(12))},
        };
        // A move away first: a move to the pixel of the last one is ignored.
        send(&w, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        send(&w, QEvent::MouseMove, at[over], Qt::NoButton, Qt::NoButton);
        QTEST(int(w.cursor().shape()), "shape");
    }

    // Pass filters the device reported outside 20 Hz to 20 kHz are drawn, found and hit where
    // their boxes show them; a press on the 0 dB line far from them adds a band.
    void passFiltersOutsideTheRangeAtTheirShownFrequency_data()
    {
        // shownHz is where the box and handle are expected: 0 Hz shows at 20 Hz and 50 kHz at 20
        // kHz.
        QTest::addColumn<double>("hpfHz");
        QTest::addColumn<double>("lpfHz");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("shownHz");
        QTest::newRow("both at 0 Hz, HPF") << 0.0 << 0.0 << "hpf" << 20.0;
        QTest::newRow("both at 0 Hz, LPF") << 0.0 << 0.0 << "lpf" << 20.0;
        QTest::newRow("LPF at 50 kHz") << 100.0 << 50000.0 << "lpf" << 20000.0;
    }

    void passFiltersOutsideTheRangeAtTheirShownFrequency()
    {
        QFETCH(double, hpfHz);
        QFETCH(double, lpfHz);
        QFETCH(QString, item);
        QFETCH(double, shownHz);
        resetModel(true);
        EQGroup &g = music();
        g.filters[size_t(g.hpfIndex)].freq = hpfHz;
        g.filters[size_t(g.lpfIndex)].freq = lpfHz;
        const int slot = item == "hpf" ? g.hpfIndex : g.lpfIndex;
        g.selectedCurve = slot;
        // A copy with both frequencies clamped to 20 Hz to 20 kHz, used only to work out where the
        // handle is drawn; the model keeps the reported values.
        EQGroup shown = g;
        shown.filters[size_t(shown.hpfIndex)].freq = std::max(hpfHz, 20.0);
        shown.filters[size_t(shown.lpfIndex)].freq = std::min(std::max(lpfHz, 20.0), 20000.0);
        Curve w;
        QVERIFY(!w.grab().isNull());
        // The info box must be centred on the shown frequency's column.
        QCOMPARE(w.infoBoxCentre(slot), w.freqToX(shownHz));

        // The handle where it is shown takes the pointer.
        const QPoint handle(w.freqToX(shownHz), w.gainToY(passFilterResponseAt(shown, shownHz)));
        send(&w, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
        send(&w, QEvent::MouseMove, handle, Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(w.cursor().shape()), int(Qt::SizeAllCursor));

        // At 1 kHz on the 0 dB line a band is added, the pass filters stay as they are.
        g.selectedCurve = 0;
        // 1 kHz on the 0 dB line is far from both clamped pass filters in every row.
        const QPoint at(w.freqToX(1000), w.gainToY(0));
        press(&w, at);
        release(&w, at);
        QCOMPARE(g.selectedCurve, 0);
        QCOMPARE(g.filters[0].type, qint32(EQFilterPeak));
        QCOMPARE(float(g.filters[0].freq), float(w.xToFreq(at.x())));
        // The reported out-of-range frequencies must still be in the model after drawing, hovering
        // and adding a band.
        QCOMPARE(g.filters[size_t(g.hpfIndex)].freq, hpfHz);
        QCOMPARE(g.filters[size_t(g.lpfIndex)].freq, lpfHz);
        const QVector<QByteArray> sent = takeQueuedMessages();
        // Six messages: five for the new band on the press and one gain-and-frequency message on
        // the release; the first sets the filter type.
        QCOMPARE(sent.size(), 6);
        QCOMPARE(sent[0], withSeqOf(sent[0], 0x010E0001u, qint32(EQFilterPeak)));
    }

    void moveToTheLastPixelOfAnyCurveIsIgnored()
    {
        // The last pointer position is expected to be shared across curve widgets. After a move
        // over other to at, a held move on w to the same point sends nothing, and one column
        // further sends one message.
        resetModel(true);
        setBand(music(), 0, 1000, 6);
        Curve w;
        TestEQWidget other(kMusic, &sectionEQ(kMusic));
        other.resize(kWidth, kHeight);
        const QPoint handle(w.freqToX(1000), w.gainToY(6));
        press(&w, handle);
        const QPoint at = handle + QPoint(20, -10);
        send(&other, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        moveHeld(&w, at);
        QVERIFY(takeQueuedMessages().isEmpty());
        moveHeld(&w, at + QPoint(1, 0));
        QCOMPARE(takeQueuedMessages().size(), 1);
        release(&w, at + QPoint(1, 0));
    }

    void qHandleDrag_data()
    {
        // Expected Q for an edge frequency f around 1 kHz is f * 1000 / |1000000 - f * f|: at 500
        // Hz, 500000 / 750000 is about 0.667, and at 2 kHz, 2000000 / 3000000 is too. Crossing the
        // centre expects the cap of 25, and heading for 10 Hz expects 0.1.
        QTest::addColumn<bool>("upper");
        QTest::addColumn<double>("toHz"); // 0: a few columns past the centre frequency
        QTest::addColumn<double>("q");
        // Band 1 at 1000 Hz, +6 dB, Q 1.4.
        QTest::newRow("lower, right of the centre") << false << 0.0 << 25.0;
        QTest::newRow("lower, at 500 Hz") << false << 500.0 << 500.0 * 1000 / (1000.0 * 1000 - 500.0 * 500);
        QTest::newRow("lower, towards 20 Hz") << false << 10.0 << 0.1;
        QTest::newRow("upper, left of the centre") << true << 0.0 << 25.0;
        QTest::newRow("upper, at 2000 Hz") << true << 2000.0 << 2000.0 * 1000 / (2000.0 * 2000 - 1000.0 * 1000);
    }

    void qHandleDrag()
    {
        QFETCH(bool, upper);
        QFETCH(double, toHz);
        QFETCH(double, q);
        resetModel(true);
        EQGroup &g = music();
        setBand(g, 0, 1000, 6);
        g.filters[0].q = 1.4;
        Curve w;
        const double f1 = 1000 * (std::sqrt(1 + 4 * 1.4 * 1.4) - 1) / (2 * 1.4);
        // The upper edge mirrors the lower one around 1 kHz: 1000000 / 704.7 is about 1419 Hz.
        // Check: 704.7 * 1000 / (1000000 - 496600) gives back about 1.40.
        const double edge = upper ? 1000 * 1000 / f1 : f1;
        double r = 0;
        computeFilterResponse(0, 1, 6.0f, 1000.0f, 1.4f, &edge, &r);
        const QPoint handle(w.freqToX(edge), w.gainToY(r));
        press(&w, handle);
        const int x = toHz > 0 ? w.freqToX(toHz) : w.freqToX(1000) + (upper ? -3 : 3);
        // 17 rows below the handle: Q follows only the column, and the band's frequency and gain
        // must not move.
        moveHeld(&w, QPoint(x, handle.y() + 17));
        // Within the limits, Q follows the band edge at the pointer's exact column.
        double expected = q;
        // The 10 Hz target lies left of the plot, so its fixed 0.1 is expected. Otherwise Q is
        // recomputed from the exact frequency of the column and must be within 0.02 of the row's
        // value.
        if (toHz >= 20) {
            const double f = w.xToFreq(x);
            expected = f * 1000 / std::abs(1000.0 * 1000 - f * f);
            QVERIFY(std::abs(expected - q) < 0.02);
        }
        QCOMPARE(g.filters[0].q, expected);
        QCOMPARE(g.filters[0].freq, 1000.0);
        QCOMPARE(g.filters[0].gain, 6.0);
        // value(0) yields an empty array when nothing was sent, which then fails the comparison.
        const QByteArray sent = takeQueuedMessages().value(0);
        QCOMPARE(sent, withSeqOf(sent, 0x010E0004, float(expected)));
        release(&w, QPoint(x, handle.y() + 17));
        QTRY_VERIFY_WITH_TIMEOUT(w.m_updates.contains("q"), 5000);
    }

    void infoBoxDrag_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("otherPassHz");
        QTest::addColumn<double>("toHz");
        // Expected 0 means the frequency of the pointer's column. The HPF row drags past an LPF at
        // 5000.7 Hz and expects 5000; the LPF row drags below an HPF at 100.9 Hz and expects 100.
        QTest::addColumn<double>("expected"); // 0: where the pointer is
        QTest::addColumn<quint32>("id");
        QTest::addColumn<QString>("update");
        QTest::newRow("band") << "band" << 1000.0 << 0.0 << 3000.0 << 0.0 << 0x010E0003u << "freq";
        QTest::newRow("HPF past the LPF: its whole hertz") << "hpf" << 100.0 << 5000.7 << 12000.0 << 5000.0 << 0x010E0803u << "hpf";
        QTest::newRow("LPF below the HPF: its whole hertz") << "lpf" << 8000.0 << 100.9 << 30.0 << 100.0 << 0x010E0903u << "lpf";
    }

    void infoBoxDrag()
    {
        QFETCH(QString, item);
        QFETCH(double, hz);
        QFETCH(double, otherPassHz);
        QFETCH(double, toHz);
        QFETCH(double, expected);
        QFETCH(quint32, id);
        QFETCH(QString, update);
        resetModel(true);
        EQGroup &g = music();
        const int slot = selectItem(g, item, 0, 6, hz, otherPassHz);
        Curve w;
        // 10 columns right of the handle, in the row 20 above the bottom, the press hits the
        // item's info box and must select it.
        const QPoint box(w.freqToX(hz) + 10, kHeight - 20);
        press(&w, box);
        QCOMPARE(g.selectedCurve, slot);
        // The move also goes 60 rows up out of the strip; the expected frequency depends only on
        // the column.
        const QPoint to(w.freqToX(toHz) + 10, kHeight - 80);
        moveHeld(&w, to);
        // The round trip through freqToX and xToFreq gives the frequency of the 3 kHz column, not
        // 3 kHz itself.
        const double hzNow = expected > 0 ? expected : w.xToFreq(w.freqToX(toHz));
        QCOMPARE(g.filters[size_t(slot)].freq, hzNow);
        const QByteArray sent = takeQueuedMessages().value(0);
        QCOMPARE(sent, withSeqOf(sent, id, float(hzNow)));
        release(&w, to);
        QTRY_VERIFY_WITH_TIMEOUT(w.m_updates.contains(update), 5000);
    }

    void hpfDraggedPastLpfStopsThere()
    {
        resetModel(true);
        EQGroup &g = music();
        g.filters[size_t(g.hpfIndex)].freq = 100;
        g.filters[size_t(g.lpfIndex)].freq = 5000.7;
        Curve w;
        const QPoint handle(w.freqToX(100), w.gainToY(passFilterResponseAt(g, 100)));
        // Pressing the HPF handle selects the HPF and refreshes the owner once.
        press(&w, handle);
        QCOMPARE(g.selectedCurve, g.hpfIndex);
        QCOMPARE(w.m_refreshCount, 1);

        moveHeld(&w, QPoint(w.freqToX(12000), handle.y()));
        // Dragged to 12 kHz, the HPF stops below the LPF at 5000.7 Hz at 5000 Hz; at column 0,
        // left of the plot, it stops at 20 Hz.
        QCOMPARE(g.filters[size_t(g.hpfIndex)].freq, 5000.0);
        const QByteArray sent = takeQueuedMessages().value(0);
        QCOMPARE(sent, withSeqOf(sent, 0x010E0803, 5000.0f));
        moveHeld(&w, QPoint(0, handle.y()));
        QCOMPARE(g.filters[size_t(g.hpfIndex)].freq, 20.0);
        release(&w, QPoint(0, handle.y()));
    }

    void doubleClickTogglesEnable()
    {
        resetModel(true);
        EQGroup &g = music();
        setBand(g, 0, 1000, 12);
        Curve w;
        // 6 dB under a 12 dB band lies inside its fill, not on its handle; each double click there
        // toggles enabled.
        const QPoint underBand(w.freqToX(1000), w.gainToY(6));
        doubleClick(&w, underBand);
        QVERIFY(!g.filters[0].enabled);
        QByteArray sent = takeQueuedMessages().value(0);
        // One enable message under the band's identifier, 0 when disabling and 1 when enabling.
        QCOMPARE(sent, withSeqOf(sent, 0x010E0008, 0));
        doubleClick(&w, underBand);
        QVERIFY(g.filters[0].enabled);
        sent = takeQueuedMessages().value(0);
        QCOMPARE(sent, withSeqOf(sent, 0x010E0008, 1));

        // On the handle the second press starts a drag, and nothing toggles.
        doubleClick(&w, QPoint(w.freqToX(1000), w.gainToY(12)));
        QVERIFY(g.filters[0].enabled);
    }

    void deleteKeyRemovesSelectedBand_data()
    {
        // A disabled band is deleted without a question; an enabled one asks, and only Yes
        // deletes.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("disabled: no question") << false << 0 << true;
        QTest::newRow("enabled, Yes") << true << int(QMessageBox::Yes) << true;
        QTest::newRow("enabled, No") << true << int(QMessageBox::No) << false;
    }

    void deleteKeyRemovesSelectedBand()
    {
        QFETCH(bool, enabled);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        resetModel(true);
        EQGroup &g = music();
        setBand(g, 2, 500, 4);
        setBand(g, 5, 3000, -2);
        g.filters[2].enabled = enabled;
        g.currentPeq = g.selectedCurve = 2;
        Curve w;
        // Armed before the key, since the question appears during the key press.
        if (answer)
            answerNextMessageBox(answer);
        QTest::keyClick(&w, Qt::Key_Delete);
        // Deleting sets the gain to 0 and moves current and selected to slot 5, the other raised
        // band; two messages follow, enable 0 and then gain 0.
        QCOMPARE(g.filters[2].gain, deleted ? 0.0 : 4.0);
        QCOMPARE(g.currentPeq, deleted ? 5 : 2);
        QCOMPARE(g.selectedCurve, deleted ? 5 : 2);
        const QVector<QByteArray> sent = takeQueuedMessages();
        QCOMPARE(sent.size(), deleted ? 2 : 0);
        if (deleted) {
            QCOMPARE(sent[0], withSeqOf(sent[0], 0x010E0208, 0));
            QCOMPARE(sent[1], withSeqOf(sent[1], 0x010E0202, 0.0f));
        }
    }

    void wheelStepsSelectedBandGain_data()
    {
        // Each whole notch of 120 moves the selected band's gain by 0.1 dB, and 17.95 plus two
        // notches clamps to 18. 119 units makes no step but still sends one message and refreshes;
        // a horizontal wheel or a selected pass filter sends nothing.
        QTest::addColumn<double>("start");
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("passSelected");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("sent");
        QTest::newRow("one notch up") << 4.0 << QPoint(0, 120) << false << 4.1 << 1;
        QTest::newRow("three notches down") << 4.0 << QPoint(0, -360) << false << 3.7 << 1;
        QTest::newRow("part of a notch: no step") << 4.0 << QPoint(0, 119) << false << 4.0 << 1;
        QTest::newRow("stops at +18") << 17.95 << QPoint(0, 240) << false << 18.0 << 1;
        QTest::newRow("stops at -18") << -17.95 << QPoint(0, -240) << false << -18.0 << 1;
        QTest::newRow("horizontal: ignored") << 4.0 << QPoint(120, 0) << false << 4.0 << 0;
        QTest::newRow("pass filter selected: ignored") << 4.0 << QPoint(0, 120) << true << 4.0 << 0;
    }

    void wheelStepsSelectedBandGain()
    {
        QFETCH(double, start);
        QFETCH(QPoint, delta);
        QFETCH(bool, passSelected);
        QFETCH(double, gain);
        QFETCH(int, sent);
        resetModel(true);
        EQGroup &g = music();
        setBand(g, 3, 1000, start);
        g.currentPeq = 3;
        g.selectedCurve = passSelected ? g.hpfIndex : 3;
        Curve w;
        // The wheel acts on the selected band; the point is simply inside the plot.
        wheel(&w, QPoint(500, 100), delta);
        // Compared as floats, since 4.0 + 0.1 in doubles need not equal the literal 4.1.
        QCOMPARE(float(g.filters[3].gain), float(gain));
        const QVector<QByteArray> messages = takeQueuedMessages();
        QCOMPARE(messages.size(), sent);
        if (sent)
            QCOMPARE(messages[0], withSeqOf(messages[0], 0x010E0302, float(gain)));
        QCOMPARE(w.m_refreshCount, sent);
    }

    void buttonStripGeometry_data()
    {
        // Worked, main page: link 659 to 803, a 15 px gap, L 819 to 893, a gap, R 909 to 983.
        // Microphone: 479 to 683, 699 to 833, 849 to 983. Both strips end at column 983.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QRect>("link");
        QTest::addColumn<QRect>("left");
        QTest::addColumn<QRect>("right");
        // Right edge of the strip: column 1014 - 1 - 30 = 983.
        QTest::newRow("main") << 4 << QRect(659, 3, 145, 25) << QRect(819, 3, 75, 25)
                              << QRect(909, 3, 75, 25);
        QTest::newRow("microphone") << 1 << QRect(479, 3, 205, 25) << QRect(699, 3, 135, 25)
                                    << QRect(849, 3, 135, 25);
    }

    void buttonStripGeometry()
    {
        QFETCH(int, tab);
        Curve w(tab);
        w.showLinkButtons(true);
        // The bypass button starts at the plot's left column 40, and the push button starts 15 px
        // after it, at 130.
        QCOMPARE(w.bypassButton()->geometry(), QRect(40, 3, 75, 25));
        QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("TL450PushButton"))->geometry(),
                 QRect(130, 3, 75, 25));
        QTEST(w.linkButton()->geometry(), "link");
        QTEST(w.lButton()->geometry(), "left");
        QTEST(w.rButton()->geometry(), "right");
    }

    void arrowKeys_data()
    {
        // columns is how far in plot columns the frequency moves; a non-zero limit is the exact
        // frequency expected instead. Up and Down step a band's gain by 0.1 dB but move a pass
        // filter one column left or right. Each pass filter stops at the other's frequency, and
        // every item stops at 20 Hz and 20 kHz.
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("hz");
        QTest::addColumn<double>("otherPassHz");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("gain");
        QTest::addColumn<quint32>("id");
        // Music: band 4 in slot 3 at +4 dB; HPF slot 8, LPF slot 9. A limit of 0 means the
        // frequency moves by the given columns.
        QTest::newRow("band left") << "band" << 1000.0 << 0.0 << int(Qt::Key_Left) << -1 << 0.0 << 4.0 << 0x010E0303u;
        QTest::newRow("band right") << "band" << 1000.0 << 0.0 << int(Qt::Key_Right) << 1 << 0.0 << 4.0 << 0x010E0303u;
        QTest::newRow("band left at 20 Hz") << "band" << 20.0 << 0.0 << int(Qt::Key_Left) << 0 << 20.0 << 4.0 << 0x010E0303u;
        QTest::newRow("band right at 20 kHz") << "band" << 20000.0 << 0.0 << int(Qt::Key_Right) << 0 << 20000.0 << 4.0 << 0x010E0303u;
        QTest::newRow("band up") << "band" << 1000.0 << 0.0 << int(Qt::Key_Up) << 0 << 1000.0 << 4.1 << 0x010E0302u;
        QTest::newRow("band down") << "band" << 1000.0 << 0.0 << int(Qt::Key_Down) << 0 << 1000.0 << 3.9 << 0x010E0302u;
        QTest::newRow("HPF left at 20 Hz") << "hpf" << 20.0 << 20000.0 << int(Qt::Key_Left) << 0 << 20.0 << 4.0 << 0x010E0803u;
        QTest::newRow("HPF right up to the LPF") << "hpf" << 1000.0 << 1000.5 << int(Qt::Key_Right) << 0 << 1000.5 << 4.0 << 0x010E0803u;
        QTest::newRow("HPF up: one column left") << "hpf" << 1000.0 << 20000.0 << int(Qt::Key_Up) << -1 << 0.0 << 4.0 << 0x010E0803u;
        QTest::newRow("HPF down: one column right") << "hpf" << 1000.0 << 20000.0 << int(Qt::Key_Down) << 1 << 0.0 << 4.0 << 0x010E0803u;
        QTest::newRow("LPF left down to the HPF") << "lpf" << 1000.0 << 999.5 << int(Qt::Key_Left) << 0 << 999.5 << 4.0 << 0x010E0903u;
        QTest::newRow("LPF right at 20 kHz") << "lpf" << 20000.0 << 20.0 << int(Qt::Key_Right) << 0 << 20000.0 << 4.0 << 0x010E0903u;
    }

    void arrowKeys()
    {
        QFETCH(QString, item);
        QFETCH(double, hz);
        QFETCH(double, otherPassHz);
        QFETCH(int, key);
        QFETCH(int, columns);
        QFETCH(double, limit);
        QFETCH(double, gain);
        QFETCH(quint32, id);
        resetModel(true);
        EQGroup &g = music();
        const int slot = selectItem(g, item, 3, 4, hz, otherPassHz);
        Curve w;
        // A column move expects the frequency of the neighbouring column, xToFreq(freqToX(hz) +/-
        // 1).
        const double expectedHz = limit > 0 ? limit : w.xToFreq(w.freqToX(hz) + columns);
        QTest::keyClick(&w, Qt::Key(key));
        QCOMPARE(g.filters[size_t(slot)].freq, expectedHz);
        QCOMPARE(float(g.filters[3].gain), float(gain));
        // Even a key that meets a limit and moves nothing refreshes once and sends one message
        // with the unchanged value.
        QCOMPARE(w.m_refreshCount, 1);
        const QVector<QByteArray> sent = takeQueuedMessages();
        QCOMPARE(sent.size(), 1);
        // Only a band's Up and Down send the gain; every other key sends the frequency.
        const bool gainKey = item == "band" && (key == Qt::Key_Up || key == Qt::Key_Down);
        QCOMPARE(sent[0], withSeqOf(sent[0], id, float(gainKey ? gain : expectedHz)));
    }

    void groupActions_data()
    {
        // sent is compared from byte 3 on. refreshes is 1 when the shown group's EQ changes:
        // copying R to L refreshes only with L shown, and L to R only with R shown. Bypass sends
        // but asks only for a redraw, and Delete All refreshes once even when answered No.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("firstGain");
        QTest::addColumn<double>("secondGain");
        QTest::addColumn<QByteArray>("sent"); // identifier and value, little-endian
        QTest::addColumn<int>("refreshes");
        // Main L/R: band 1 at -4 dB on L and +5 dB on R.
        QTest::newRow("bypass L") << "bypass" << 0 << 0 << -4.0 << 5.0 << QByteArray::fromHex("020a0e0500000000") << 0;
        QTest::newRow("bypass R") << "bypass" << 1 << 0 << -4.0 << 5.0 << QByteArray::fromHex("020a0f0500000000") << 0;
        QTest::newRow("delete all, Yes") << "deleteAll" << 0 << int(QMessageBox::Yes) << 0.0 << 5.0
                                         << QByteArray::fromHex("010a0e0501000000") << 1;
        QTest::newRow("delete all, No") << "deleteAll" << 0 << int(QMessageBox::No) << -4.0 << 5.0 << QByteArray() << 1;
        QTest::newRow("copy R to L, L shown") << "r2l" << 0 << 0 << 5.0 << 5.0 << QByteArray() << 1;
        QTest::newRow("copy R to L, R shown") << "r2l" << 1 << 0 << 5.0 << 5.0 << QByteArray() << 0;
        QTest::newRow("copy L to R, L shown") << "l2r" << 0 << 0 << -4.0 << -4.0 << QByteArray() << 0;
        QTest::newRow("copy L to R, R shown") << "l2r" << 1 << 0 << -4.0 << -4.0 << QByteArray() << 1;
    }

    void groupActions()
    {
        QFETCH(QString, action);
        QFETCH(int, editMode);
        QFETCH(int, answer);
        QFETCH(QByteArray, sent);
        QFETCH(int, refreshes);
        resetModel(true);
        EQSet &set = sectionEQ(4);
        set.editMode = editMode;
        setBand(set.groups[0], 0, 1000, -4);
        setBand(set.groups[1], 0, 1000, 5);
        Curve w(4);
        // answer is 0 for the actions that ask no question.
        if (answer)
            answerNextMessageBox(answer);
        if (action == "bypass")
            w.onBypassClicked();
        else if (action == "deleteAll")
            w.onDeleteAllClicked();
        else if (action == "r2l")
            w.onCopyR2L();
        else
            w.onCopyL2R();

        QTEST(set.groups[0].filters[0].gain, "firstGain");
        QTEST(set.groups[1].filters[0].gain, "secondGain");
        // currentGroup() is the group chosen by editMode; only bypass sets its flag.
        QCOMPARE(set.currentGroup().bypass, action == "bypass");
        QCOMPARE(w.m_refreshCount, refreshes);
        if (action == "bypass")
            QCOMPARE(w.redrawLevel(), 1);
        const QVector<QByteArray> messages = takeQueuedMessages();
        QCOMPARE(messages.size(), sent.isEmpty() ? 0 : 1);
        if (!sent.isEmpty())
            QCOMPARE(messages[0].mid(3), sent);
    }

    void tabOrder_data()
    {
        // Tab walks bands 1 to 8, then the LPF in slot 9, the HPF in slot 8, and back to band 1;
        // Backtab walks the other way. Disabled slots are skipped, and with none enabled the
        // selection stays. Selecting a pass filter keeps currentPeq at 5, while a band becomes
        // current as well. Key 0x60 acts as Tab.
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("current");
        // Music: bands 0 to 7, HPF slot 8, LPF slot 9; current band 5 at the start.
        QTest::newRow("next band") << QList<int>{} << 0 << int(Qt::Key_Tab) << 1 << 1;
        QTest::newRow("last band to LPF") << QList<int>{} << 7 << int(Qt::Key_Tab) << 9 << 5;
        QTest::newRow("LPF to HPF") << QList<int>{} << 9 << int(Qt::Key_Tab) << 8 << 5;
        QTest::newRow("HPF to band 1") << QList<int>{} << 8 << int(Qt::Key_Tab) << 0 << 0;
        QTest::newRow("skips disabled") << QList<int>{1, 2} << 0 << int(Qt::Key_Tab) << 3 << 3;
        QTest::newRow("grave accent") << QList<int>{} << 2 << 0x60 << 3 << 3;
        QTest::newRow("back from band 1 to HPF") << QList<int>{} << 0 << int(Qt::Key_Backtab) << 8 << 5;
        QTest::newRow("back from HPF to LPF") << QList<int>{} << 8 << int(Qt::Key_Backtab) << 9 << 5;
        QTest::newRow("back from LPF to last band") << QList<int>{} << 9 << int(Qt::Key_Backtab) << 7 << 7;
        QTest::newRow("back skips disabled") << QList<int>{8, 9} << 0 << int(Qt::Key_Backtab) << 7 << 7;
        QTest::newRow("none enabled: stays")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 3 << int(Qt::Key_Tab) << 3 << 5;
        QTest::newRow("none enabled backwards: stays")
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 3 << int(Qt::Key_Backtab) << 3 << 5;
        QTest::newRow("only the selected one enabled")
            << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9} << 3 << int(Qt::Key_Tab) << 3 << 3;
    }

    void tabOrder()
    {
        QFETCH(QList<int>, disabled);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, selected);
        QFETCH(int, current);
        EQGroup &g = music();
        for (int slot : disabled)
            g.filters[size_t(slot)].enabled = false;
        g.selectedCurve = start;
        g.currentPeq = 5;
        Curve w;
        // Backtab is sent with Shift held.
        QTest::keyClick(&w, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(g.selectedCurve, selected);
        QCOMPARE(g.currentPeq, current);
        // Exactly one refresh, even when the selection does not move.
        QCOMPARE(w.m_refreshCount, 1);
    }

    void contextMenuEntries_data()
    {
        // Copy entries appear on tabs 4 and 7, not on 0 or 1, and are disabled while linked. The
        // delete entry numbers the selected band from one, so slot 2 gives "Delete EQ Filter-3",
        // and it is left out when a pass filter is selected. A bypassed group's entry reads "EQ
        // Bypassed".
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<bool>("bypass");
        QTest::addColumn<bool>("passSelected");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("copyEnabled");
        const QString r2l = QStringLiteral("Copy R CH to L CH");
        const QString l2r = QStringLiteral("Copy L CH to R CH");
        QTest::newRow("music") << 0 << 0 << false << false
                               << QStringList{"Bypass All", "Delete All", "Delete EQ Filter-3"} << true;
        QTest::newRow("microphone") << 1 << 0 << false << false
                                    << QStringList{"Bypass All", "Delete All", "Delete EQ Filter-3"} << true;
        QTest::newRow("main") << 4 << 0 << false << false
                              << QStringList{r2l, l2r, "Bypass All", "Delete All", "Delete EQ Filter-3"} << true;
        QTest::newRow("surround linked") << 7 << 2 << false << false
                                         << QStringList{r2l, l2r, "Bypass All", "Delete All", "Delete EQ Filter-3"}
                                         << false;
        QTest::newRow("centre bypassed, HPF selected") << 5 << 0 << true << true
                                                       << QStringList{"EQ Bypassed", "Delete All"} << true;
    }

    void contextMenuEntries()
    {
        QFETCH(int, tab);
        QFETCH(int, editMode);
        QFETCH(bool, bypass);
        QFETCH(bool, passSelected);
        QFETCH(QStringList, entries);
        QFETCH(bool, copyEnabled);
        EQSet &set = sectionEQ(tab);
        set.editMode = editMode;
        EQGroup &g = set.currentGroup();
        g.bypass = bypass;
        g.currentPeq = 2;
        g.selectedCurve = passSelected ? g.hpfIndex : 2;
        Curve w(tab);
        // Called directly, so the menu is built without being shown.
        w.fillContextMenu();
        QStringList texts;
        for (QAction *a : w.contextMenu()->actions()) {
            texts << a->text();
            if (a->text().startsWith("Copy"))
                QCOMPARE(a->isEnabled(), copyEnabled);
            // The only checkable entry must be checked exactly when the group is bypassed.
            if (a->isCheckable())
                QCOMPARE(a->isChecked(), bypass);
        }
        QCOMPARE(texts, entries);
    }

    void contextMenuOnlyInsidePlot_data()
    {
        // Column 39 lies one left of the plot, row kHeight - 30 in the info box strip, and row 10
        // in the button strip.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("shown");
        QTest::newRow("inside") << QPoint(500, 100) << true;
        QTest::newRow("left margin") << QPoint(39, 100) << false;
        QTest::newRow("info box strip") << QPoint(500, kHeight - 30) << false;
        QTest::newRow("button strip") << QPoint(500, 10) << false;
    }

    void contextMenuOnlyInsidePlot()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, shown);
        Curve w;
        w.show();
        bool popped = false;
        // If the menu is shown modally, sendEvent returns only after it closes, so a timer records
        // any open popup after 50 ms and closes it; the 100 ms wait lets the timer fire when
        // nothing is shown.
        QTimer::singleShot(50, [&popped] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                popped = true;
                popup->close();
            }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w.mapToGlobal(at));
        QApplication::sendEvent(&w, &e);
        QTest::qWait(100);
        QCOMPARE(popped, shown);
    }

    void nothingQueuedWhileDisconnected()
    {
        // Disconnected, each editing path still changes the model: the drag moves band 1, the
        // press adds band 2, and Delete All clears band 1. Yet nothing may be queued.
        resetModel(false);
        EQGroup &g = music();
        setBand(g, 0, 1000, 6);
        Curve w;

        const QPoint handle(w.freqToX(1000), w.gainToY(6));
        press(&w, handle);
        moveHeld(&w, handle + QPoint(30, -20));
        release(&w, handle + QPoint(30, -20));
        QVERIFY(g.filters[0].freq > 1000);
        press(&w, QPoint(w.freqToX(5000), w.gainToY(0)));
        release(&w, QPoint(w.freqToX(5000), w.gainToY(0)));
        QVERIFY(g.filters[1].enabled);
        QTest::keyClick(&w, Qt::Key_Up);
        QTest::keyClick(&w, Qt::Key_Tab);
        w.onBypassClicked();
        // Armed before Delete All asks for confirmation.
        answerNextMessageBox(QMessageBox::Yes);
        w.onDeleteAllClicked();
        QCOMPARE(g.filters[0].gain, 0.0);
        QVERIFY(takeQueuedMessages().isEmpty());
    }

    void senderMessages_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("editMode");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("bytes"); // every message after its sequence number, in order
        // Each row's bytes are every message of the call with byte 1, the sequence number,
        // removed, concatenated in order. Tabs 8 and 9 use the standalone mic-type and
        // speaker-type sets.
        auto m = [](const char *hex) { return QByteArray::fromHex(hex); };
        QTest::newRow("speaker type gain") << 9 << 0 << "gain" << m("0b04" "0200" "0e09" "00004040");
        QTest::newRow("mic type Q") << 8 << 0 << "q" << m("0b04" "0402" "0e0a" "0000c03f");
        QTest::newRow("main R enable") << 4 << 1 << "enable" << m("0b04" "0802" "0f05" "01000000");
        QTest::newRow("main linked enable: first group") << 4 << 2 << "enable" << m("0b04" "0802" "0e05" "01000000");
        QTest::newRow("music band frequency") << 0 << 0 << "freq2" << m("0b04" "0302" "0e01" "00007a44");
        QTest::newRow("music HPF frequency") << 0 << 0 << "freq8" << m("0b04" "0308" "0e01" "00007a44");
        QTest::newRow("music LPF frequency") << 0 << 0 << "freq9" << m("0b04" "0309" "0e01" "00007a44");
        QTest::newRow("music bypass off") << 0 << 0 << "bypassOff" << m("0b04" "020a" "0e01" "01000000");
        QTest::newRow("echo delete all") << 2 << 0 << "deleteAll" << m("0b04" "0107" "0e03" "01000000");
        QTest::newRow("surround link keeping R") << 7 << 0 << "link1" << m("0b04" "0000" "0e08" "02000000");
        QTest::newRow("microphone unlink") << 1 << 2 << "unlink" << m("0b04" "0000" "0e02" "00000000");
        QTest::newRow("centre delete band 3")
            << 5 << 0 << "deleteFilter" << m("0b04" "0802" "0e06" "00000000" "0b04" "0202" "0e06" "00000000");
        QTest::newRow("subwoofer new band 2")
            << 6 << 0 << "filter"
            << m("0b04" "0101" "0e07" "00000000" "0b04" "0301" "0e07" "00007a44" "0b04" "0401" "0e07" "1f852b40"
                 "0b04" "0201" "0e07" "00000000" "0b04" "0801" "0e07" "01000000");
        QTest::newRow("main linked gain and frequency")
            << 4 << 2 << "gainFreq" << m("0f04" "0700" "0e05" "0000c0c0" "00007a44");
    }

    void senderMessages()
    {
        QFETCH(int, tab);
        QFETCH(int, editMode);
        QFETCH(QString, call);
        QFETCH(QByteArray, bytes);
        resetModel(true);
        // A copy, so the sends act on this set and not on the shared section.
        EQSet set = tab == 8 ? DeviceData::micTypeEQ() : tab == 9 ? DeviceData::speakerTypeEQ() : sectionEQ(tab);
        set.editMode = editMode;
        TestEQWidget w(tab, &set);
        if (call == "gain")
            w.sendGain(0, 3.0f);
        else if (call == "q")
            w.sendQ(2, 1.5f);
        else if (call == "enable")
            w.sendEnable(2, true);
        else if (call.startsWith("freq"))
            w.sendFreq(call.mid(4).toInt(), 1000.0f);
        else if (call == "bypassOff")
            w.sendBypass(false);
        else if (call == "deleteAll")
            w.sendDeleteAll();
        else if (call == "link1")
            w.sendLink(1);
        else if (call == "unlink")
            w.sendUnlink(0);
        else if (call == "deleteFilter")
            w.sendDeleteFilter(2);
        else if (call == "filter")
            w.sendFilter(1, 0, 1000.0f, 2.68f, 0.0f);
        else
            w.sendGainFreq(0, -6.0f, 1000.0f);

        const QVector<QByteArray> sent = takeQueuedMessages();
        QByteArray withoutSeq;
        for (int i = 0; i < sent.size(); ++i) {
            // The sequence numbers of one call run on by one from the first, compared as quint8 so
            // they wrap after 255.
            QCOMPARE(quint8(sent[i][1]), quint8(sent[0][1] + i));
            withoutSeq += sent[i].left(1) + sent[i].mid(2);
        }
        QCOMPARE(withoutSeq.toHex(), bytes.toHex());
    }

    void senderWithoutIdentifierSendsNothing()
    {
        // An unknown tab 10 sends nothing for gain, gain-and-frequency and bypass, and the centre
        // page, tab 5, sends nothing for a link; each refusal logs once, four in all.
        resetModel(true);
        LogCapture log;
        EQSet set = EQSet::standard(1, 8, EQLowPass::SecondOrder);
        TestEQWidget unknownTab(10, &set);
        unknownTab.sendGain(0, 3.0f);
        unknownTab.sendGainFreq(0, 3.0f, 100.0f);
        unknownTab.sendBypass(true);
        TestEQWidget centre(5, &sectionEQ(5));
        centre.sendLink(0);
        QVERIFY(takeQueuedMessages().isEmpty());
        QCOMPARE(log.count("EQ curve sends nothing"), 4);
    }
};

int main(int argc, char **argv)
{
    // As in the application tests, the application object exists before any widget is built.
    TL450Application app(argc, argv);
    TestEQWidgetCurve test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eqwidget.moc"
