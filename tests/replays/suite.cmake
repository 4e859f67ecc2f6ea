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

# Every route re-makes the replay kept beside it, and that replay still wins.
file(GLOB_RECURSE routes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/*.route)
foreach(route ${routes})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests/replays ${route})
  string(REGEX REPLACE "[/.]" "_" name ${rel})
  add_test(NAME route.${name}
           COMMAND ${CMAKE_COMMAND} -DLEVEL_ROUTE=$<TARGET_FILE:level-route> -DROUTE=${route}
                   -DOUT=${CMAKE_BINARY_DIR}/routes/${name}.replay -P ${CMAKE_SOURCE_DIR}/tests/replays/route.cmake)
  set_tests_properties(route.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endforeach()

# A series: the first attempt is lost on purpose, the binary plays on to a win in the second.
add_test(NAME game.series_level_01
         COMMAND quillet --headless --replay ${CMAKE_SOURCE_DIR}/tests/replays/series/level_01.replay
                 --data-dir ${CMAKE_BINARY_DIR}/replay-data/series_level_01)
set_tests_properties(game.series_level_01 PROPERTIES
  PASS_REGULAR_EXPRESSION "\"status\":\"win\",\"frames\":[0-9]+,\"attempts\":2,"
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
add_test(NAME same_game.series_level_01
         COMMAND ${CMAKE_COMMAND} -DLEVEL_PLAY=$<TARGET_FILE:level-play> -DQUILLET=$<TARGET_FILE:quillet>
                 -DREPLAY=${CMAKE_SOURCE_DIR}/tests/replays/series/level_01.replay -DLEVEL=1
                 -DDATA=${CMAKE_BINARY_DIR}/replay-data/same_series_level_01
                 -P ${CMAKE_SOURCE_DIR}/tests/replays/same_game.cmake)
set_tests_properties(same_game.series_level_01 PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

# Level 8 in two attempts: the gold star of the lost attempt still counts for the gate.
add_test(NAME game.series_level_08
         COMMAND quillet --headless --replay ${CMAKE_SOURCE_DIR}/tests/replays/series/level_08.replay
                 --data-dir ${CMAKE_BINARY_DIR}/replay-data/series_level_08)
set_tests_properties(game.series_level_08 PROPERTIES
  PASS_REGULAR_EXPRESSION "\"status\":\"win\",\"frames\":[0-9]+,\"attempts\":2,.*\"goldStar1\".*\"goldStar2\".*\"goldStar3\""
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

# Level 19 in two attempts: caught by the killer after the whole countdown, then won after "GO!".
add_test(NAME game.series_level_19
         COMMAND quillet --headless --replay ${CMAKE_SOURCE_DIR}/tests/replays/series/level_19.replay
                 --data-dir ${CMAKE_BINARY_DIR}/replay-data/series_level_19)
set_tests_properties(game.series_level_19 PROPERTIES
  PASS_REGULAR_EXPRESSION "\"status\":\"win\",\"frames\":[0-9]+,\"attempts\":2,"
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
