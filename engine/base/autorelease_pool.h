#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Objects handed over by autorelease() are released when the pool drains,
// which the director does at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

}  // namespace eng
