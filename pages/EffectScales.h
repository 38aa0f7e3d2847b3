#pragma once

#include <QStringList>

// Slider scales the two effect pages share, listed from the minimum end.
namespace EffectScales {

// Mic dry and effect levels, -40 to +10 dB (the effect level draws five of them).
inline QStringList level()
{
    return {QStringLiteral("-40"), QStringLiteral("-30"), QStringLiteral("-20"),
            QStringLiteral("-10"), QStringLiteral("   0"), QStringLiteral("+10")};
}

// 0 to 100 ms or percent.
inline QStringList hundred()
{
    return {QStringLiteral(" 0"), QStringLiteral("20"), QStringLiteral("40"),
            QStringLiteral("60"), QStringLiteral("80"), QStringLiteral("100")};
}

} // namespace EffectScales
