# One folder, one target: a source file is built by being in its folder.

function(tarn_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarn_library(<name> <folder> [PUBLIC <library>...] [PRIVATE <library>...])
function(tarn_library name folder)
  tarn_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tarn_${name} STATIC ${sources})
  target_link_libraries(tarn_${name} PUBLIC tarn_options ${ARGN})
endfunction()

# tarn_program(<name> SOURCES <file>... LIBRARIES <library>...): a program next to the content.
function(tarn_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_dependencies(${name} tarn_content)
endfunction()
