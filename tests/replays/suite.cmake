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

# The level runner must play exactly the game the binary plays, or a replay made by the one
# could fail in the other.
foreach(replay ${game_replays})
  get_filename_component(name ${replay} NAME_WE)
  string(REGEX REPLACE "^level_0*" "" number ${name})
  add_test(NAME same_game.${name}
           COMMAND ${CMAKE_COMMAND} -DLEVEL_PLAY=$<TARGET_FILE:level-play> -DQUILLET=$<TARGET_FILE:quillet>
                   -DREPLAY=${replay} -DLEVEL=${number} -DDATA=${CMAKE_BINARY_DIR}/replay-data/same_${name}
                   -P ${CMAKE_SOURCE_DIR}/tests/replays/same_game.cmake)
  set_tests_properties(same_game.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endforeach()
