// Frame routines: C++20 coroutines that wait a frame, game seconds or a condition.
#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Object.h"

namespace engine {

// What a suspended routine waits for before it is resumed.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Until };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;         // for Seconds: the duration asked for
    std::function<bool()> until;  // for Until: resumes once this holds
};

// A routine is created suspended; a component's StartRoutine takes its first step at once.
class Routine {
public:
    struct promise_type {
        // The object whose member function the routine is: a routine of a destroyed object
        // is not resumed again.
        std::weak_ptr<char> owner;
        bool hasOwner = false;
        RoutineWait wait;

        promise_type() = default;
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
        explicit promise_type(Self& self, Args&&...) : owner(self.Token()), hasOwner(true) {}

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await NextFrame(): resume in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
// co_await WaitSeconds(s): resume in the first frame whose game time is s seconds later.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    return {{RoutineWait::Kind::Seconds, seconds, {}}};
}
// co_await WaitUntil(f): resume in the first later frame in which f() holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}

// Identifies a started routine so it can be stopped; zero names none.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
