// A list with its storage inside it, for small values that are copied every frame.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace kit {

template <typename T, std::size_t Capacity>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) Add(item);
  }

  // A full list drops the item.
  constexpr void Add(const T& item) {
    if (size_ < Capacity) items_[size_++] = item;
  }

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T& operator[](std::size_t index) const { return items_[index]; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }

  friend constexpr bool operator==(const FixedList&, const FixedList&) = default;

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace kit
