# Route files level-route cannot play are refused before the level starts, naming the file and
# the line (a count of 1e12 frames once never ended; 1e20 and nan were cast to integers).
# -DLEVEL_ROUTE=.. -DDIR=..
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
# Each case: the file's text, then after '@' what the message says after the file's name.
set(cases
  "level 1\nfor 1e12@:2: '1e12' frames: a count is a whole number from 0 to 108000"
  "level 1\nhold right until x >= 1200 within 1e13@:2: '1e13' frames"
  "level 1\npress up for 1e20@:2: '1e20' frames"
  "level 1\n\n# a comment\nfor nan@:4: 'nan' frames"
  "level 1\nfor -5@:2: '-5' frames"
  "level 1\nfor 2.5@:2: '2.5' frames"
  "level 1\nfor inf@:2: 'inf' frames"
  "level 1\nuntil x >= nan@:2: 'nan' is no position"
  "level 1\nuntil y <= -1e300@:2: '-1e300' is no position"
  "level 1\nuntil land1 above of inf@:2: 'inf' is no position"
  "level 1e20@:1: there is no level '1e20'"
  "level nan@:1: there is no level 'nan'"
  "level 21@:1: there is no level '21'"
  "level 2.5@:1: there is no level '2.5'"
  "level 1\nhold right within 5@:2: expected 'until CONDITION' or 'for N'"
  "level 1\nwithin 5@:2: expected 'until CONDITION' or 'for N'"
  "level 1\nhold 99999999999999999999@:2: unknown key '99999999999999999999'"
  "level 1\nhold left++right@:2: unknown key ''"
  "level 1\nfor 10\nuntil x >= 10 within 10 within 10@:3: cannot read the condition"
  "level 1\nreaction 1e9@:2: '1e9' frames"
  "level 1\nreaction@:2: one 'reaction N' line, before the first step"
  "level 1\nreaction 6\nreaction 6@:3: one 'reaction N' line, before the first step"
  "level 1\nfor 1\nreaction 6@:3: one 'reaction N' line, before the first step"
)
set(n 0)
foreach(case IN LISTS cases)
  math(EXPR n "${n} + 1")
  string(FIND "${case}" "@" at)
  string(SUBSTRING "${case}" 0 ${at} text)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${case}" ${at} -1 expect)
  string(REPLACE "\\n" "\n" text "${text}")
  set(route ${DIR}/case${n}.route)
  file(WRITE ${route} "${text}\n")
  execute_process(COMMAND ${LEVEL_ROUTE} ${route} --out ${DIR}/case${n}.replay
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 20)
  string(FIND "${err}" "${route}${expect}" found)
  if(NOT rc EQUAL 1 OR found EQUAL -1)
    message(FATAL_ERROR "case ${n} (${text}): exit ${rc}, expected '${route}${expect}' in:\n${err}")
  endif()
  if(EXISTS ${DIR}/case${n}.replay)
    message(FATAL_ERROR "case ${n} (${text}): a replay was written")
  endif()
endforeach()
# A level number in the file name is bounded too.
file(WRITE ${DIR}/level_999.route "for 1\n")
execute_process(COMMAND ${LEVEL_ROUTE} ${DIR}/level_999.route --out ${DIR}/x.replay RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 20)
if(NOT rc EQUAL 1 OR NOT err MATCHES "level_999.route: there is no level '999'")
  message(FATAL_ERROR "level_999.route: exit ${rc}: ${err}")
endif()
