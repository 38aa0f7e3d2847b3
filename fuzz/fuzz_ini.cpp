// The values of tl450.ini: the input is the file in the working directory, read through the
// program's opener as the type lock masks, the option flags and the two password settings read
// it. A mask that is applied has no bit above the ten types, a password setting is always one
// the device accepts, and a key's number is always its text read as hexadecimal.

#include "DeviceData.h"
#include "DevicePasswords.h"
#include "FuzzSupport.h"
#include "PresetList.h"
#include "TL450Ini.h"
#include "TypeLockMasks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>

namespace {

const QString kIniName = QStringLiteral("tl450.ini");

// The opener reads the file of the working directory. For the time of one input that is a
// folder of this process; the fuzzer's own paths may be relative to the directory it was
// started in, so that one is entered again afterwards.
class IniFolder
{
public:
    IniFolder() : m_started(QDir::currentPath()) { fuzzCheck(QDir::setCurrent(folder().path())); }
    ~IniFolder() { fuzzCheck(QDir::setCurrent(m_started)); }

    // Each input gets a time of its own, so that the settings read the file again even when it
    // keeps its size.
    void write(const QByteArray &contents)
    {
        static qint64 stamp = 0;
        QFile file(kIniName);
        fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size()
                  && file.flush()
                  && file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime));
    }

private:
    static const QTemporaryDir &folder()
    {
        static const QTemporaryDir dir;
        return dir;
    }

    const QString m_started;
};

bool digits(const QByteArray &value, int length, char lowest)
{
    return value.size() == length
           && std::all_of(value.begin(), value.end(), [lowest](char c) { return c >= lowest && c <= '9'; });
}

} // namespace

QVector<QByteArray> fuzzSeeds()
{
    return {
        "[setting]\nmic_writable=3ff\n",
        "[setting]\nmic_writable=ffffffff\n",
        "[setting]\nmic_writable=100000000\n",
        "[setting]\nmic_writable=-1\n",
        "[setting]\nmic_writable=\n",
        "[common]\nLogSentPacket=ff\n",
        "[common]\nLogSentPacket=yes\n",
        "[common]\nShakeHandEnable=0\n",
        "[setting]\nnote=\xC3\x89t\xC3\xA9\n",
        "[common]\nLogSentMsg=1\n",
        "[setting]\nmic_writable=3FF\nmic_readable=0\nspeaker_readable=155\nspeaker_writable=0\n",
        "[setting]\nmic_writable=400\nmic_readable=0\nspeaker_readable=0\nspeaker_writable=0\n",
        "[setting]\nmic_writable=1\nmic_readable=xyz\nspeaker_readable=3\nspeaker_writable=2\n",
        "[setting]\nsystem_password=123456\nautolock_password=0042\n",
        "[setting]\nsystem_password=12345\n",
        "[setting]\nautolock_password=12a4\n",
        "[setting]\nsystem_password=123450\n",
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFolder folder;
    folder.write(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const TL450Ini ini;

    for (const char *key : {"setting/mic_writable", "common/LogSentPacket", "common/ShakeHandEnable"}) {
        const QString name = QLatin1String(key);
        const std::optional<QString> text = ini.text(name);
        fuzzCheck(ini.hexValue(name) == (text ? TL450Ini::parseHex(*text) : std::nullopt));
        std::atomic<bool> flag{true};
        ini.loadFlag(name, flag);
        fuzzCheck(flag == (ini.hexValue(name).value_or(1) != 0));
    }

    if (const std::optional<TypeLockMasks> masks = TypeLockMasks::read(ini)) {
        for (int k = 0; k < TypeLockMasks::KeyCount; ++k)
            fuzzCheck((masks->mask(TypeLockMasks::Key(k)).value_or(0) & ~TypeLockMasks::ValidBits) == 0);
        static DeviceData *model = [] {
            auto *m = new DeviceData;
            initDefaultPresets(*m);
            return m;
        }();
        masks->applyTo(model->micList, model->speakerList);
    }

    fuzzCheck(digits(systemPasswordSetting(), 6, '1'));
    fuzzCheck(digits(autoLockPasswordSetting(), 4, '0'));
    return 0;
}
