#include "engine/base/autorelease_pool.h"

#include "engine/base/ref.h"

namespace eng {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Destructors may auto-release new objects; those go in the next round.
    // Two buffers swap so their capacity survives from frame to frame.
    while (!objects_.empty()) {
        draining_.swap(objects_);
        for (Ref* object : draining_)
            object->release();
        draining_.clear();
    }
}

}  // namespace eng
