/*
 * Appends parameter rows to a table in three ways: it copies fixed rows, generates numbered rows,
 * and expands EQ groups by rule into filter, band and switch rows. Each EQ identifier packs
 * module, group, item and field into one byte each. Generated names are appended to the caller's
 * list and the rows point into it. A generated row takes its format from the exceptions map by
 * name, falling back to the rule's format.
 */
#include "ParamTableBuilder.h"

namespace {

// The rows of an EQ group: name suffix, field byte, format and kind.
struct EqSuffix
{
    const char *suffix;
    quint8 field;
    const char *format;
    ParamKind kind;
};

const EqSuffix highPassSuffix = {"_HPF_FREQ", 0x03, "Freq = %f Hz", PARAM_KIND_FREQ};
const EqSuffix lowPassSuffix = {"_LPF_FREQ", 0x03, "Freq = %f Hz", PARAM_KIND_FREQ};

// Per band i, at item i - 1, followed by i in the name.
const EqSuffix bandSuffixes[] = {
    {"_PEQ_FREQ_", 0x03, "freq = %f", PARAM_KIND_FREQ},
    {"_PEQ_ENABLE_FLAG_", 0x08, "enable flag = %d", PARAM_KIND_ENABLE},
    {"_PEQ_GAIN_", 0x02, "gain = %f", PARAM_KIND_GAIN},
    {"_PEQ_Q_", 0x04, "Q = %f", PARAM_KIND_Q},
    {"_PEQ_TYPE_", 0x01, "type = %d", PARAM_KIND_TYPE},
    {"_PEQ_GAINFREQ_", 0x07, "gain = %f, freq = %f", PARAM_KIND_NONE},
};

// At item n + 2 after n bands.
const EqSuffix switchSuffixes[] = {
    {"_DELETE_ALL", 0x01, "delete = %d", PARAM_KIND_DELETE_ALL},
    {"_ENABLE_ALL_FLAG", 0x02, "enable = %d (0: bypass)", PARAM_KIND_NONE},
};

quint32 paramId(quint8 module, quint8 group, int item, quint8 field)
{
    // Module 0x02, group 0x01, item 3 and field 0x04 give 0x02010304.
    return quint32(module) << 24 | quint32(group) << 16 | quint32(item) << 8 | field;
}

} // namespace

ParamTableBuilder::ParamTableBuilder(QByteArrayList &names,
                                     QHash<QByteArray, const char *> formatExceptions)
    : m_names(names), m_formatExceptions(std::move(formatExceptions))
{
}

void ParamTableBuilder::addRows(const NumberedParamRows &rows)
{
    for (int n = 1; n <= rows.count; ++n) {
        const QByteArray name = rows.prefix + QByteArray::number(n);
        m_table.append({rows.firstId + quint32(n - 1), nullptr, keepName(name), rows.format,
                        0, 0, 0, PARAM_KIND_NONE});
    }
}

void ParamTableBuilder::addEqGroup(const EqParamGroup &group)
{
    const auto addRow = [&](const EqSuffix &suffix, int item, const QByteArray &number) {
        const QByteArray name = group.prefix + QByteArray(suffix.suffix) + number;
        // A row is routed to a page only when the group has one and the suffix has a kind;
        // delete-all rows keep their page and channel but get no band.
        const bool routed = group.tab != notRouted && suffix.kind != PARAM_KIND_NONE;
        const bool banded = routed && suffix.kind != PARAM_KIND_DELETE_ALL;
        m_table.append({paramId(group.module, group.group, item, suffix.field), nullptr,
                        keepName(name), m_formatExceptions.value(name, suffix.format),
                        routed ? group.tab : 0, routed ? group.channel : 0, banded ? item : 0,
                        routed ? suffix.kind : PARAM_KIND_NONE});
    };

    // With lowPass, the low-pass filter takes the item after the high-pass one. Bands take items 0
    // to peqCount - 1 and the switches take item peqCount + 2, so 5 bands put the switches at item
    // 7.
    addRow(highPassSuffix, group.hpfItem, {});
    if (group.lowPass)
        addRow(lowPassSuffix, group.hpfItem + 1, {});
    for (int band = 1; band <= group.peqCount; ++band) {
        for (const EqSuffix &suffix : bandSuffixes)
            addRow(suffix, band - 1, QByteArray::number(band));
    }
    if (group.switches) {
        for (const EqSuffix &suffix : switchSuffixes)
            addRow(suffix, group.peqCount + 2, {});
    }
}

const char *ParamTableBuilder::keepName(const QByteArray &name)
{
    // A QByteArray's bytes stay in place while the list grows.
    m_names.append(name);
    return m_names.constLast().constData();
}
