#include "PresetData.h"

#include <QtTest>

// Making and loading the 2036-byte preset block; run with -median 9 for stable figures.
class BenchBlocks : public QObject
{
    Q_OBJECT

private slots:
    void makePresetBlock();
    void loadPresetBlock();

private:
    PresetData m_preset;
    quint8 m_block[PresetData::BlockSize] = {};
};

void BenchBlocks::makePresetBlock()
{
    QBENCHMARK {
        m_preset.makePresetBlock(m_block, PresetData::BlockSize);
    }
}

void BenchBlocks::loadPresetBlock()
{
    m_preset.makePresetBlock(m_block, PresetData::BlockSize);
    PresetData p;
    QBENCHMARK {
        p.loadPresetBlock(m_block, PresetData::BlockSize);
    }
}

QTEST_APPLESS_MAIN(BenchBlocks)
#include "bench_blocks.moc"
