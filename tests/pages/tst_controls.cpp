#include "ButtonLabel.h"
#include "ButtonSlider.h"
#include "DesktopScaling.h"
#include "EnableButton.h"
#include "GroupFrame.h"
#include "LEDWidget.h"
#include "LevelMeter.h"
#include "MarkButton.h"
#include "PagePlacement.h"
#include "PaneFrame.h"
#include "PixmapImage.h"
#include "RadioButton.h"
#include "SliderCaption.h"
#include "TypedValue.h"
#include "ValueBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Paints a slider's own decoration (no groove, no handle) onto a white image.
class DecorationProbe : public ButtonSlider
{
public:
    using ButtonSlider::ButtonSlider;

    QImage decoration()
    {
        QImage image(size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font());
        paintDecoration(painter);
        return image;
    }
};

bool isDark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Rows of a vertical slider's decoration with a major mark (22..27) or a minor one (23..26).
void countVerticalMarks(const QImage &image, int *major, int *minor)
{
    *major = 0;
    *minor = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (isDark(image, 22, y) && isDark(image, 27, y))
            ++*major;
        else if (isDark(image, 23, y) && isDark(image, 26, y) && !isDark(image, 22, y))
            ++*minor;
    }
}

int darkPixels(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += isDark(image, x, y);
    return n;
}

// The lengths of the runs of dark device pixels along a row or column, from..to inclusive.
QVector<int> darkRuns(const QImage &image, QPoint from, QPoint to)
{
    return pixelRuns(image, from, to, [](QRgb c) { return qGray(c) < 128; });
}

