#pragma once

#include <QString>

#include <array>
#include <cstddef>

// A password as the device takes it: each character's Latin-1 code, 0 for one beyond it.
template <size_t N>
std::array<char, N> passwordBytes(const QString &password)
{
    std::array<char, N> bytes = {};
    for (int i = 0; i < int(N) && i < password.size(); ++i) {
        const ushort code = password.at(i).unicode();
        bytes[size_t(i)] = code <= 0xFF ? char(code) : 0;
    }
    return bytes;
}
