# Installing and packaging: what `cmake --install` puts under the prefix (binary, assets, desktop
# entry, icons, AppStream metadata, manual page) and `make deb`'s Debian package of it.
include(${CMAKE_CURRENT_LIST_DIR}/Help.cmake)

option(QUILLET_RELOCATABLE
  "Build every binary without the source-tree and build-tree asset paths (they find assets from their prefix alone)" OFF)

# The version a user sees is the app descriptor's; the project's must agree with it.
file(READ ${CMAKE_SOURCE_DIR}/assets/application.xml descriptor)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/application.xml)
if(NOT descriptor MATCHES "<versionNumber>([^<]+)</versionNumber>")
  message(FATAL_ERROR "assets/application.xml has no versionNumber")
endif()
set(QUILLET_APP_VERSION ${CMAKE_MATCH_1})
if(NOT QUILLET_APP_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "assets/application.xml says version ${QUILLET_APP_VERSION}, CMakeLists.txt ${PROJECT_VERSION}")
endif()
# The day this version was released; change it with the version.
set(QUILLET_RELEASE_DATE 2026-12-24)
set(QUILLET_RELEASE_DATE_RFC "Thu, 24 Dec 2026 12:00:00 +0000")

# The binary that is installed never carries tree paths. In a normal build tree the binaries
# keep them (tests and `build/quillet` run from the tree), and a twin of the game is linked
# for installing: only Paths.cpp differs, and its object comes before the libraries, so the
# linker takes it in place of the library's.
set(QUILLET_NO_TREE_FILE ${CMAKE_SOURCE_DIR}/src/platform/Paths.cpp)
if(QUILLET_RELOCATABLE)
  set_property(SOURCE ${QUILLET_NO_TREE_FILE} APPEND PROPERTY COMPILE_DEFINITIONS QUILLET_NO_TREE_PATHS)
  set(QUILLET_INSTALLED_GAME quillet)
else()
  get_target_property(game_sources quillet SOURCES)
  get_target_property(game_libraries quillet LINK_LIBRARIES)
  add_executable(quillet_installed ${game_sources} ${QUILLET_NO_TREE_FILE})
  target_link_libraries(quillet_installed PRIVATE ${game_libraries})
  target_compile_definitions(quillet_installed PRIVATE QUILLET_NO_TREE_PATHS)
  set_target_properties(quillet_installed PROPERTIES
    OUTPUT_NAME quillet RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/installed)
  set(QUILLET_INSTALLED_GAME quillet_installed)
endif()

# The ball's icon, drawn by the game's own artwork at every hicolor size and as SVG (a piece this
# small is drawn fitted, with a margin).
set(icon_root ${CMAKE_BINARY_DIR}/packaging/icons/hicolor)
set(icon_files)
foreach(size 16 32 48 64 128 256 scalable)
  if(size STREQUAL "scalable")
    set(dir ${icon_root}/scalable/apps)
    set(file ${dir}/quillet.svg)
    set(pixels 256x256)
  else()
    set(dir ${icon_root}/${size}x${size}/apps)
    set(file ${dir}/quillet.png)
    set(pixels ${size}x${size})
  endif()
  add_custom_command(OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND render-symbol symbol:playerMC --size ${pixels} --out ${file}
    DEPENDS render-symbol
    COMMENT "Drawing the ${size} icon"
    VERBATIM)
  list(APPEND icon_files ${file})
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/com.quillet.game.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/com.quillet.game.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)

# The copyright file: the game's, then the bundled font's own, with its files' installed path.
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright game_copyright)
file(READ ${CMAKE_SOURCE_DIR}/assets/fonts/Quicksand-LICENSE.txt font_copyright)
string(FIND "${font_copyright}" "\nFiles: " font_stanza)
string(SUBSTRING "${font_copyright}" ${font_stanza} -1 font_copyright)
string(REPLACE "\nFiles: *\n" "\nFiles: usr/share/quillet/fonts/Quicksand-*\n" font_copyright "${font_copyright}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/copyright CONTENT "${game_copyright}${font_copyright}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_SOURCE_DIR}/assets/fonts/Quicksand-LICENSE.txt)

# Debian wants the manual page and the changelog compressed, without a time stamp.
find_program(GZIP gzip REQUIRED)
set(gzipped)
foreach(f quillet.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${f}.gz
    COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/packaging/${f} > ${CMAKE_BINARY_DIR}/packaging/${f}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${f}
    VERBATIM)
  list(APPEND gzipped ${CMAKE_BINARY_DIR}/packaging/${f}.gz)
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${gzipped})

include(GNUInstallDirs)
# Debian puts games in <prefix>/games; the game finds its data from there as from bin.
set(QUILLET_INSTALL_BINDIR games CACHE STRING "Where under the prefix the game's binary goes")
install(TARGETS ${QUILLET_INSTALLED_GAME} RUNTIME DESTINATION ${QUILLET_INSTALL_BINDIR})
# Sound recipes and music scores are sources: their rendered sounds are installed instead.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet
  PATTERN recipes EXCLUDE PATTERN "music/*.txt" EXCLUDE PATTERN README.md EXCLUDE
  PATTERN Quicksand-LICENSE.txt EXCLUDE)
install(DIRECTORY ${QUILLET_GENERATED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet OPTIONAL)
install(FILES packaging/quillet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/com.quillet.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/quillet.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `make deb`: the Debian package, quillet_<version>_<arch>.deb, everything under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${QUILLET_APP_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT "The Quillet developers <games@quillet.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics platformer: roll the ball through twenty levels")
set(CPACK_PACKAGE_DESCRIPTION "Quillet is a two-dimensional physics platformer. You roll a ball through
twenty hand-made levels: roll, jump, swim and dive, ride springs and moving
platforms, pull levers, stand on pressure plates, and stay clear of spikes and
saws. Stars are worth points, flags are checkpoints, and progress is saved as
you play. It is played with the keyboard, a gamepad or touch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (SDL2, Cairo, Box2D, ...) from the binary itself; SDL2_mixer and libcurl, which
# it opens when first needed, by name; the rest is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libcurl4")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
