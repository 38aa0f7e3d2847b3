/*
 * Checks the English and Chinese .ts catalogues against each other and against the compiled .qm
 * resources. readCatalogue loads each catalogue into a map keyed by context and source, and
 * initTestCase fills both maps before any other slot runs. The slots then check that both
 * catalogues list the same messages and that every English entry is finished and equals its
 * source, bar a few listed exceptions. They also check that the Chinese main-window texts match a
 * fixed table exactly and that each embedded translator answers every finished entry with its
 * translation. Each data function feeds rows to the test slot of the same name.
 */
#include <QFile>
#include <QMap>
#include <QPair>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using MessageKey = QPair<QString, QString>; // context, source text

struct Entry
{
    QString translation;
    QString type; // empty for a finished translation
};

// The messages of a .ts catalogue; a message listed twice fails the parse.
bool readCatalogue(const QString &path, QMap<MessageKey, Entry> *messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    // Context and source carry over from element to element: a name sets the context for every
    // message after it, and a source waits for the next translation, where the pair becomes the
    // key.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Entry entry;
            // The type attribute is read before readElementText, which moves the reader past the
            // element and its attributes.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            const MessageKey key(context, source);
            if (messages->contains(key)) {
                *error = QStringLiteral("%1 / %2 twice").arg(context, source);
                return false;
            }
            messages->insert(key, entry);
        }
    }
    // On an XML error, the map keeps the messages read so far and false is returned.
    if (xml.hasError())
        *error = xml.errorString();
    return !xml.hasError();
}

QString catalogue(const char *name)
{
    // TL450_TRANSLATIONS_DIR must expand to a string literal, since it is joined to "/" by
    // adjacent-literal concatenation.
    return QStringLiteral(TL450_TRANSLATIONS_DIR "/") + QLatin1String(name);
}

// English translations that differ from their source text.
const QMap<MessageKey, QString> &englishExceptions()
{
    // A null QString as the value, as for About TL450, demands an empty English translation.
    static const QMap<MessageKey, QString> exceptions{
        {{QStringLiteral("MainWidget"), QStringLiteral("Show System Diagram")}, QStringLiteral("System Diagram")},
        {{QStringLiteral("EchoWidget"), QStringLiteral("R CH PreDelay")}, QStringLiteral(" R CH PreDelay")},
        {{QStringLiteral("MainWidget"), QStringLiteral("About TL450")}, QString()},
    };
    return exceptions;
}


} // namespace

// The English and Chinese catalogues under resources/translations/ and what the program
// embeds from them.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameMessages();
    void englishIsFinishedIdentity();
    void verbatimChinese_data();
    void verbatimChinese();
    void embeddedCataloguesAnswerEveryMessage_data();
    void embeddedCataloguesAnswerEveryMessage();

private:
    QMap<MessageKey, Entry> m_english;
    QMap<MessageKey, Entry> m_chinese;
};

void TestCatalogues::initTestCase()
{
    QString error;
    // Both loads share one error string; a failed load stops the test case before any other slot
    // reads the maps.
    QVERIFY2(readCatalogue(catalogue("tl450_en.ts"), &m_english, &error), qPrintable(error));
    QVERIFY2(readCatalogue(catalogue("tl450_zh.ts"), &m_chinese, &error), qPrintable(error));
    // A non-empty English map keeps the later loops from passing with nothing checked.
    QVERIFY(!m_english.isEmpty());
}

void TestCatalogues::sameMessages()
{
    // Both directions are checked, so a message found in only one catalogue fails.
    for (const MessageKey &key : m_english.keys())
        QVERIFY2(m_chinese.contains(key), qPrintable(key.first + " / " + key.second + " not in Chinese"));
    for (const MessageKey &key : m_chinese.keys())
        QVERIFY2(m_english.contains(key), qPrintable(key.first + " / " + key.second + " not in English"));
}