QColor centrePixel(QWidget *w)
{
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    // A value box reports a typed value once, when it is ended; never a prefix of it, nothing
    // for Enter on an unchanged value, and each arrow or page step at once.
    void valueBoxCommits_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("commit");
        QTest::addColumn<QList<double>>("reported");
        QTest::newRow("1234.5, Enter") << "1234.5" << int(Commit::Enter) << QList<double>{1234.5};
        QTest::newRow("-6.5, Return") << "-6.5" << int(Commit::Return) << QList<double>{-6.5};
        QTest::newRow("200.1, focus away") << "200.1" << int(Commit::FocusOut) << QList<double>{200.1};
        QTest::newRow("unchanged") << "100" << int(Commit::Return) << QList<double>{};
        // A number is taken whole: to the nearest bound, rounded to one decimal, halves away
        // from zero; a text that is no number reverts.
        QTest::newRow("25000 to the top") << "25000" << int(Commit::Enter) << QList<double>{20000.0};
        QTest::newRow("-25 to the bottom") << "-25" << int(Commit::FocusOut) << QList<double>{-20.0};
        QTest::newRow("345.67 rounded") << "345.67" << int(Commit::Enter) << QList<double>{345.7};
        QTest::newRow("345.65, a half, up") << "345.65" << int(Commit::Enter) << QList<double>{345.7};
        QTest::newRow("-0.05, a half, down") << "-0.05" << int(Commit::Enter) << QList<double>{-0.1};
        QTest::newRow("-0.04 is 0") << "-0.04" << int(Commit::Enter) << QList<double>{0.0};
        QTest::newRow(".5") << ".5" << int(Commit::Enter) << QList<double>{0.5};
        QTest::newRow("19.99 carries") << "19.99" << int(Commit::Enter) << QList<double>{20.0};
        QTest::newRow("100.04 is unchanged") << "100.04" << int(Commit::Enter) << QList<double>{};
        QTest::newRow("no number") << "abc" << int(Commit::Enter) << QList<double>{};
        QTest::newRow("a sign alone") << "-" << int(Commit::FocusOut) << QList<double>{};
        QTest::newRow("nothing") << "" << int(Commit::Enter) << QList<double>{};
    }

    void valueBoxCommits()
    {
        QFETCH(QString, keys);
        QFETCH(int, commit);
        QFETCH(QList<double>, reported);
        DoubleValueBox box(nullptr);
        box.setRange(-20.0, 20000.0);
        box.setDecimals(1);
        box.setValue(100.0);
        QSignalSpy spy(&box, qOverload<double>(&QDoubleSpinBox::valueChanged));
        typeKeys(&box, keys);
        QCOMPARE(spy.count(), 0);
        commitTyped(&box, Commit(commit));
        QList<double> values;
        for (const QList<QVariant> &args : spy)
            values << args.first().toDouble();
        QCOMPARE(values, reported);
        // A typed -0 is reported as +0, so no negative zero reaches the device.
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(std::signbit(values[i]), std::signbit(reported[i]));
        QCOMPARE(box.text(), box.textFromValue(box.value()));
    }

    // A whole-number box keeps a decimal point, a sign and digits beyond its range while typing
    // and commits the number rounded (halves away from zero) and brought to the range.
    void wholeNumberBoxTakesTheNumber_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("7.5") << "7.5" << QList<int>{8};
        QTest::newRow("-3.5") << "-3.5" << QList<int>{-4};
        QTest::newRow("2.4") << "2.4" << QList<int>{2};
        QTest::newRow("60") << "60" << QList<int>{20};
        QTest::newRow("-50") << "-50" << QList<int>{-40};
        QTest::newRow("a long number") << "123456789012345678901234567890" << QList<int>{20};
        QTest::newRow("-6.4 is unchanged") << "-6.4" << QList<int>{};
        // Number characters that make no number: the box goes back, nothing is reported.
        QTest::newRow("two points") << "1.2.3" << QList<int>{};
        QTest::newRow("a sign inside") << "5-3" << QList<int>{};
        QTest::newRow("two signs") << "--5" << QList<int>{};
        QTest::newRow("a group separator") << "1,5" << QList<int>{};
        // Other characters are refused as they are typed.
        QTest::newRow("a letter") << "1x2" << QList<int>{12};
    }

    void wholeNumberBoxTakesTheNumber()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, reported);
        IntValueBox box(nullptr);
        box.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        box.setRange(-40, 20);
        box.setSuffix(QStringLiteral(" ms"));
        box.setValue(-6);
        QSignalSpy spy(&box, qOverload<int>(&QSpinBox::valueChanged));
        typeKeys(&box, keys);
        QCOMPARE(spy.count(), 0);
        commitTyped(&box, Commit::Enter);
        QList<int> values;
        for (const QList<QVariant> &args : spy)
            values << args.first().toInt();
        QCOMPARE(values, reported);
        QCOMPARE(box.value(), reported.isEmpty() ? -6 : reported.last());
    }

    // The number is read in the box's locale; the keyboard's digits and minus count in every
    // locale, beside the locale's own, and so does its "." as the point where it groups nothing;
    // its "," and the marks that part digits in other scripts ("/", the Arabic and the Chinese
    // ones) make no number where the locale's point is another. The keypad's decimal key, a
    // "." or a "," as the layout has it, is the locale's point.
    void valueBoxReadsItsLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<double>("value");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale swiss(QLocale::German, QLocale::Switzerland);
        const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        const QLocale persian(QLocale::Persian, QLocale::Iran);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        const Qt::KeyboardModifiers keyboard = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        QTest::newRow("German 3,45") << german << "3,45" << keyboard << 3.5;
        QTest::newRow("German 7.5, no number") << german << "7.5" << keyboard << 2.0;
        QTest::newRow("German keypad 7.5") << german << "7.5" << keypad << 7.5;
        QTest::newRow("English keypad 7,5") << english << "7,5" << keypad << 7.5;
        QTest::newRow("Swiss keypad 7,5") << swiss << "7,5" << keypad << 7.5;
        QTest::newRow("Swiss 7,5, no number") << swiss << "7,5" << keyboard << 2.0;
        QTest::newRow("Swiss 7.5") << swiss << "7.5" << keyboard << 7.5;
        QTest::newRow("German -3,5") << german << "-3,5" << keyboard << -3.5;
        QTest::newRow("Swedish -3,5") << swedish << "-3,5" << keyboard << -3.5;
        QTest::newRow("French 7.5") << french << "7.5" << keyboard << 7.5;
        QTest::newRow("French 7,5") << french << "7,5" << keyboard << 7.5;
        QTest::newRow("French 7,5.2, no number") << french << "7,5.2" << keyboard << 2.0;
        QTest::newRow("Russian -2.45") << russian << "-2.45" << keyboard << -2.5;
        QTest::newRow("Russian keypad 7.5") << russian << "7.5" << keypad << 7.5;
        QTest::newRow("Arabic 12") << arabic << "12" << keyboard << 12.0;
        QTest::newRow("Arabic 7.5") << arabic << "7.5" << keyboard << 7.5;
        QTest::newRow("Arabic 7,5, no number") << arabic << "7,5" << keyboard << 2.0;
        QTest::newRow("Arabic 7\u060C5, no number") << arabic << QStringLiteral("7\u060C5") << keyboard << 2.0;
        QTest::newRow("English 7\u066B5, no number") << english << QStringLiteral("7\u066B5") << keyboard << 2.0;
        QTest::newRow("English 7\u066C5, no number") << english << QStringLiteral("7\u066C5") << keyboard << 2.0;
        QTest::newRow("Arabic 25 to the top") << arabic << "25" << keyboard << 20.0;
        QTest::newRow("Arabic -3,45 with its point") << arabic << QStringLiteral("-3\u066B45") << keyboard << -3.5;
        QTest::newRow("Arabic's own 12") << arabic << QStringLiteral("\u0661\u0662") << keyboard << 12.0;
        QTest::newRow("Arabic's own -3,45")
            << arabic << QStringLiteral("-\u0663\u066B\u0664\u0665") << keyboard << -3.5;
        QTest::newRow("Persian 12") << persian << "12" << keyboard << 12.0;
        QTest::newRow("Persian -25 to the bottom") << persian << "-25" << keyboard << -20.0;
        QTest::newRow("Chinese 2\u30025, no number") << chinese << QStringLiteral("2\u30025") << keyboard << 2.0;
        QTest::newRow("Chinese 2\uFF0E5, no number") << chinese << QStringLiteral("2\uFF0E5") << keyboard << 2.0;
        QTest::newRow("Chinese 2\uFF0C5, no number") << chinese << QStringLiteral("2\uFF0C5") << keyboard << 2.0;
        QTest::newRow("Persian 2/5, no number") << persian << "2/5" << keyboard << 2.0;
        QTest::newRow("Persian's own 2,5") << persian << QStringLiteral("\u06F2\u066B\u06F5") << keyboard << 2.5;
        QTest::newRow("Persian 3,45 with its point") << persian << QStringLiteral("3\u066B45") << keyboard << 3.5;
        QTest::newRow("Persian's own 12") << persian << QStringLiteral("\u06F1\u06F2") << keyboard << 12.0;
        QTest::newRow("Persian's own -3,45")
            << persian << QStringLiteral("-\u06F3\u066B\u06F4\u06F5") << keyboard << -3.5;
    }

    void valueBoxReadsItsLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, keys);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(double, value);
        DoubleValueBox box(nullptr);
        box.setLocale(locale);
        box.setRange(-20.0, 20.0);
        box.setDecimals(1);
        box.setValue(2.0);
        typeKeys(&box, keys, modifiers);
        commitTyped(&box, Commit::Return);
        QCOMPARE(box.value(), value);
        QCOMPARE(box.text(), locale.toString(value, 'f', 1));
    }

    // The dialogs' commit of the box that has the focus: as Enter, once.
    void focusedValueBoxCommitted()
    {
        QWidget window;
        auto *box = new IntValueBox(&window);
        box->setRange(0, 40);
        auto *other = new IntValueBox(&window);
        box->setFocus();
        QSignalSpy spy(box, qOverload<int>(&QSpinBox::valueChanged));
        QSignalSpy otherSpy(other, qOverload<int>(&QSpinBox::valueChanged));
        typeKeys(box, QStringLiteral("7.5"));
        commitFocusedValueBox(&window);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(box->value(), 8);
        commitFocusedValueBox(&window);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(otherSpy.count(), 0);
    }

    void valueBoxStepsAtOnce()
    {
        IntValueBox box(nullptr);
        box.setRange(-40, 6);
        box.setValue(-6);
        QSignalSpy spy(&box, qOverload<int>(&QSpinBox::valueChanged));
        QTest::keyClick(&box, Qt::Key_Up);
        QTest::keyClick(&box, Qt::Key_PageDown);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).first().toInt(), -5);
        QCOMPARE(spy.at(1).first().toInt(), -15);
    }

    void imagesEmbedded();
    void renderSmoke_data();
    void renderSmoke();
    void levelSliderTicks();
    void sliderLinesOnWholeDevicePixels_data();
    void sliderLinesOnWholeDevicePixels();
    void sliderTickRangeByOrientation();
    void horizontalScaleOnlyWhenSet();
    void sliderDegenerateTables();
    void markButtonRestyles();
    void enableButtonStyles();
    void ledColours_data();
    void ledColours();
    void ledEdgesOnWholeDevicePixels();
    void meterLightsBelowCount_data();
    void meterLightsBelowCount();
    void meterRepaintsOnlyChanges();
    void tinyFramesPaintNoBackground();
    void paneFramePicture();
    void sliderCaptionKeepsABlankRow();
    void fitSpinBoxesMovesOnlyRowsThatNeedRoom();
    void fitSpinBoxesKeepsAColumnsEdge_data();
    void fitSpinBoxesKeepsAColumnsEdge();
};

