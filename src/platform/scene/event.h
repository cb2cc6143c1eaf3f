// A list of listeners, each dropped with its owner.
//
// A listener may add listeners, or destroy the event, while it is being raised: a raise goes to
// those who were listening when it began and whose owners are still there when their turn comes.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/handle.h"

namespace Platform {

using Action = std::function<void()>;

// For a callback that may be absent.
template <class... Params, class... Args>
void InvokeIfSet(const std::function<void(Params...)>& call, Args&&... args) {
    if (call) call(std::forward<Args>(args)...);
}

// A callback to hand to someone who may outlive `owner`: it does nothing once the owner is gone.
template <class Call>
auto BoundTo(const Owner& owner, Call call) {
    return [lifetime = owner.GetLifetime(), call = std::move(call)]<class... Args>(Args&&... args) {
        if (lifetime.IsAlive()) call(std::forward<Args>(args)...);
    };
}

template <class... Args>
class Event {
public:
    void AddListener(const Owner& owner, std::function<void(Args...)> call) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        listeners.push_back({owner.GetLifetime(), std::move(call)});
    }

    template <class T, class Class>
    void AddListener(T& owner, void (Class::*method)(Args...)) {
        AddListener(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Raise(Args... args) const {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) {
            if (listener.owner.IsAlive()) listener.call(args...);
        }
    }

private:
    struct Listener {
        Lifetime owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners;
};

}  // namespace Platform
