#include "engine/base/ref.h"

#include "engine/base/autorelease_pool.h"

namespace eng {

void Ref::release() {
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

}  // namespace eng