// lrelease leaves out unfinished entries, and the Chinese catalogue below would answer.
void TestCatalogues::englishIsFinishedIdentity()
{
    for (auto it = m_english.cbegin(); it != m_english.cend(); ++it) {
        const QString what = it.key().first + " / " + it.key().second;
        QVERIFY2(it->type.isEmpty(), qPrintable(what + " is " + it->type));
        // A message missing from the exceptions must translate to its own source; for EchoWidget /
        // R CH PreDelay the leading blank is expected.
        const QString expected = englishExceptions().value(it.key(), it.key().second);
        QCOMPARE(it->translation, expected);
    }
}

void TestCatalogues::verbatimChinese_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("chinese");
    // The Chinese texts are compared exactly, so blanks such as the two before 用户预设 are part of
    // the translation, and About TL450 expects an empty one.
    const char *const rows[][2] = {
        {"Store", "保存"}, {"Recall", "调用"}, {"User Preset", "  用户预设"},
        {"Music", "音乐"}, {"Mic", "麦克风"}, {"Echo", "回声"}, {"Reverb", "混响"},
        {"Main", "主音箱"}, {"Center", "中置"}, {"Sub", "超低音"}, {"Surr", "环绕"},
        {"Connected", "已连接"}, {"Offline", "已断开"}, {"File", "文件"}, {"Open", "打开"},
        {"Save", "保存"}, {"Device", "设备"}, {"Tool", "工具"}, {"About", " 关于"},
        {"Device File...", "设备文件..."}, {"Preset File...", "预置文件..."}, {"Exit", "退出"},
        {"Device Setting...", "设备选项..."}, {"Export Current Setting", "输出当前设置"},
        {"Show System Diagram", "系统流程图"},
        {"Preset Store Configuration...", "保存预置选项..."},
        {"Ext Remote Configuration...", "遥控器选项..."},
        {"Set Installer Password...", "设置安装者密码..."}, {"Save AFE", "保存当前反馈抑制"},
        {"Clear AFE", "清除当前反馈抑制"}, {"AFE", "反馈抑制"},
        {"Restore Factory Setting", "恢复工厂设置"}, {"Mic Type Setting...", "麦克风选项..."},
        {"Speaker Type Setting...", "音箱选项..."}, {"About TL450", ""},
    };
    for (const auto &row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

// The main window's texts as they are given, leading blanks included.
void TestCatalogues::verbatimChinese()
{
    QFETCH(QString, source);
    QFETCH(QString, chinese);
    const MessageKey key(QStringLiteral("MainWidget"), source);
    QVERIFY(m_chinese.contains(key));
    QCOMPARE(m_chinese[key].type, QString());
    QCOMPARE(m_chinese[key].translation, chinese);
}

void TestCatalogues::embeddedCataloguesAnswerEveryMessage_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("english");
    QTest::newRow("en") << QStringLiteral(":/tl450_en.qm") << true;
    QTest::newRow("zh") << QStringLiteral(":/tl450_zh.qm") << false;
}

// Every finished entry is embedded; an empty translation is no answer, so the text is shown as
// written.
void TestCatalogues::embeddedCataloguesAnswerEveryMessage()
{
    QFETCH(QString, resource);
    QFETCH(bool, english);
    QTranslator translator;
    // The .qm files are read from the program's resources, so a catalogue missing from them fails
    // here.
    QVERIFY(translator.load(resource));
    const QMap<MessageKey, Entry> &messages = english ? m_english : m_chinese;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        if (!it->type.isEmpty())
            continue;
        // translate takes C strings, so these byte arrays must outlive the call.
        const QByteArray context = it.key().first.toUtf8();
        const QByteArray source = it.key().second.toUtf8();
        const QString answer = translator.translate(context.constData(), source.constData());
        // QString equality treats null and empty alike, so the isNull clause separates them: an
        // empty translation must get a null answer, and a non-empty one a non-null answer.
        QVERIFY2(answer == it->translation && answer.isNull() == it->translation.isEmpty(),
                 qPrintable(it.key().first + " / " + it.key().second + ": " + answer));
    }
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
