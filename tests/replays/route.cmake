# Re-makes a replay from its route and fails unless the route still wins and the replay
# checked in beside it is the one it makes. -DLEVEL_ROUTE=.. -DROUTE=.. -DOUT=..
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${LEVEL_ROUTE} ${ROUTE} --out ${OUT} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${ROUTE} does not make a winning replay:\n${err}")
endif()
string(REGEX REPLACE "\\.route$" ".replay" kept ${ROUTE})
file(READ ${kept} old)
file(READ ${OUT} new)
if(NOT old STREQUAL new)
  message(FATAL_ERROR "${kept} is not what ${ROUTE} makes now (${out}): run `make replays`")
endif()
