# Plays one replay through the real binary and holds its state hash, frame by frame, to the
# hashes kept beside it (tests/replays/hashes): a change that should leave the game as it was
# must leave every frame as it was. A level changed on purpose re-records its file with
# scripts/record-hashes.sh in the same commit.
# With -DMAP=FILE the level's map is first copied to a scratch folder and played from there
# with --map: the same game up to the frame that decides it.
# With -DGHOST=FILE the run races that replay's ghost, which must leave every frame as it was;
# racing its own run, the ghost is drawn where the ball is, frame by frame.
# -DQUILLET=.. -DREPLAY=.. -DHASHES=.. -DTRACE=.. -DDATA=.. [-DMAP=..] [-DGHOST=..]
file(REMOVE_RECURSE ${DATA})
set(map_args)
if(MAP)
  file(MAKE_DIRECTORY ${DATA}/scratch)
  file(COPY_FILE ${MAP} ${DATA}/scratch/mine.tmj)
  set(map_args --map ${DATA}/scratch/mine.tmj)
endif()
set(ghost_args)
if(GHOST)
  set(ghost_args --ghost ${GHOST})
endif()
execute_process(COMMAND ${QUILLET} --headless --replay ${REPLAY} --trace ${TRACE} --data-dir ${DATA} ${map_args} ${ghost_args}
                OUTPUT_VARIABLE game RESULT_VARIABLE rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quillet failed on ${REPLAY}: ${game}")
endif()
file(STRINGS ${TRACE} lines REGEX "\"hash\":\"[0-9a-f]+\"")
file(STRINGS ${HASHES} expected)
list(LENGTH lines played)
list(LENGTH expected kept)
# The frame that decides the last attempt starts the next level in the game, the same map again
# when it plays on its own.
set(limit ${kept})
if(MAP)
  math(EXPR limit "${kept} - 1")
endif()
set(frame 0)
foreach(line ${lines})
  if(frame GREATER_EQUAL limit)
    break()
  endif()
  string(REGEX MATCH "\"hash\":\"([0-9a-f]+)\"" _ "${line}")
  list(GET expected ${frame} want)
  if(NOT CMAKE_MATCH_1 STREQUAL want)
    message(FATAL_ERROR "${REPLAY}: frame ${frame} hashes ${CMAKE_MATCH_1}, kept ${want}\n  ${line}")
  endif()
  # The last frame starts the next level, which has no ghost.
  math(EXPR last "${limit} - 1")
  if(GHOST AND frame LESS last)
    string(REGEX MATCH "\"ghost\":(\\{[^}]*\\})" _ghost "${line}")
    set(ghost "${CMAKE_MATCH_1}")
    string(REGEX MATCH "\"ball\":(\\{[^}]*\\})" _ball "${line}")
    if(NOT ghost OR NOT ghost STREQUAL CMAKE_MATCH_1)
      message(FATAL_ERROR "${REPLAY}: frame ${frame}: the ghost is not drawn where the ball is\n  ${line}")
    endif()
  endif()
  math(EXPR frame "${frame} + 1")
endforeach()
if(NOT MAP AND NOT played EQUAL kept)
  message(FATAL_ERROR "${REPLAY}: ${played} frames played, ${kept} kept")
endif()
