/*
 * Holds the setup that every fuzz target shares. LLVMFuzzerInitialize either writes the target's
 * seeds to the folder named in TL450_FUZZ_SEEDS and exits with 0 or 1, or installs a handler that
 * drops Qt messages and aborts on fatal ones. scratchFile hands the readers one path that is
 * reused for every input.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

int writeSeeds(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(folder));
        return 1;
    }
    const QVector<QByteArray> seeds = fuzzSeeds();
    for (int i = 0; i < seeds.size(); ++i) {
        // Seed names are padded with zeros to three digits: seed 7 becomes seed-007.
        QFile file(QDir(folder).filePath(QStringLiteral("seed-%1").arg(i, 3, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size()) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    std::printf("%d seeds in %s\n", int(seeds.size()), qPrintable(folder));
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QByteArray seedFolder = qgetenv("TL450_FUZZ_SEEDS");
    if (!seedFolder.isEmpty())
        std::exit(writeSeeds(QString::fromLocal8Bit(seedFolder)));
    qInstallMessageHandler(dropMessage);
    return 0;
}

QString scratchFile(const QByteArray &contents)
{
    // Static, so one temporary folder and its one file last for the whole process, and each call
    // truncates that same file.
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input"));
    QFile file(path);
    fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
              && file.write(contents) == contents.size());
    return path;
}
