# The fuzzing build (make fuzz): clang with libFuzzer, ASan and UBSan over the whole game, in a
# build directory of its own. The fuzz targets themselves are in tests/fuzz/suite.cmake.
option(QUILLET_FUZZ "Build the libFuzzer targets of tests/fuzz (clang only)" OFF)
if(QUILLET_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUILLET_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
