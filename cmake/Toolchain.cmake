set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(BRIXO_ENGINE_FLAGS "" CACHE STRING "Further compiler flags for base/ and engine/")
option(BRIXO_FUZZ "Build the fuzz targets, which need clang" OFF)
option(BRIXO_PRECOMPILE "Precompile the standard headers" ON)

# Options structs are filled by name and leave the rest at their defaults. Float arithmetic is never contracted:
# stored sums and seeded runs must be the same on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict) # g++ 12 sees overlaps in plain std::string concatenation
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
  find_program(MOLD mold)
  if(MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
else()
  add_compile_options(-Wno-deprecated-declarations) # clang finds one inside g++ 12's std::stable_sort
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Every source below a folder except its program's entry point. Adding a file needs no edit here.
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Further arguments are headers to precompile beside the standard ones.
function(use_common_settings target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE fmt::fmt nlohmann_json::nlohmann_json OpenSSL::Crypto Threads::Threads)
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(BRIXO_PRECOMPILE AND count GREATER 3)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem>
        <functional> <map> <memory> <mutex> <optional> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> ${ARGN})
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
  endif()
endfunction()
