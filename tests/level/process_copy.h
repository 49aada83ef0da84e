// Copies of the test process, made with fork: a perfect snapshot of the game, which can then play
// on in the copy without disturbing the original. The searches of the shipped levels use them.
#pragma once

#include <sys/types.h>

#include <functional>
#include <span>
#include <string>

namespace tarn {

// Throws if the process has other threads, which a copy would lack.
void RequireSingleThread();

// Runs work in a copy of this process, and hands back what it returns.
class Copy {
 public:
  // A copy of a copy of a copy at most: more is a fault that would flood the machine.
  static constexpr int MostGenerations = 4;

  explicit Copy(const std::function<std::string()>& work);
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  Copy(Copy&& other) noexcept;
  ~Copy();  // ends a copy that has not been collected

  // Waits for the copy to end. Throws if it failed.
  std::string Collect();

  // Waits until one of the copies has begun to answer or has ended, and returns which.
  static std::size_t FirstToAnswer(std::span<const Copy* const> copies);

 private:
  static inline int generation_ = 0;  // of this process
  pid_t id_ = -1;
  int input_ = -1;
};

}  // namespace tarn
