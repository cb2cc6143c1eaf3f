// Nothing outlives its owner. An Owner is whatever routines, tweens and listeners can be bound to; a
// Lifetime tells whether it is still there; a Handle is a pointer that reads as empty once it is not.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Platform {

class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const std::shared_ptr<void>& token) : token(token) {}

    bool IsAlive() const { return !token.expired(); }

private:
    std::weak_ptr<void> token;
};

// Derive from it, or keep one as a member to bind a group of things that end together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime GetLifetime() const { return Lifetime(token); }

protected:
    // Drops everything bound to this owner ahead of its destructor.
    void Retire() { token.reset(); }
    // Drops everything bound so far; the owner itself goes on.
    void Renew() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<void> token = std::make_shared<char>();
};

// An owner for one stretch of activity, such as one game: Cancel ends all that was bound to it so far.
class Scope : public Owner {
public:
    void Cancel() { Renew(); }
};

// T may be an interface: what counts is that the object behind it is an Owner.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object)
        : target(object), lifetime(object ? object->GetLifetime() : Lifetime()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    // Following an empty handle throws, which ends the current callback and is reported.
    T& operator*() const {
        if (T* object = Get()) return *object;
        throw std::logic_error("an empty handle was followed");
    }
    T* operator->() const { return &**this; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace Platform
