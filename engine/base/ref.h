#pragma once
#include <cstdint>

namespace eng {

// Intrusive reference count. Objects start with one reference owned by their
// creator; create() hands that reference to the auto-release pool.
class Ref {
public:
    virtual ~Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the pool, released when the frame's pool drains.
    Ref* autorelease();
    uint32_t referenceCount() const { return refs_; }

protected:
    Ref() = default;

private:
    uint32_t refs_ = 1;
};

// Keeps a Ref alive for as long as the holder lives (for engine-internal use).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    ~RefPtr() { reset(nullptr); }
    void reset(T* p) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

}  // namespace eng
