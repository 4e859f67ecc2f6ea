# Every level's replay must win it, played headless on the fixed clock by level-play;
# those made from a route file (the finished levels) must also take every star.
file(GLOB level_replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/level_*.replay)
foreach(replay ${level_replays})
  get_filename_component(name ${replay} NAME_WE)
  string(REGEX REPLACE "^level_0*" "" number ${name})
  set(expect --expect-win)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tests/replays/${name}.route)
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


# The editor's project files say what the game's kinds say.
add_test(NAME tiled.project COMMAND tiled-project --check ${CMAKE_SOURCE_DIR}/assets/levels)
add_test(NAME tiled.roundtrip COMMAND ${CMAKE_SOURCE_DIR}/tests/Levels/tiled-roundtrip.sh ${CMAKE_SOURCE_DIR}
                                      ${CMAKE_BINARY_DIR}/tiled-roundtrip)
set_tests_properties(tiled.roundtrip PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
