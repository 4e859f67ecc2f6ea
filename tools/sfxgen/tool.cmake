# sfxgen stands alone (only libvorbisenc), so the sounds render even while the game is broken.
set_property(TARGET sfxgen PROPERTY LINK_LIBRARIES "")
target_compile_options(sfxgen PRIVATE -O2)
set(sfxgen_ext wav)
set(sfxgen_flags --wav)
if(VORBIS_FOUND)
  # vorbisenc's .pc leaves libvorbis itself to the caller.
  target_link_libraries(sfxgen PRIVATE PkgConfig::VORBIS vorbis Threads::Threads)
  target_compile_definitions(sfxgen PRIVATE SFXGEN_HAVE_VORBIS)
  set(sfxgen_ext ogg)
  set(sfxgen_flags)
endif()

file(GLOB sfxgen_inputs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/sounds/recipes/*.sfx
  ${CMAKE_SOURCE_DIR}/assets/sounds/music/*.txt)
set(sfxgen_outputs)
foreach(input ${sfxgen_inputs})
  get_filename_component(sound ${input} NAME_WE)
  list(APPEND sfxgen_outputs ${QUILLET_GENERATED_ASSETS}/sounds/${sound}.${sfxgen_ext})
endforeach()

add_custom_command(OUTPUT ${sfxgen_outputs}
  COMMAND sfxgen --out ${QUILLET_GENERATED_ASSETS}/sounds ${sfxgen_flags} ${sfxgen_inputs}
  DEPENDS sfxgen ${sfxgen_inputs}
  COMMENT "Rendering the sounds"
  VERBATIM)
add_custom_target(sound_assets ALL DEPENDS ${sfxgen_outputs})
add_dependencies(quillet sound_assets)
