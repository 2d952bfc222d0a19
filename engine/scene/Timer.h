#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

/// A method bound to its object. Two are equal when object and method are, which tells timers apart.
class Method {
public:
    template <class Owner>
    Method(std::type_identity_t<Owner>* owner, void (Owner::*method)())
        : object(owner), identity(std::bit_cast<Identity>(method)), invoke([](void* bound, Identity bits) {
              (static_cast<Owner*>(bound)->*std::bit_cast<decltype(method)>(bits))();
          }) {}

    void operator()() const { invoke(object, identity); }
    bool operator==(const Method& other) const {
        return object == other.object && identity == other.identity;
    }

private:
    using Identity = std::array<std::uintptr_t, 2>;

    void* object;
    Identity identity;
    void (*invoke)(void*, Identity);
};

struct Timer {
    Method method;
    float interval = 0;
    bool repeats = false;
    std::uint64_t ticket = 0;  ///< Timers that fall due together run in this order.
    double elapsed = 0;
    bool stopped = false;
};

}  // namespace engine
