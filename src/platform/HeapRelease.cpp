// The allocator's settings, where the C library has them.
#include "platform/HeapRelease.h"

// Any C library header says which library it is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// glibc's own starting threshold, kept where it starts.
constexpr int kMapThresholdBytes = 128 * 1024;

}  // namespace

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapThresholdBytes);
#endif
}

void ReleaseFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
