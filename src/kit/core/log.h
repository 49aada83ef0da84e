// The program's log. It goes to standard error until the platform installs a sink of its own.
#pragma once

#include <functional>
#include <string_view>

namespace kit {

enum class LogLevel { Debug, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Returns the sink that it replaces. The first sink drops debug messages.
LogSink SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view message);

}  // namespace kit
