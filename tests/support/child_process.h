// A program that a test has started, with all it prints kept in a file. It never outlives the test.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarn {

// Polls, for long enough that even a heavily loaded machine gets there. Throws if it never holds.
void WaitFor(const std::string& what, const std::function<bool()>& condition);

class ChildProcess {
 public:
  // The command is one program with its arguments, as the shell reads it.
  ChildProcess(const std::string& command, std::filesystem::path outputFile);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  std::string Output() const;

  // Nothing while it runs. As in the shell, a signal gives 128 and its number.
  std::optional<int> ExitCode();
  int Wait();

  void AskToEnd();

 private:
  std::filesystem::path outputFile_;
  pid_t id_;
  std::optional<int> exitCode_;
};

}  // namespace tarn
