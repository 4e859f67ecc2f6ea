# The one end-to-end run: the real binary in a real window under Xvfb, with a screenshot.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME smoke.window
    COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/smoke.sh $<TARGET_FILE:quillet> ${CMAKE_BINARY_DIR}/smoke/window)
  # What system libraries keep for the life of the process is suppressed by name
  # (tests/lsan.supp); anything else a window leaks fails a sanitizer build.
  set_tests_properties(smoke.window PROPERTIES TIMEOUT 120
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endif()
add_test(NAME smoke.headless COMMAND $<TARGET_FILE:quillet> --headless --frames 60
  --data-dir ${CMAKE_BINARY_DIR}/smoke/headless-data)
set_tests_properties(smoke.headless PROPERTIES TIMEOUT 60)
find_program(XVFB Xvfb)
find_program(XDOTOOL xdotool)
if(XVFB AND XDOTOOL)
  add_test(NAME smoke.keyboard
    COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/keyboard.sh $<TARGET_FILE:quillet> ${CMAKE_BINARY_DIR}/smoke-keyboard)
  # Keys are timed against a real window: alone, the machine is not busy with other tests.
  set_tests_properties(smoke.keyboard PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
if(XVFB AND XDOTOOL)
  add_test(NAME smoke.update
    COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/update.sh $<TARGET_FILE:quillet> $<TARGET_FILE:config-server>
            ${CMAKE_BINARY_DIR}/smoke-update)
  set_tests_properties(smoke.update PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
add_test(NAME smoke.no_home
  COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/no_home.sh $<TARGET_FILE:quillet> ${CMAKE_BINARY_DIR}/smoke/no-home)
set_tests_properties(smoke.no_home PROPERTIES TIMEOUT 60)
add_test(NAME smoke.config_server_slow_clients
  COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/slow_clients.sh $<TARGET_FILE:config-server> ${CMAKE_BINARY_DIR}/smoke/slow-clients)
set_tests_properties(smoke.config_server_slow_clients PROPERTIES TIMEOUT 90)
add_test(NAME smoke.headless_server
  COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/headless_server.sh $<TARGET_FILE:quillet> ${CMAKE_BINARY_DIR}/smoke/headless-server)
set_tests_properties(smoke.headless_server PROPERTIES TIMEOUT 60)
# The last level through the menus to the finale and back: headless on the fixed clock, so it
# needs no display and runs beside anything. It plays a replay, so the sanitizer build's
# replay run takes it too.
add_test(NAME smoke.finale
  COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/finale.sh $<TARGET_FILE:quillet> ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/smoke/finale)
set_tests_properties(smoke.finale PROPERTIES TIMEOUT 60 LABELS replay)
# With no display at all the game says so and ends, instead of running where nobody sees it.
add_test(NAME smoke.no_display
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          SDL_AUDIODRIVER=dummy $<TARGET_FILE:quillet> --windowed --data-dir ${CMAKE_BINARY_DIR}/smoke/no-display-data)
set_tests_properties(smoke.no_display PROPERTIES TIMEOUT 30
  PASS_REGULAR_EXPRESSION "cannot open a window: no display found")
