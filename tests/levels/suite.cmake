# Every level's replay must win it, played headless on the fixed clock by level-play;
# levels 1 to 3, 12 and 13 must also take every star.
file(GLOB level_replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/level_*.replay)
foreach(replay ${level_replays})
  get_filename_component(name ${replay} NAME_WE)
  string(REGEX REPLACE "^level_0*" "" number ${name})
  set(expect --expect-win)
  if(number EQUAL 1 OR number EQUAL 2 OR number EQUAL 3 OR number EQUAL 12 OR number EQUAL 13)
    list(APPEND expect --expect-all-stars)
  endif()
  add_test(NAME replay.${name}
           COMMAND level-play --level ${number} --replay ${replay} ${expect})
  set_tests_properties(replay.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay)
endforeach()

# The level lint over every level, through the real binary: exit 1 on any fault.
add_test(NAME lint.levels COMMAND quillet --check-level)
set_tests_properties(lint.levels PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
