# Plays one replay through the real binary and holds its state hash, frame by frame, to the
# hashes kept beside it (tests/replays/hashes): a change that should leave the game as it was
# must leave every frame as it was. A level changed on purpose re-records its file with
# scripts/record-hashes.sh in the same commit.
# -DQUILLET=.. -DREPLAY=.. -DHASHES=.. -DTRACE=.. -DDATA=..
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${QUILLET} --headless --replay ${REPLAY} --trace ${TRACE} --data-dir ${DATA}
                OUTPUT_VARIABLE game RESULT_VARIABLE rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quillet failed on ${REPLAY}: ${game}")
endif()
file(STRINGS ${TRACE} lines REGEX "\"hash\":\"[0-9a-f]+\"")
file(STRINGS ${HASHES} expected)
list(LENGTH lines played)
list(LENGTH expected kept)
set(frame 0)
foreach(line ${lines})
  if(frame GREATER_EQUAL kept)
    break()
  endif()
  string(REGEX MATCH "\"hash\":\"([0-9a-f]+)\"" _ "${line}")
  list(GET expected ${frame} want)
  if(NOT CMAKE_MATCH_1 STREQUAL want)
    message(FATAL_ERROR "${REPLAY}: frame ${frame} hashes ${CMAKE_MATCH_1}, kept ${want}\n  ${line}")
  endif()
  math(EXPR frame "${frame} + 1")
endforeach()
if(NOT played EQUAL kept)
  message(FATAL_ERROR "${REPLAY}: ${played} frames played, ${kept} kept")
endif()
