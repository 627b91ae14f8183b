#pragma once

namespace zembrolt {

// Pictures are made in big buffers and on several threads, and left to itself the C library's allocator keeps all
// that room for ever.

/// Must come before the graphics driver starts its threads.
void KeepAllocatorLean();
/// Hands what is free back to the system, in about a millisecond.
void ReturnFreeMemory();

} // namespace zembrolt
