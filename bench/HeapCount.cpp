// The global operator new and delete of the benchmark binary, counting each allocation.
#include "HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Each operator new below ends in Allocate, which adds to this one counter before taking memory;
// the nothrow forms get there through AllocateOrNull. The deletes free the block and leave the
// count alone, so the total never falls with them and a caller subtracts two readings of
// HeapAllocations. Its constant initialization makes it ready for allocations made by other static
// initializers.
std::atomic<std::uint64_t> allocations{0};

// What operator new must do: ask again after each call of the new-handler, throw without one.
void* Allocate(std::size_t size, std::size_t alignment) {
    // Counted before the loop, so a request that is retried or fails still counts once. Relaxed
    // order is enough, as no other data is published through the count.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for 0 bytes, which the loop would take for failure.
    if (size == 0) size = 1;
    // aligned_alloc takes sizes that are whole multiples of the alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    for (;;) {
        // Size 100 at alignment 64 gives rounded = 163 / 64 * 64 = 128.
        void* p = alignment <= alignof(std::max_align_t) ? std::malloc(size)
                                                         : std::aligned_alloc(alignment, rounded);
        if (p != nullptr) return p;
        // Fetched anew on each pass, since a handler may install another or remove itself.
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        // A handler that returns leads to another try; one that throws ends the loop.
        handler();
    }
}

// Only bad_alloc becomes null; any other exception from a handler would meet noexcept and
// terminate.
void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

namespace bench {

std::uint64_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench

void* operator new(std::size_t size) {
    return Allocate(size, kPlain);
}
void* operator new[](std::size_t size) {
    return Allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}

// free takes blocks from both malloc and aligned_alloc, and null too, so no delete needs the size
// or alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
