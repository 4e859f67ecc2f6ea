# Installing: what `cmake --install` puts under the prefix (the game, its data, the desktop entry,
# icons, AppStream metadata, manual page and README). The Debian packages are made from the same
# files by debian/rules (`make deb`).
include(${CMAKE_CURRENT_LIST_DIR}/Help.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

option(QUILLET_RELOCATABLE
  "Build every binary without the source-tree and build-tree asset paths (they find assets from their prefix alone)" OFF)
option(QUILLET_BUNDLED_FONT
  "Install the copy of Quicksand in assets/fonts, for systems that have no Quicksand font of their own" ON)

# Where players find the game, its screenshots and its bug tracker; debian/control's Homepage agrees.
set(QUILLET_HOMEPAGE https://quillet.com/)
set(QUILLET_SCREENSHOTS ${QUILLET_HOMEPAGE}screenshots/)
set(QUILLET_BUGS ${QUILLET_HOMEPAGE}bugs/)
set(QUILLET_CONTACT "games@quillet.com")

# The version a user sees is the app descriptor's; the project's and the changelog's must agree.
file(READ ${CMAKE_SOURCE_DIR}/assets/application.xml descriptor)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/application.xml)
if(NOT descriptor MATCHES "<versionNumber>([^<]+)</versionNumber>")
  message(FATAL_ERROR "assets/application.xml has no versionNumber")
endif()
set(QUILLET_APP_VERSION ${CMAKE_MATCH_1})
if(NOT QUILLET_APP_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "assets/application.xml says version ${QUILLET_APP_VERSION}, CMakeLists.txt ${PROJECT_VERSION}")
endif()
quillet_read_changelog(${CMAKE_SOURCE_DIR}/debian/changelog)
if(NOT QUILLET_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's newest entry is version ${QUILLET_CHANGELOG_VERSION}, CMakeLists.txt says ${PROJECT_VERSION}")
endif()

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
add_custom_target(desktop_files ALL DEPENDS ${icon_files})

# The manual page and the AppStream metadata carry the version, its date and the release notes
# from debian/changelog.
set(QUILLET_MAN_PAGE ${CMAKE_BINARY_DIR}/packaging/quillet.6)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quillet.6.in ${QUILLET_MAN_PAGE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/com.quillet.game.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/com.quillet.game.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/README.in ${CMAKE_BINARY_DIR}/packaging/README @ONLY)

include(GNUInstallDirs)
# Debian puts games in <prefix>/games; the game finds its data from there as from bin.
set(QUILLET_INSTALL_BINDIR games CACHE STRING "Where under the prefix the game's binary goes")
install(TARGETS ${QUILLET_INSTALLED_GAME} RUNTIME DESTINATION ${QUILLET_INSTALL_BINDIR})
# Sound recipes and music scores are sources: the sounds rendered from them are installed instead.
set(QUILLET_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quillet)
install(FILES assets/application.xml assets/settings.json DESTINATION ${QUILLET_DATA_DIR})
install(DIRECTORY assets/levels/ DESTINATION ${QUILLET_DATA_DIR}/levels FILES_MATCHING PATTERN "*.tmj")
install(DIRECTORY ${QUILLET_GENERATED_ASSETS}/sounds/ DESTINATION ${QUILLET_DATA_DIR}/sounds)
if(QUILLET_BUNDLED_FONT)
  install(FILES assets/fonts/Quicksand-Medium.ttf assets/fonts/Quicksand-Bold.ttf assets/fonts/Quicksand-LICENSE.txt
          DESTINATION ${QUILLET_DATA_DIR}/fonts)
endif()
install(FILES packaging/quillet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/com.quillet.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUILLET_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README DESTINATION ${CMAKE_INSTALL_DOCDIR})
