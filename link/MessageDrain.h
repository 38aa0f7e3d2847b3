#pragma once

#include <functional>

struct APP_MESSAGE;
class RingBuffer;

// Takes every packet waiting in ring, oldest first, and hands its messages to dispatch in
// order. A packet whose checksum fails is skipped; a message whose length is below the
// minimum or leaves the packet ends its packet; both with a log line. A message's bytes past
// its length read as zero, never as the next message.
void drainAppMessages(RingBuffer &ring, const std::function<void(APP_MESSAGE *)> &dispatch);