void TestControls::imagesEmbedded()
{
    for (const char *name : {":FrameBackground.png", ":Mic.png", ":Mic-logo.png", ":Speaker.png",
                             ":Speaker-logo.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
}

using Factory = std::function<QWidget *(QWidget *parent)>;
Q_DECLARE_METATYPE(Factory)

void TestControls::renderSmoke_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ButtonLabel") << Factory([](QWidget *p) {
        return new ButtonLabel(QStringLiteral("Music Input Source"), p);
    }) << QSize(200, 35);
    QTest::newRow("ButtonSlider vertical") << Factory([](QWidget *p) {
        auto *s = new ButtonSlider(p, Qt::Vertical);
        prepareLevelSlider(s, QStringLiteral(" 0"));
        return s;
    }) << QSize(50, 300);
    QTest::newRow("ButtonSlider horizontal") << Factory([](QWidget *p) {
        auto *s = new ButtonSlider(p, Qt::Horizontal);
        s->m_scaleLabelCount = 5;
        s->m_scaleDivisions = 4;
        return s;
    }) << QSize(300, 60);
    QTest::newRow("EnableButton") << Factory([](QWidget *p) {
        auto *b = new EnableButton(QStringLiteral("VOD"), p);
        b->setEnableFlag(true);
        return b;
    }) << QSize(80, 23);
    QTest::newRow("MarkButton") << Factory([](QWidget *p) {
        auto *b = new MarkButton(QStringLiteral("Mute"), p);
        b->setObjectName(QStringLiteral("muteButton"));
        b->setMarkFlag(true);
        return b;
    }) << QSize(60, 20);
    QTest::newRow("RadioButton") << Factory([](QWidget *p) {
        return new RadioButton(QStringLiteral("DJ"), p);
    }) << QSize(80, 24);
    QTest::newRow("RadioButton without text") << Factory([](QWidget *p) {
        return new RadioButton(p);
    }) << QSize(24, 24);
    QTest::newRow("GroupFrame with background") << Factory([](QWidget *p) {
        return new GroupFrame(p, true);
    }) << QSize(200, 150);
    QTest::newRow("GroupFrame plain") << Factory([](QWidget *p) {
        return new GroupFrame(p, false);
    }) << QSize(200, 150);
    QTest::newRow("LEDWidget") << Factory([](QWidget *p) {
        return new LEDWidget(p);
    }) << QSize(20, 10);
    QTest::newRow("PaneFrame") << Factory([](QWidget *p) {
        auto *f = new PaneFrame(p);
        f->setPixmap(QStringLiteral(":Mic.png"), 1.0);
        f->setLogo(QStringLiteral(":Mic-logo.png"));
        return f;
    }) << QSize(255, 370);
}

