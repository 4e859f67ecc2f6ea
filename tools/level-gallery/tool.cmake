# `make gallery`: the pictures of docs/levels/, drawn again for each level whose map changed
# (or all of them when the game did). Stamps in the build tree mark what is drawn, so that
# cleaning the build never deletes the committed pictures.
set(gallery_dir ${CMAKE_SOURCE_DIR}/docs/levels)
file(GLOB gallery_maps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/level_*.tmj)
set(gallery_stamps)
foreach(map ${gallery_maps})
  get_filename_component(name ${map} NAME_WE)
  string(REGEX REPLACE "^level_0*" "" number ${name})
  set(stamp ${CMAKE_BINARY_DIR}/gallery/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gallery_dir} ${CMAKE_BINARY_DIR}/gallery
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:level-gallery> --out ${gallery_dir} ${number}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS level-gallery ${map}
    COMMENT "Drawing ${name} for the gallery"
    VERBATIM)
  list(APPEND gallery_stamps ${stamp})
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/gallery/index.stamp
  COMMAND $<TARGET_FILE:level-gallery> --out ${gallery_dir} --index
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/gallery/index.stamp
  DEPENDS level-gallery ${gallery_stamps}
  VERBATIM)
add_custom_target(gallery DEPENDS ${CMAKE_BINARY_DIR}/gallery/index.stamp)
