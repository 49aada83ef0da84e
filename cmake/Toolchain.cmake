# Language level, warnings and sanitizers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1")

add_compile_options(
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers # definition structs name only what differs from their defaults
  -ffp-contract=off               # no fused multiply-add, so that a run repeats exactly
)

option(TARN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# What everything that runs game code links; the baker does not, and stays fast.
add_library(tarn_options INTERFACE)
target_include_directories(tarn_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(TARN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(tarn_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(tarn_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(tarn_options INTERFACE ${sanitizers})
endif()
