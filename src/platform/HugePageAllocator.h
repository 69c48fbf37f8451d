#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Zeroed memory for the large halo arrays, taken in 2 MiB pages where the system offers them. A fresh
// 4 KiB page costs about 14 us at first touch here, so a densest halo (52 MB) in small pages would take
// about 180 ms to write the first time; in large pages the same memory comes in a few dozen faults.
// Like LazyZeroAllocator, elements are not constructed: the types stored here are plain numbers whose
// zero bytes are their zero values.

// size bytes of zeroed memory, aligned to 2 MiB; throws std::bad_alloc. releaseLargePages takes the same
// size.
void* takeLargePages(std::size_t size);
void releaseLargePages(void* p, std::size_t size) noexcept;

template <class T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(takeLargePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { releaseLargePages(p, n * sizeof(T)); }

    template <class U> void construct(U*) noexcept {}
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U> bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};
