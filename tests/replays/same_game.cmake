# Plays one replay through the level runner (level-play) and through the real binary and
# fails unless both tell the same game: the same frames, score, stars and attempts.
# -DLEVEL_PLAY=.. -DQUILLET=.. -DREPLAY=.. -DLEVEL=.. -DDATA=..
execute_process(COMMAND ${LEVEL_PLAY} --level ${LEVEL} --replay ${REPLAY}
                OUTPUT_VARIABLE runner RESULT_VARIABLE rc1 ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${QUILLET} --headless --replay ${REPLAY} --data-dir ${DATA}
                OUTPUT_VARIABLE game RESULT_VARIABLE rc2 ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc2 EQUAL 0)
  message(FATAL_ERROR "quillet failed on ${REPLAY}: ${game}")
endif()
foreach(field status frames attempts score checkPoint)
  string(JSON a ERROR_VARIABLE e1 GET "${runner}" ${field})
  string(JSON b ERROR_VARIABLE e2 GET "${game}" ${field})
  if(e1 OR e2 OR NOT a STREQUAL b)
    message(FATAL_ERROR "${REPLAY}: ${field} differs\n  level-play: ${runner}\n  quillet:    ${game}")
  endif()
endforeach()
string(JSON stars GET "${runner}" stars)
string(JSON taken LENGTH "${game}" takenStars)
if(NOT stars EQUAL taken)
  message(FATAL_ERROR "${REPLAY}: stars differ\n  level-play: ${runner}\n  quillet:    ${game}")
endif()
