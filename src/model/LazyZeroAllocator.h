#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

// Allocates zeroed storage without writing to it: the system hands out zero pages that cost nothing
// until first written. Touching fresh memory is slow (about 14 us per 4 KiB page here), and most of
// the full-capacity arrays are never written in a typical run: only the cells of the disk and the
// first StarCount entries are. Elements are not constructed: the types stored here are aggregates of
// integers whose all-zero bytes are their zero values.
template <class T> struct LazyZeroAllocator {
    using value_type = T;

    LazyZeroAllocator() = default;
    template <class U> LazyZeroAllocator(const LazyZeroAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    // Default construction leaves the zero bytes as they are; anything else constructs as usual.
    template <class U> void construct(U*) noexcept {}
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U> bool operator==(const LazyZeroAllocator<U>&) const noexcept { return true; }
};