void TestControls::renderSmoke()
{
    QFETCH(Factory, make);
    QFETCH(QSize, size);
    QWidget parent;
    QWidget *w = make(&parent);
    w->resize(size);
    const QPixmap shot = w->grab();
    QCOMPARE(shot.size(), size);
}

void TestControls::levelSliderTicks()
{
    DecorationProbe slider(nullptr, Qt::Vertical);
    prepareLevelSlider(&slider, QStringLiteral("  0"));
    QCOMPARE(slider.minimum(), -40);
    QCOMPARE(slider.maximum(), 6);
    QCOMPARE(slider.singleStep(), 1);
    QCOMPARE(slider.pageStep(), 1);

    // 3 px per dB keeps every mark on a row of its own.
    slider.resize(60, 32 + 46 * 3);
    const QImage image = slider.decoration();
    int major = 0;
    int minor = 0;
    countVerticalMarks(image, &major, &minor);
    QCOMPARE(major, 2 + 9); // the two scale ends and every 5 dB inside
    QCOMPARE(minor, 36);

    // Labelled rows: the ends, -30, -20, -10 and the zero label; unlabelled -35 ... -5 not.
    const int h = slider.height();
    auto yOf = [h](int v) { return h - 18 - (h - 32) * (v + 40) / 46; };
    for (int v : {-40, -30, -20, -10, 0, 6})
        QVERIFY2(darkPixels(image, QRect(31, yOf(v) - 6, 29, 12)) > 0, qPrintable(QString::number(v)));
    for (int v : {-35, -25, -15, -5})
        QCOMPARE(darkPixels(image, QRect(31, yOf(v) - 1, 29, 3)), 0);
}

void TestControls::sliderLinesOnWholeDevicePixels_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("vertical level slider") << true;
    QTest::newRow("horizontal scale") << false;
}

