#pragma once

#include "EQGroup.h"

// Low-pass slot of a laid-out EQ.
enum class EQLowPass { None, SecondOrder, FourthOrder };

// One page's or one stored type's EQ: one or two groups and the edit mode that decides which
// group the controls show (0 first, 1 second, 2 both linked, first shown).
struct EQSet
{
    EQSet() = default;
    // Copies only the first groupCount groups; a second group beyond the count stays default.
    EQSet(const EQSet &other);
    // Copies both groups whole.
    EQSet &operator=(const EQSet &other) = default;

    // An EQ of groupCount (1 or 2) groups, each with the standard layout of peqCount
    // parametric filters; a two-group EQ is left in edit mode 1.
    static EQSet standard(int groupCount, int peqCount, EQLowPass lowPass);

    // Slot layout through the edit mode: parametric count, pass filters at 20 Hz and 20000 Hz,
    // selection reset. Filter values are not touched.
    void layOutSlots(int peqCount, EQLowPass lowPass);
    // layOutSlots, then the parametric filters of the selected group flat and enabled.
    void applyStandardLayout(int peqCount, EQLowPass lowPass);

    // The group the edit mode selects: the second in mode 1, else the first.
    EQGroup &currentGroup();
    const EQGroup &currentGroup() const;

    // Runs f on each group the edit mode writes: mode 0 the first, 1 the second, 2 both.
    template<typename F>
    void forEachEditedGroup(F f)
    {
        if (editMode == 0 || editMode == 2)
            f(groups[0]);
        if (editMode == 1 || editMode == 2)
            f(groups[1]);
    }

    qint32 peqCount() const;
    bool isBypassed() const;
    qint32 usedCount() const;
    qint32 currentPeq() const;
    void setCurrentPeq(qint32 index);
    void setSelectedCurve(qint32 index);
    qint32 hpfIndex() const;
    qint32 lpfIndex() const;
    double hpfFrequency() const;
    double lpfFrequency() const;
    void setHpfFrequency(double hz);
    void setLpfFrequency(double hz);
    QColor passFilterColor() const;

    // Streams and text: only the first groupCount groups are filed
    QDataStream &write(QDataStream &out) const;
    QDataStream &read(QDataStream &in);
    void writeText(QTextStream &out) const;

    // Device images: microphone EQ blocks (276 bytes) and speaker EQ blocks (164 bytes) of
    // a type or of the EQ now applied, made from the group the edit mode selects. Loaders lay
    // out the first group afresh and leave one group in edit mode 0. All refuse (false, log
    // line, nothing changed) a buffer shorter than the block.
    static constexpr int MicBlockSize = 276;
    static constexpr int SpeakerBlockSize = 164;
    bool makeMicPresetBlock(quint8 *block, int size) const;
    bool makeMicCurrentBlock(quint8 *block, int size) const;
    bool makeSpeakerPresetBlock(quint8 *block, int size) const;
    bool makeSpeakerCurrentBlock(quint8 *block, int size) const;
    bool loadMicPresetBlock(const quint8 *block, int size);
    bool loadMicCurrentBlock(const quint8 *block, int size);
    bool loadSpeakerPresetBlock(const quint8 *block, int size);
    bool loadSpeakerCurrentBlock(const quint8 *block, int size);

    std::array<EQGroup, 2> groups;
    qint32 groupCount = 0;
    qint32 editMode = 0;
};
