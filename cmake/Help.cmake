# `quillet --help`: src/shell/Usage.txt becomes the C++ string generated/shell/UsageText.h when
# CMake configures; editing it makes the build configure again. The manual page
# (packaging/quillet.6.in) is written for players on its own; tests/package/check-manpage.sh
# checks that it still names every option of the help.
set(QUILLET_USAGE_SOURCE ${CMAKE_SOURCE_DIR}/src/shell/Usage.txt)
set(QUILLET_GENERATED_SOURCES ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLET_USAGE_SOURCE})

file(READ ${QUILLET_USAGE_SOURCE} USAGE_TEXT)
if(USAGE_TEXT MATCHES "\\)usage\"")
  message(FATAL_ERROR "${QUILLET_USAGE_SOURCE} may not contain the text )usage\"")
endif()
# configure_file does not expand the value of a variable again, so any @ in the text is safe.
configure_file(${CMAKE_SOURCE_DIR}/cmake/UsageText.h.in ${QUILLET_GENERATED_SOURCES}/shell/UsageText.h @ONLY)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/shell/CommandLine.cpp APPEND PROPERTY
  INCLUDE_DIRECTORIES ${QUILLET_GENERATED_SOURCES})
