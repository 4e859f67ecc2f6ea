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

# Every route re-makes the replay kept beside it, and that replay still wins; those in
# reaction/ do it with a player's 200 ms reaction after every wait.
file(GLOB_RECURSE routes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/*.route)
foreach(route ${routes})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests/replays ${route})
  string(REGEX REPLACE "[/.]" "_" name ${rel})
  set(late)
  if(rel MATCHES "^reaction/")
    set(late -DREACTION=6)
  endif()
  add_test(NAME route.${name}
           COMMAND ${CMAKE_COMMAND} -DLEVEL_ROUTE=$<TARGET_FILE:level-route> -DROUTE=${route} ${late}
                   -DOUT=${CMAKE_BINARY_DIR}/routes/${name}.replay -P ${CMAKE_SOURCE_DIR}/tests/replays/route.cmake)
  set_tests_properties(route.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endforeach()

add_test(NAME route.refused
         COMMAND ${CMAKE_COMMAND} -DLEVEL_ROUTE=$<TARGET_FILE:level-route> -DDIR=${CMAKE_BINARY_DIR}/routes/refused
                 -P ${CMAKE_SOURCE_DIR}/tests/replays/refused.cmake)
set_tests_properties(route.refused PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

add_test(NAME route.reaction_delay
         COMMAND ${CMAKE_COMMAND} -DLEVEL_ROUTE=$<TARGET_FILE:level-route> -DDIR=${CMAKE_BINARY_DIR}/routes/reaction_delay
                 -P ${CMAKE_SOURCE_DIR}/tests/replays/reaction.cmake)
set_tests_properties(route.reaction_delay PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

# A series (tests/replays/series/level_NN.replay): an attempt is lost on purpose and the
# binary plays on to a win in a later attempt of the same series; level-play plays the same.
file(GLOB series_replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/series/level_*.replay)
foreach(replay ${series_replays})
  get_filename_component(name ${replay} NAME_WE)
  string(REGEX REPLACE "^level_0*" "" number ${name})
  set(expect "\"status\":\"win\",\"frames\":[0-9]+,\"attempts\":([2-9]|[1-9][0-9]),")
  if(number EQUAL 8)
    # The gold star of the lost attempt still counts for the gate.
    set(expect "${expect}.*\"goldStar1\".*\"goldStar2\".*\"goldStar3\"")
  endif()
  add_test(NAME game.series_${name}
           COMMAND quillet --headless --replay ${replay} --data-dir ${CMAKE_BINARY_DIR}/replay-data/series_${name})
  set_tests_properties(game.series_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expect}"
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
  add_test(NAME same_game.series_${name}
           COMMAND ${CMAKE_COMMAND} -DLEVEL_PLAY=$<TARGET_FILE:level-play> -DQUILLET=$<TARGET_FILE:quillet>
                   -DREPLAY=${replay} -DLEVEL=${number} -DDATA=${CMAKE_BINARY_DIR}/replay-data/same_series_${name}
                   -P ${CMAKE_SOURCE_DIR}/tests/replays/same_game.cmake)
  set_tests_properties(same_game.series_${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endforeach()

# A test named KIND.NAME that plays `replay` (its extra -D arguments after the name) and holds
# every frame to the hashes kept for NAME (level_NN, or series_level_NN).
function(add_hashes_test kind name replay)
  add_test(NAME ${kind}.${name}
           COMMAND ${CMAKE_COMMAND} -DQUILLET=$<TARGET_FILE:quillet> -DREPLAY=${replay} ${ARGN}
                   -DHASHES=${CMAKE_SOURCE_DIR}/tests/replays/hashes/${name}.hashes
                   -DTRACE=${CMAKE_BINARY_DIR}/replay-data/${kind}_${name}.trace
                   -DDATA=${CMAKE_BINARY_DIR}/replay-data/${kind}_${name}
                   -P ${CMAKE_SOURCE_DIR}/tests/replays/hashes.cmake)
  set_tests_properties(${kind}.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endfunction()

foreach(replay ${game_replays} ${series_replays})
  get_filename_component(name ${replay} NAME_WE)
  get_filename_component(dir ${replay} DIRECTORY)
  get_filename_component(dir ${dir} NAME)
  if(dir STREQUAL "series")
    set(name series_${name})
  endif()
  # Every frame of every replay keeps the state hash it was recorded with.
  add_hashes_test(hashes ${name} ${replay})
  # A run racing its own ghost is the same game, frame by frame, and its ghost rolls where it does.
  add_hashes_test(ghost ${name} ${replay} -DGHOST=${replay})
endforeach()

# A level's map copied anywhere and played with --map is the same game as the built-in level.
foreach(replay ${game_replays})
  get_filename_component(name ${replay} NAME_WE)
  add_hashes_test(map ${name} ${replay} -DMAP=${CMAKE_SOURCE_DIR}/assets/levels/${name}.tmj)
endforeach()

# A won series keeps its run, which plays back the same game; a faster one replaces it.
add_test(NAME best_run.level_01
         COMMAND ${CMAKE_COMMAND} -DQUILLET=$<TARGET_FILE:quillet> -DSOURCE=${CMAKE_SOURCE_DIR}
                 -DDATA=${CMAKE_BINARY_DIR}/replay-data/best_run -P ${CMAKE_SOURCE_DIR}/tests/replays/best_run.cmake)
set_tests_properties(best_run.level_01 PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

# A restart by the pause overlay's button is kept in the run: the kept run wins in the same time.
add_test(NAME best_run.restart_button
         COMMAND ${CMAKE_COMMAND} -DQUILLET=$<TARGET_FILE:quillet> -DKEYS=${CMAKE_SOURCE_DIR}/tests/replays/restart_button.keys
                 -DDATA=${CMAKE_BINARY_DIR}/replay-data/restart_button -P ${CMAKE_SOURCE_DIR}/tests/replays/restart_button.cmake)
set_tests_properties(best_run.restart_button PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

# The par times are made from the levels' replays as they are now.
add_test(NAME par.reference_times COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/par-times.sh ${CMAKE_BINARY_DIR} --check)
set_tests_properties(par.reference_times PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)