// Wherever a mark falls on the device's pixels, it is as many whole device pixels thick as the
// scale rounds to, and the two-pixel base line as many as twice the scale.
void TestControls::sliderLinesOnWholeDevicePixels()
{
    QFETCH(bool, vertical);
    QWidget window;
    window.resize(300, 300);
    auto *slider = new ButtonSlider(&window, vertical ? Qt::Vertical : Qt::Horizontal);
    int marks = 0;
    // Wide across, so that the groove and the handle keep clear of the marks.
    if (vertical) {
        prepareLevelSlider(slider, QStringLiteral(" 0"));
        slider->setGeometry(13, 7, 200, 32 + 46 * 3);
        marks = 2 + 9 + 36;
    } else {
        slider->m_scaleLabelCount = 5;
        slider->m_scaleDivisions = 4;
        slider->setGeometry(13, 7, 34 + 16 * 6, 200);
        marks = 17;
    }
    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(ratio, desktopScale());
    auto device = [ratio](double logical) { return int(std::floor(logical * ratio)); };
    const QRect r = slider->geometry();
    const int line = std::max(1, qRound(ratio));
    const int baseLine = std::max(1, qRound(2 * ratio));
    if (vertical) {
        // Column 24 crosses every mark and nothing else; row 20 crosses the base line alone.
        const int x = device(r.x() + 24.5);
        QCOMPARE(darkRuns(image, QPoint(x, device(r.y())), QPoint(x, device(r.bottom()))),
                 QVector<int>(marks, line));
        const int y = device(r.y() + 20.5);
        QCOMPARE(darkRuns(image, QPoint(device(r.x()), y), QPoint(device(r.x() + 20), y)),
                 QVector<int>{baseLine});
    } else {
        const int y0 = r.height() - 9;
        const int y = device(r.y() + y0 - 11.5);
        QCOMPARE(darkRuns(image, QPoint(device(r.x()), y), QPoint(device(r.right()), y)),
                 QVector<int>(marks, line));
        const int x = device(r.x() + 20.5);
        QCOMPARE(darkRuns(image, QPoint(x, device(r.y() + y0 - 5)), QPoint(x, device(r.bottom()))),
                 QVector<int>{baseLine});
    }
}

void TestControls::sliderTickRangeByOrientation()
{
    DecorationProbe vertical(nullptr, Qt::Vertical);
    vertical.setRange(0, 10);
    vertical.addMajorTick(0, QString(), false);
    vertical.addMajorTick(10, QString(), false);
    vertical.addMajorTick(5, QString(), false);
    vertical.resize(50, 132);
    int major = 0;
    int minor = 0;
    countVerticalMarks(vertical.decoration(), &major, &minor);
    QCOMPARE(major, 1); // the ends are excluded on a vertical slider

    DecorationProbe horizontal(nullptr, Qt::Horizontal);
    horizontal.setRange(0, 10);
    horizontal.addMajorTick(0, QString(), false);
    horizontal.addMajorTick(10, QString(), false);
    horizontal.addMajorTick(11, QString(), false);
    horizontal.resize(134, 60);
    const QImage image = horizontal.decoration();
    const int markRow = 60 - 9 - 15; // between y0 - 16 and y0 - 14: major marks only
    QVERIFY(isDark(image, 14, markRow));
    QVERIFY(isDark(image, 14 + 100, markRow));
    QCOMPARE(darkPixels(image, QRect(15, markRow, 99, 1)), 0);
    QCOMPARE(darkPixels(image, QRect(115, markRow, 19, 1)), 0);
}

void TestControls::horizontalScaleOnlyWhenSet()
{
    DecorationProbe slider(nullptr, Qt::Horizontal);
    slider.resize(300, 60);
    const QRect aboveBaseLine(0, 0, 300, 60 - 9 - 1);
    QCOMPARE(darkPixels(slider.decoration(), aboveBaseLine), 0);
    QVERIFY(isDark(slider.decoration(), 150, 60 - 9));

    slider.m_scaleLabelCount = 5;
    slider.m_scaleDivisions = 1;
    const QImage image = slider.decoration();
    // "0 CM" at the left end and "100 CM" at the right end.
    QVERIFY(darkPixels(image, QRect(0, 0, 44, 35)) > 0);
    QVERIFY(darkPixels(image, QRect(236, 0, 64, 35)) > 0);
}

void TestControls::sliderDegenerateTables()
{
    // A full table ignores the 81st tick.
    DecorationProbe full(nullptr, Qt::Vertical);
    full.setRange(0, 100);
    for (int i = 0; i < ButtonSlider::kMaxTicks; ++i)
        full.addMinorTick(10, QString(), false);
    full.addMinorTick(50, QString(), false);
    full.resize(50, 132);
    int major = 0;
    int minor = 0;
    countVerticalMarks(full.decoration(), &major, &minor);
    QCOMPARE(minor, 1);

    // Fewer scale labels than the label count: marks for all, texts for the ones given.
    DecorationProbe shortLabels(nullptr, Qt::Vertical);
    shortLabels.m_scaleLabelCount = 3;
    shortLabels.m_scaleDivisions = 1;
    shortLabels.m_scaleLabels = QStringList{QStringLiteral("low")};
    shortLabels.resize(80, 132);
    const QImage image = shortLabels.decoration();
    countVerticalMarks(image, &major, &minor);
    QCOMPARE(major, 3);
    QVERIFY(darkPixels(image, QRect(31, 132 - 18 - 6, 49, 12)) > 0);
    QCOMPARE(darkPixels(image, QRect(31, 20, 49, 80)), 0);

    // No range: a horizontal tick at the only value stands at the minimum end.
    DecorationProbe empty(nullptr, Qt::Horizontal);
    empty.setRange(3, 3);
    empty.addMajorTick(3, QStringLiteral("3"), true);
    empty.resize(134, 60);
    QVERIFY(isDark(empty.decoration(), 14, 60 - 9 - 15));
    DecorationProbe emptyVertical(nullptr, Qt::Vertical);
    emptyVertical.setRange(3, 3);
    emptyVertical.addMajorTick(3, QString(), false);
    emptyVertical.resize(50, 132);
    countVerticalMarks(emptyVertical.decoration(), &major, &minor);
    QCOMPARE(major, 0);
}

