# Fuzz targets, one per input the game reads from outside (tests/fuzz/targets/*.cpp). The
# fuzzing build makes libFuzzer binaries of them (scripts/fuzz.sh runs those); every other
# build replays the regression corpus (and the small seeds kept here) through the same entry
# points, so an input that once broke something is tried on every run.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/targets/*.cpp)
if(QUILLET_FUZZ)
  add_custom_target(fuzz_targets)
endif()
foreach(src ${fuzz_sources})
  get_filename_component(target ${src} NAME_WE)
  string(REGEX REPLACE "^fuzz_" "" input ${target})
  if(QUILLET_FUZZ)
    add_executable(${target} ${src})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_libraries(${target} PRIVATE q_game)
    add_dependencies(fuzz_targets ${target})
  else()
    add_executable(${target}_corpus ${src} ${CMAKE_CURRENT_LIST_DIR}/support/CorpusMain.cpp)
    target_link_libraries(${target}_corpus PRIVATE q_game)
    set(dirs ${CMAKE_CURRENT_LIST_DIR}/regressions/${input})
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/seeds/${input})
      list(APPEND dirs ${CMAKE_CURRENT_LIST_DIR}/seeds/${input})
    endif()
    add_test(NAME fuzz.regressions.${input} COMMAND ${target}_corpus ${dirs})
    set_tests_properties(fuzz.regressions.${input} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS fuzz)
  endif()
endforeach()
