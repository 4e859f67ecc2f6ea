# The Debian packages, built with the Debian tools from a clean copy of the checkout and checked
# as a user gets them; the manual page, checked against the game's --help.
find_program(DPKG_BUILDPACKAGE dpkg-buildpackage)
find_program(DEBHELPER dh)
if(DPKG_BUILDPACKAGE AND DEBHELPER)
  add_test(NAME package.deb
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check-package.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  # It compiles the game once more, beside the other suites.
  set_tests_properties(package.deb PROPERTIES TIMEOUT 900 LABELS package)
endif()
find_program(MAN_DB man)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(MAN_DB AND DPKG_PARSECHANGELOG)
  add_test(NAME package.manpage
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check-manpage.sh ${CMAKE_BINARY_DIR}/packaging/quillet.6 $<TARGET_FILE:quillet>
                   ${CMAKE_SOURCE_DIR}/debian/changelog)
  set_tests_properties(package.manpage PROPERTIES LABELS package)
endif()
