# The same replays through the real game binary, headless: the play screen, its breaks and
# screen delays on the fixed clock, ending with the summary line of the run.
file(GLOB game_replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/level_*.replay)
foreach(replay ${game_replays})
  get_filename_component(name ${replay} NAME_WE)
  add_test(NAME game.${name}
           COMMAND quillet --headless --replay ${replay} --data-dir ${CMAKE_BINARY_DIR}/replay-data/${name})
  set_tests_properties(game.${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "\"status\":\"win\""
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endforeach()
