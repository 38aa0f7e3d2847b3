#include "SystemDiagram.h"

#include <QGuiApplication>
#include <QtTest>

namespace {

// A text's margin from its box's border and from the picture's edge.
constexpr qreal kMargin = 3;

QString place(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The system diagram as the generator draws it, with this machine's fonts.
class TestSystemDiagram : public QObject
{
    Q_OBJECT

private slots:
    void keepsItsSize_data();
    void keepsItsSize();
    void everyTextInsideItsBox();
    void everyBlockTextDrawn_data();
    void everyBlockTextDrawn();
};

// The picture and its twice-size drawing for a scaled screen.
void TestSystemDiagram::keepsItsSize_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1") << 1 << QSize(1036, 292);
    QTest::newRow("2") << 2 << QSize(2072, 584);
}

void TestSystemDiagram::keepsItsSize()
{
    QFETCH(int, scale);
    QFETCH(QSize, size);
    QCOMPARE(systemDiagram(scale).size(), size);
}

// Each text a margin clear of its box's border and of the picture's edge.
void TestSystemDiagram::everyTextInsideItsBox()
{
    QVector<DiagramText> texts;
    const QImage image = systemDiagram(1, &texts);
    QVERIFY(!texts.isEmpty());
    const QRectF picture =
        QRectF(image.rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QStringList outside;
    for (const DiagramText &t : texts) {
        const QRectF room = t.room.adjusted(kMargin, kMargin, -kMargin, -kMargin) & picture;
        if (!room.contains(t.drawn))
            outside << QStringLiteral("\"%1\" drawn at %2 in %3").arg(t.text, place(t.drawn), place(room));
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

void TestSystemDiagram::everyBlockTextDrawn_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"MIC A/1", "MIC A/2", "MIC A/3", "MIC B", "Gate", "HPF/LPF", "15 Band PEQ",
                             "AFE", "MIC Volume", "ECHO", "REVERB", "Music", "8 Band PEQ", "Music Volume",
                             "Left/Right Delay", "Center Delay", "SUB Delay", "SL/SR Delay", "HPF",
                             "5 Band PEQ", "Limiter", "L and R speakers", "Center speaker",
                             "Powered subwoofer", "SL and SR speakers"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

// The chain as the diagram shows it, every name of it drawn.
void TestSystemDiagram::everyBlockTextDrawn()
{
    QFETCH(QString, text);
    QVector<DiagramText> texts;
    systemDiagram(1, &texts);
    QVERIFY(std::any_of(texts.begin(), texts.end(), [&](const DiagramText &t) { return t.text == text; }));
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestSystemDiagram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemdiagram.moc"
