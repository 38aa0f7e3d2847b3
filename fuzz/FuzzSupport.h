#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput and fuzzSeeds();
// started with TL450_FUZZ_SEEDS=<folder>, it writes its seeds there and exits without fuzzing.
// Qt's messages (the programs' log lines) are dropped while fuzzing, except fatal ones.

// The inputs the target's corpus starts from.
QVector<QByteArray> fuzzSeeds();

// Stops the run when a property of the code under test does not hold; the fuzzer keeps the
// input that broke it.
inline void fuzzCheck(bool holds)
{
    if (!holds)
        std::abort();
}

// A file of this process for the readers under test, rewritten with each input.
QString scratchFile(const QByteArray &contents);
