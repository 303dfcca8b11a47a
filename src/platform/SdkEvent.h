// An event of a platform SDK: handlers subscribed with += run, in order, each time it fires.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class SdkEvent {
public:
    using Handler = std::function<void(Args...)>;

    SdkEvent& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    // Runs the handlers as they were when it fired: a handler may subscribe another.
    void Raise(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& h : handlers)
            h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
