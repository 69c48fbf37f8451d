#include "platform/HugePageAllocator.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {
constexpr std::size_t LargePage = std::size_t{2} << 20;

// Below this, large pages would mostly hold padding: small halos take ordinary memory.
constexpr std::size_t SmallestInLargePages = 4 * LargePage;

std::size_t roundedUp(std::size_t size) {
    return (size + LargePage - 1) / LargePage * LargePage;
}

void* takeOrdinaryMemory(std::size_t size) {
    void* p = std::calloc(size == 0 ? 1 : size, 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

#if defined(__linux__)
void* takeLargePages(std::size_t size) {
    if (size < SmallestInLargePages)
        return takeOrdinaryMemory(size);
    const std::size_t length = roundedUp(size == 0 ? 1 : size);
    // Map one large page more than needed and give back the ends, so the block starts on a large page.
    void* raw = mmap(nullptr, length + LargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + LargePage - 1) / LargePage * LargePage;
    if (aligned > start)
        munmap(raw, aligned - start);
    const std::uintptr_t end = start + length + LargePage;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    // Only a hint: without large pages the memory works the same, in small pages.
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void releaseLargePages(void* p, std::size_t size) noexcept {
    if (size < SmallestInLargePages)
        std::free(p);
    else if (p)
        munmap(p, roundedUp(size));
}
#else
void* takeLargePages(std::size_t size) {
    return takeOrdinaryMemory(size);
}

void releaseLargePages(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
