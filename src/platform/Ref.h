// Weak handles to scene objects and components, remapped when a subtree is copied.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/Object.h"

namespace engine {

class RefBase;

// While a subtree is being copied, every handle constructed registers here, so that handles
// which point inside the original subtree can be pointed at the copies afterwards.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current() { return current_; }
    void Map(const Object* original, Object* copy) { map_[original] = copy; }
    // Ends registration and points every registered handle into the copy where it can.
    void Remap();

private:
    friend class RefBase;
    static inline thread_local CloneContext* current_ = nullptr;
    CloneContext* previous_ = nullptr;
    std::unordered_map<const Object*, Object*> map_;
    std::unordered_set<RefBase*> refs_;
};

class RefBase {
public:
    RefBase() { Register(); }
    explicit RefBase(Object* obj) : obj_(obj), token_(obj ? obj->Token() : std::weak_ptr<char>()) {
        Register();
    }
    RefBase(const RefBase& o) : obj_(o.obj_), token_(o.token_) { Register(); }
    RefBase& operator=(const RefBase& o) {
        obj_ = o.obj_;
        token_ = o.token_;
        return *this;
    }
    ~RefBase() {
        if (auto* ctx = CloneContext::current_)
            ctx->refs_.erase(this);
    }

    bool IsSet() const { return obj_ != nullptr && !token_.expired(); }
    Object* Raw() const { return IsSet() ? obj_ : nullptr; }

protected:
    void Reset(Object* obj) {
        obj_ = obj;
        token_ = obj ? obj->Token() : std::weak_ptr<char>();
    }

private:
    friend class CloneContext;
    void Register() {
        if (auto* ctx = CloneContext::current_)
            ctx->refs_.insert(this);
    }
    Object* obj_ = nullptr;
    std::weak_ptr<char> token_;
};

// A weak handle: reads as absent (nullptr) once its object has been destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : RefBase(obj) {}
    Ref(T& obj) : RefBase(&obj) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : RefBase(o.get()) {}

    Ref& operator=(T* obj) {
        Reset(obj);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return static_cast<T*>(Raw()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return IsSet(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

}  // namespace engine
