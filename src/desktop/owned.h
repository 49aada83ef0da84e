// Ownership of an object that a C library made and must free.
#pragma once

#include <memory>

namespace desktop {

template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace desktop
