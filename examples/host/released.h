#pragma once

#include <memory>

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of the library's, and gives it back to the matching release export.
template <class Object, auto Release>
using Released = std::unique_ptr<Object, Releaser<Release>>;