void TestControls::markButtonRestyles()
{
    qApp->setStyleSheet(QStringLiteral("#muteButton[markFlag=true] { border: none; background: rgb(255, 0, 0); }"
                                       "#muteButton[markFlag=false] { border: none; background: rgb(0, 255, 0); }"));
    MarkButton button(QString(), nullptr);
    button.setObjectName(QStringLiteral("muteButton"));
    button.resize(60, 20);
    QCOMPARE(button.markFlag(), false);

    button.setMarkFlag(true);
    QCOMPARE(button.property("markFlag").toBool(), true);
    QCOMPARE(centrePixel(&button), QColor(255, 0, 0));
    button.setMarkFlag(false);
    QCOMPARE(button.markFlag(), false);
    QCOMPARE(centrePixel(&button), QColor(0, 255, 0));
    qApp->setStyleSheet(QString());
}

void TestControls::enableButtonStyles()
{
    EnableButton button(QStringLiteral("VOD"), nullptr);
    QCOMPARE(button.objectName(), QStringLiteral("EnableButton"));
    QVERIFY(button.styleSheet().isEmpty());
    button.resize(80, 23);

    button.setEnableFlag(false);
    QCOMPARE(button.property("enableFlag").toBool(), false);
    QVERIFY(button.styleSheet().startsWith(QLatin1String("#EnableButton[enableFlag=false]")));
    const QColor off = centrePixel(&button);
    QCOMPARE(off.red(), off.blue()); // grey gradient

    button.setEnableFlag(true);
    const QString onSheet = button.styleSheet();
    QVERIFY(onSheet.startsWith(QLatin1String("#EnableButton[enableFlag=true]")));
    QCOMPARE(centrePixel(&button), QColor(0x00, 0x7a, 0xcc));
    button.setEnableFlag(true);
    QCOMPARE(button.styleSheet(), onSheet);
}

void TestControls::ledColours_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red lit") << 0 << true << QColor(239, 44, 67);
    QTest::newRow("red dark") << 0 << false << QColor(53, 17, 19);
    QTest::newRow("amber lit") << 1 << true << QColor(246, 150, 51);
    QTest::newRow("green dark") << 2 << false << QColor(23, 36, 22);
}

void TestControls::ledColours()
{
    QFETCH(int, colour);
    QFETCH(bool, on);
    QFETCH(QColor, expected);
    LEDWidget led(nullptr);
    led.resize(20, 10);
    led.m_color = colour;
    led.m_on = on;
    QCOMPARE(centrePixel(&led), expected);
    QCOMPARE(led.grab().toImage().pixelColor(0, 0), QColor(Qt::black));
}

// Wherever a lamp falls on the device's pixels, its top and left edges are one whole device
// pixel of black.
void TestControls::ledEdgesOnWholeDevicePixels()
{
    QWidget window;
    window.resize(220, 120);
    QVector<LEDWidget *> leds;
    for (int i = 0; i < 8; ++i) {
        auto *led = new LEDWidget(&window);
        led->m_color = LEDWidget::Amber;
        led->m_on = true;
        led->setGeometry(10 + 25 * i, 10 + 13 * i, 20, 10);
        leds << led;
    }
    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(ratio, desktopScale());
    auto device = [ratio](double logical) { return int(std::floor(logical * ratio)); };
    for (const LEDWidget *led : leds) {
        const QRect r = led->geometry();
        const int y = device(r.y() + 5.5);
        QCOMPARE(darkRuns(image, QPoint(device(r.x() - 2), y), QPoint(device(r.right() + 2), y)),
                 QVector<int>{1});
        const int x = device(r.x() + 10.5);
        QCOMPARE(darkRuns(image, QPoint(x, device(r.y() - 2)), QPoint(x, device(r.bottom() + 2))),
                 QVector<int>{1});
        // Each edge is the lamp's outermost device row or column.
        QVERIFY(isDark(image, x, qRound(r.y() * ratio)));
        QVERIFY(isDark(image, qRound(r.x() * ratio), y));
    }
}

void TestControls::meterLightsBelowCount_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("7, clip stays dark") << 7;
    QTest::newRow("8, all lit") << 8;
    QTest::newRow("9") << 9;
    QTest::newRow("-1") << -1;
}

