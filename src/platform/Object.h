// Base of scene objects and components: a lifetime token that weak handles watch.
#pragma once

#include <memory>

namespace engine {

class Object {
public:
    Object() : token_(std::make_shared<char>(0)) {}
    // A copy is a new object with a lifetime of its own.
    Object(const Object&) : token_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // False once the object has been destroyed (its memory may still be around for a moment).
    bool IsAlive() const { return token_ != nullptr; }
    std::weak_ptr<char> Token() const { return token_; }

protected:
    // Ends the lifetime: every weak handle to this object reads absent from now on.
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
