/*
 * Runs work in a forked child and sends its result back through a pipe. The child does the work,
 * writes the answer and exits, while the parent keeps the read end for Collect, which reads to the
 * end and then reaps the child. FirstToAnswer polls those read ends to tell which copy can be
 * collected first.
 */
#include "level/process_copy.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tarn {
namespace {

void WriteAll(int output, const std::string& bytes) {
  // A write may take just part of the bytes, so each round goes on from where the last one
  // stopped.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = write(output, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::runtime_error("a copy cannot answer");
    done += static_cast<std::size_t>(count);
  }
  close(output);
}

}  // namespace

void RequireSingleThread() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Threads:") && std::stoi(line.substr(8)) != 1) {
      throw std::logic_error("the test forks, but the process has other threads: " + line);
    }
  }
}

Copy::Copy(const std::function<std::string()>& work) {
  RequireSingleThread();
  if (generation_ == MostGenerations) throw std::logic_error("the test copies too deeply");
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe to a copy");
  // Text left in the buffer would be inherited by the child and could be printed twice.
  std::cout.flush();
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot fork");
  if (id_ == 0) {
    // The fork has copied the counter too, so this raises it in the child alone.
    ++generation_;
    close(ends[0]);
    int code = 0;
    try {
      WriteAll(ends[1], work());
    } catch (const std::exception& error) {
      std::cerr << "a copy failed: " << error.what() << '\n';
      code = 3;
    }
    // Ends the child without running the parent's exit handlers or returning into the test that
    // made the copy.
    _exit(code);
  }
  // As long as the parent held a write end, the read in Collect would never reach the end of the
  // answer.
  close(ends[1]);
  input_ = ends[0];
}

Copy::Copy(Copy&& other) noexcept
    : id_(std::exchange(other.id_, -1)), input_(std::exchange(other.input_, -1)) {}

Copy::~Copy() {
  // Moved-from and collected copies hold -1, and kill with -1 would signal every process it may.
  if (id_ <= 0) return;
  close(input_);
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::string Copy::Collect() {
  std::string bytes;
  char buffer[4096];
  for (ssize_t count; (count = read(input_, buffer, sizeof buffer)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::runtime_error("lost a copy");
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  close(input_);
  int status = 0;
  // Waiting comes after reading, because a child whose answer overfills the pipe cannot exit until
  // it is drained. The id is cleared so that the destructor does not signal a number that may have
  // been reused.
  waitpid(std::exchange(id_, -1), &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("a copy ended with status " + std::to_string(status));
  }
  return bytes;
}

// A copy writes its answer only once its work is done, so a pipe that can be read or has closed
// belongs to a copy that is ending.
std::size_t Copy::FirstToAnswer(std::span<const Copy* const> copies) {
  std::vector<pollfd> pipes;
  for (const Copy* copy : copies) pipes.push_back({.fd = copy->input_, .events = POLLIN});
  while (true) {
    const int ready = poll(pipes.data(), pipes.size(), -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw std::runtime_error("cannot wait for the copies");
    for (std::size_t copy = 0; copy < pipes.size(); ++copy) {
      // poll also reports a closed pipe, though only POLLIN was asked for, so a copy that died
      // without an answer is found too.
      if (pipes[copy].revents != 0) return copy;
    }
  }
}

}  // namespace tarn
