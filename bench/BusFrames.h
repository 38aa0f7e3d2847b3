#pragma once

// The simulated bus carries one 64-byte report each way per millisecond; a long transfer puts
// 52 bytes of its block into each.
constexpr int kFrameBytes = 52;

// The reports a block of that many bytes needs.
constexpr int busFrames(int bytes)
{
    return (bytes + kFrameBytes - 1) / kFrameBytes;
}
