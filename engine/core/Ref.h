#pragma once

#include <memory>

namespace engine {

/// A counted reference. A plain pointer to a node never owns it: its parent does.
template <class T>
using Ref = std::shared_ptr<T>;

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// An object of a C library, with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
