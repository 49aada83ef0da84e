/*
 * Passes messages to one sink shared by the whole program, which at first writes warnings and
 * errors to standard error.
 */
#include "kit/core/log.h"

#include <iostream>
#include <utility>

namespace kit {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
  if (level == LogLevel::Debug) return;
  std::cerr << (level == LogLevel::Warning ? "warning: " : "error: ") << message << '\n';
}

// Built on first use, so logging already works while other globals are being initialized.
LogSink& CurrentSink() {
  static LogSink sink = WriteToStandardError;
  return sink;
}

}  // namespace

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log(LogLevel level, std::string_view message) {
  // An empty sink silences the log; calling it would throw.
  if (CurrentSink()) CurrentSink()(level, message);
}

}  // namespace kit