void TestControls::meterLightsBelowCount()
{
    QFETCH(int, count);
    QWidget page;
    LevelMeter::Channel left;
    LevelMeter::Channel right;
    LevelMeter::createChannels(&page, left, right);
    for (int i = 0; i < LevelMeter::kLedCount; ++i) {
        const int expected = i == 7 ? LEDWidget::Red : i == 6 ? LEDWidget::Amber : LEDWidget::Green;
        QCOMPARE(left[i]->m_color, expected);
        QCOMPARE(right[i]->m_color, expected);
    }
    LevelMeter::update(left, count);
    LevelMeter::update(right, 8 - count);
    for (int i = 0; i < LevelMeter::kLedCount; ++i) {
        QCOMPARE(left[i]->m_on, i < count);
        QCOMPARE(right[i]->m_on, i < 8 - count);
    }
}

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

void TestControls::meterRepaintsOnlyChanges()
{
    QWidget page;
    page.resize(100, 200);
    LevelMeter::Channel left;
    LevelMeter::Channel right;
    LevelMeter::createChannels(&page, left, right);
    PaintCounter counters[LevelMeter::kLedCount];
    for (int i = 0; i < LevelMeter::kLedCount; ++i) {
        left[i]->setGeometry(10, 180 - 20 * i, 20, 10);
        left[i]->installEventFilter(&counters[i]);
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();

    auto settle = [&]() {
        for (PaintCounter &c : counters)
            c.paints = 0;
    };
    settle();
    LevelMeter::update(left, 3);
    QTRY_VERIFY(counters[2].paints > 0);
    QCoreApplication::processEvents();
    for (int i = 3; i < LevelMeter::kLedCount; ++i)
        QCOMPARE(counters[i].paints, 0);

    settle();
    LevelMeter::update(left, 3);
    LevelMeter::update(left, 5);
    QTRY_VERIFY(counters[4].paints > 0);
    QCoreApplication::processEvents();
    for (int i : {0, 1, 2, 5, 6, 7})
        QCOMPARE(counters[i].paints, 0);
}

void TestControls::tinyFramesPaintNoBackground()
{
    // Frames too small for an interior draw their outlines only.
    for (const QSize size : {QSize(1, 1), QSize(8, 8), QSize(8, 30), QSize(30, 8), QSize(9, 9)}) {
        QWidget parent;
        GroupFrame textured(&parent, true);
        GroupFrame plain(&parent, false);
        textured.resize(size);
        plain.resize(size);
        const bool hasInterior = size.width() > 8 && size.height() > 8;
        if (!hasInterior)
            QCOMPARE(textured.grab().toImage(), plain.grab().toImage());
        PaneFrame pane(&parent);
        pane.setPixmap(QStringLiteral(":Speaker.png"), 1.0);
        pane.resize(size);
        QCOMPARE(pane.grab().size(), size);
    }
    QWidget parent;
    GroupFrame textured(&parent, true);
    GroupFrame plain(&parent, false);
    textured.resize(40, 40);
    plain.resize(40, 40);
    QVERIFY(textured.grab().toImage() != plain.grab().toImage());
}

void TestControls::paneFramePicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Blue picture with a pure red (keyed) left half; a green one to try to replace it.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    const QString blue = dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(picture.save(blue));
    picture.fill(QColor(0, 255, 0));
    const QString green = dir.filePath(QStringLiteral("green.png"));
    QVERIFY(picture.save(green));

    PaneFrame pane(nullptr);
    pane.resize(100, 60);
    pane.setPixmap(blue, 1.0);
    pane.setPixmap(green, 0.0);
    pane.setPixmap(green, -1.0);
    QImage image = pane.grab().toImage();
    // Centred at ((100 - 40) / 2, (60 - 20) / 2) = (30, 20): keyed half shows the pane.
    QCOMPARE(image.pixelColor(60, 30), QColor(0, 0, 255));
    QVERIFY(image.pixelColor(40, 30) != QColor(255, 0, 0));

    // Wider than the frame: placed at x = 0, drawn at its own size.
    pane.resize(30, 60);
    image = pane.grab().toImage();
    QCOMPARE(image.pixelColor(25, 30), QColor(0, 0, 255));
    QVERIFY(image.pixelColor(18, 30) != QColor(0, 0, 255));
    QVERIFY(image.pixelColor(10, 30) != QColor(255, 0, 0));
}

// Two lines whose letters cannot stand a blank row apart above a text height of one line are
// painted two runs of ink apart all the same.
void TestControls::sliderCaptionKeepsABlankRow()
{
    SliderCaption caption(nullptr);
    caption.setText(QStringLiteral("Gain\nLevel"));
    const int lineHeight = caption.fontMetrics().height();
    caption.resize(80, 4 * lineHeight);
    caption.setTextHeight(lineHeight);
    const QVector<QRectF> runs = inkRuns(&caption);
    QCOMPARE(runs.size(), 2);
}

