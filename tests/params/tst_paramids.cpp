/*
 * Cross-checks the constants in ParamIds.h with g_paramTable. initTestCase() parses the header
 * text at PARAM_IDS_HEADER into m_constants, which every later test reads. Each row must have a
 * constant with its name and value, constants with a row must match it, and constants without a
 * row must resolve to no row.
 */
#include "ParamIds.h"
#include "ParamTable.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Reads ParamIds.h as text, so every constant it declares is checked, including ones added later.
class ParamIdsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachConstantMatchesItsRow();
    void eachRowHasItsConstant();
    void constantsWithoutRowAreUnknown();
    void headerIsWhatTheCompilerSees();

private:
    int rowNamed(const QByteArray &name) const;

    QHash<QByteArray, quint32> m_constants;
};

int ParamIdsTest::rowNamed(const QByteArray &name) const
{
    for (int row = 0; row < g_paramTable.size(); ++row) {
        if (name == g_paramTable[row].name)
            return row;
    }
    return -1;
}

void ParamIdsTest::initTestCase()
{
    QFile header(QStringLiteral(PARAM_IDS_HEADER));
    QVERIFY2(header.open(QIODevice::ReadOnly | QIODevice::Text), PARAM_IDS_HEADER);
    const QString text = QString::fromLatin1(header.readAll());
    // One declaration per line with exactly eight upper-case hex digits. Comparing the count of
    // "constexpr" with the number of matches makes a declaration written in any other form fail
    // instead of being skipped.
    const QRegularExpression declaration(
        QStringLiteral("^constexpr quint32 (PARAM_ID_\\w+) = 0x([0-9A-F]{8});$"),
        QRegularExpression::MultilineOption);
    auto it = declaration.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const QByteArray name = match.captured(1).toLatin1();
        QVERIFY2(!m_constants.contains(name), name.constData());
        m_constants.insert(name, match.captured(2).toUInt(nullptr, 16));
    }
    QCOMPARE(text.count(QStringLiteral("constexpr")), m_constants.size());
    // 922 constants against 908 uniquely named rows leave the 14 without a row that
    // constantsWithoutRowAreUnknown counts.
    QCOMPARE(m_constants.size(), 922);
}

void ParamIdsTest::eachConstantMatchesItsRow()
{
    for (auto it = m_constants.cbegin(); it != m_constants.cend(); ++it) {
        const int row = rowNamed(it.key());
        if (row >= 0)
            QVERIFY2(g_paramTable[row].id == it.value(), it.key().constData());
    }
}

void ParamIdsTest::eachRowHasItsConstant()
{
    for (const ParamTableEntry &row : g_paramTable) {
        QVERIFY2(m_constants.contains(row.name), row.name);
        QCOMPARE(m_constants.value(row.name), row.id);
    }
}

void ParamIdsTest::constantsWithoutRowAreUnknown()
{
    QStringList withoutRow;
    for (auto it = m_constants.cbegin(); it != m_constants.cend(); ++it) {
        if (rowNamed(it.key()) < 0) {
            withoutRow.append(QString::fromLatin1(it.key()));
            QVERIFY2(paramIndexOf(it.value()) == -1, it.key().constData());
        }
    }
    QCOMPARE(withoutRow.size(), 14);
}

void ParamIdsTest::headerIsWhatTheCompilerSees()
{
    // Parsed and compiled values agree only if the file read is the header that was compiled.
    QCOMPARE(m_constants.value("PARAM_ID_SYSTEM_LOGIN"), PARAM_ID_SYSTEM_LOGIN);
    QCOMPARE(m_constants.value("PARAM_ID_SPEAKER_PRESET_HPF_FREQ"), PARAM_ID_SPEAKER_PRESET_HPF_FREQ);
    QCOMPARE(m_constants.value("PARAM_ID_MIC_CHANNEL_SELECT"), PARAM_ID_MIC_CHANNEL_SELECT);
    QCOMPARE(m_constants.value("PARAM_ID_PRESET_VERSION"), PARAM_ID_PRESET_VERSION);
    QCOMPARE(PARAM_ID_PRESET_VERSION, 0x1000000Cu);
    QCOMPARE(PARAM_ID_LOAD_PRESET_TO_SPEAKER, 0x10000107u);
    QCOMPARE(PARAM_ID_SUR_SPEAKER_MUTE, 0x0B030004u);
}

QTEST_APPLESS_MAIN(ParamIdsTest)

#include "tst_paramids.moc"
