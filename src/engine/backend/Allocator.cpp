/*
 * Tunes glibc's malloc so that big freed buffers go back to the system; elsewhere both functions
 * do nothing.
 */
#include "engine/backend/Allocator.h"

#include <malloc.h>

namespace zembrolt {

void KeepAllocatorLean()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace zembrolt
