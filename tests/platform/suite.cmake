# Each replay through the game binary twice: the per-frame world hashes of the traces agree.
file(GLOB trace_replays CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/replays/level_*.replay)
foreach(replay ${trace_replays})
  get_filename_component(name ${replay} NAME_WE)
  add_test(NAME trace.${name}
           COMMAND ${CMAKE_COMMAND} -DQUILLET=$<TARGET_FILE:quillet> -DREPLAY=${replay}
                   -DWORK=${CMAKE_BINARY_DIR}/trace-twice/${name} -P ${CMAKE_CURRENT_LIST_DIR}/TraceTwice.cmake)
  set_tests_properties(trace.${name} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" LABELS replay TIMEOUT 120)
endforeach()
