/*
 * Starts a command through the shell in a forked child, sends its output to a file and polls for
 * its end. The exit code is collected once and then kept, and the other methods consult it before
 * they signal or wait.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace tarn {
namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 5min;
constexpr auto PollTime = 50ms;
constexpr int LastPolls = 100;  // from asking a process to end to killing it

pid_t Start(const std::string& script) {
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("cannot start " + script);
  if (id > 0) return id;
  // Ends the child if the thread that forked it ends first; the setting outlasts the exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
  // Reached only if the exec fails. Unlike exit, it neither runs the parent's exit handlers nor
  // flushes its copied buffers.
  _exit(EXIT_FAILURE);
}

}  // namespace

void WaitFor(const std::string& what, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + Patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit)
      throw std::runtime_error("waited in vain for " + what);
    std::this_thread::sleep_for(PollTime);
  }
}

// The exec replaces the shell, so id_ is the program itself and signals reach it.
ChildProcess::ChildProcess(const std::string& command, std::filesystem::path outputFile)
    : outputFile_(std::move(outputFile)),
      id_(Start("exec " + command + " >'" + outputFile_.string() + "' 2>&1")) {}

// Asked first, an X server removes its socket.
ChildProcess::~ChildProcess() {
  AskToEnd();
  // Allows 100 polls of 50 ms, about five seconds.
  for (int poll = 0; poll < LastPolls && !ExitCode(); ++poll) std::this_thread::sleep_for(PollTime);
  if (ExitCode()) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::string ChildProcess::Output() const {
  std::ostringstream text;
  text << std::ifstream(outputFile_).rdbuf();
  return text.str();
}

std::optional<int> ChildProcess::ExitCode() {
  if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_) {
    // A process ended by SIGTERM, number 15, gives 143.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode_;
}

int ChildProcess::Wait() {
  WaitFor("a process to end", [this] { return ExitCode().has_value(); });
  return *exitCode_;
}

void ChildProcess::AskToEnd() {
  // Once collected, the number may belong to another process, so it must not be signalled.
  if (!ExitCode()) kill(id_, SIGTERM);
}

}  // namespace tarn
