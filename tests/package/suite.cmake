# The Debian package made from this build tree, checked as a user would get it.
find_program(DPKG_DEB dpkg-deb)
if(DPKG_DEB)
  add_test(NAME package.deb
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package/check-package.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(package.deb PROPERTIES TIMEOUT 300 LABELS package)
endif()
