#pragma once
#include <cstring>
#include <new>
#include <utility>

namespace eng {

// The factory every engine and game class uses: allocate without throwing,
// zero the memory, construct, init(); auto-release on success, destroy on
// failure. Classes should still give their fields initialisers: the zeroing
// is a safety net, not something the compiler promises to keep.
template <class T, class... Args>
T* createObject(Args&&... args) {
    void* memory = ::operator new(sizeof(T), std::nothrow);
    if (!memory) return nullptr;
    std::memset(memory, 0, sizeof(T));
    T* object = new (memory) T(std::forward<Args>(args)...);
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