namespace {

// A spin box of 0 to maximum on page, at x, y, 20 px high.
QSpinBox *placedBox(QWidget &page, int x, int y, int width, int maximum, const char *suffix)
{
    auto *b = new QSpinBox(&page);
    b->setRange(0, maximum);
    b->setSuffix(QLatin1String(suffix));
    b->setGeometry(x, y, width, 20);
    return b;
}

} // namespace

// A row whose boxes show their texts clear of the frame's bevel keeps its geometry; a box in the
// bevel moves in to keep its margin, the others of its row staying; a row with a box too narrow
// for its texts makes room for it inside the frame, its boxes a gap apart.
void TestControls::fitSpinBoxesMovesOnlyRowsThatNeedRoom()
{
    QWidget page;
    page.resize(400, 200);
    GroupFrame frame(&page, false);
    frame.setGeometry(10, 10, 300, 120);
    QSpinBox *left = placedBox(page, 20, 30, 80, 9, " dB");
    QSpinBox *inBevel = placedBox(page, 228, 30, 80, 9, " dB");
    QSpinBox *clear = placedBox(page, 40, 55, 80, 9, " dB");
    QSpinBox *clearBeside = placedBox(page, 130, 55, 80, 9, " dB");
    QSpinBox *narrow = placedBox(page, 100, 80, 40, 20000, " Hz");
    QSpinBox *beside = placedBox(page, 142, 80, 40, 20000, " Hz");
    QVERIFY(PagePlacement::spinBoxWidth(*left) <= 80);
    QVERIFY(PagePlacement::spinBoxWidth(*narrow) > 40);

    PagePlacement::fitSpinBoxes(page);
    QCOMPARE(clear->geometry(), QRect(40, 55, 80, 20));
    QCOMPARE(clearBeside->geometry(), QRect(130, 55, 80, 20));
    QCOMPARE(left->geometry(), QRect(20, 30, 80, 20));
    // The frame's right border ends at 309: 4 px of bevel and 3 px of margin.
    QCOMPARE(inBevel->geometry(), QRect(223, 30, 80, 20));
    QCOMPARE(narrow->width(), PagePlacement::spinBoxWidth(*narrow));
    QCOMPARE(beside->width(), PagePlacement::spinBoxWidth(*beside));
    QVERIFY(beside->geometry().left() - narrow->geometry().right() - 1 >= 6);
    QVERIFY(frame.geometry().contains(narrow->geometry()));
    QVERIFY(frame.geometry().contains(beside->geometry()));
}

void TestControls::fitSpinBoxesKeepsAColumnsEdge_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("combo"); // the top box a combo box, else a spin box wide enough
    QTest::addColumn<int>("left");   // of the column once fitted; -1: the widest box ends at the
                                     // frame's margin
    QTest::newRow("room on the right") << 100 << false << 100;
    QTest::newRow("no room on the right") << 240 << false << -1;
    QTest::newRow("combo box in the bevel") << 12 << true << 17;
}

// Boxes alone in their rows at one x on one frame keep one left edge: a box too narrow for its
// texts grows to the right while the frame has room, else the column takes the widest width and
// moves left; a combo box of the column moves with it.
void TestControls::fitSpinBoxesKeepsAColumnsEdge()
{
    QFETCH(int, x);
    QFETCH(bool, combo);
    QFETCH(int, left);
    QWidget page;
    page.resize(400, 250);
    GroupFrame frame(&page, false);
    frame.setGeometry(10, 10, 300, 200);
    QWidget *top = combo ? static_cast<QWidget *>(new QComboBox(&page))
                         : placedBox(page, x, 30, 70, 9, " dB");
    top->setGeometry(x, 30, 70, 20);
    QSpinBox *middle = placedBox(page, x, 70, 70, 9, " dB");
    QSpinBox *narrow = placedBox(page, x, 110, 40, 20000, " Hz");
    const int needed = PagePlacement::spinBoxWidth(*narrow);
    QVERIFY(PagePlacement::spinBoxWidth(*middle) <= 70);
    QVERIFY(needed > 70);
    // The frame's inside ends at 302: 4 px of bevel and 3 px of margin.
    const bool room = left >= 0;
    QCOMPARE(room, std::max(x, 17) + needed <= 303);

    PagePlacement::fitSpinBoxes(page);
    const int edge = room ? left : 303 - needed;
    QCOMPARE(top->geometry(), QRect(edge, 30, room ? 70 : needed, 20));
    QCOMPARE(middle->geometry(), QRect(edge, 70, room ? 70 : needed, 20));
    QCOMPARE(narrow->geometry(), QRect(edge, 110, needed, 20));
}

int main(int argc, char **argv)
{
    QApplication app(DesktopScaling::beforeApplication(argc), argv);
    TestControls test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controls.moc"
