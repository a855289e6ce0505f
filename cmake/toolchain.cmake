set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(PITCHMOOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(PITCHMOOR_FUZZ "Build the libFuzzer targets; needs clang" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(pitchmoor_options INTERFACE)
target_include_directories(pitchmoor_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(pitchmoor_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Woverloaded-virtual
  -Wno-missing-field-initializers
  # Play must come out the same on every machine.
  -ffp-contract=off
  # g++ 12 raises these inside the standard library's own strings and optionals.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>)

if(PITCHMOOR_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  target_compile_options(pitchmoor_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_link_options(pitchmoor_options INTERFACE ${sanitizers})
endif()

if(PITCHMOOR_FUZZ)
  target_compile_options(pitchmoor_options INTERFACE -fsanitize=fuzzer-no-link -Wno-error)
endif()
