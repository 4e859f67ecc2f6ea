# The sound tests read the rendered sounds, and need nothing of the game above the sound library.
add_dependencies(test_sound sound_assets)
# They also call SDL_mixer themselves, which the game opens only at run time.
target_link_libraries(test_sound PRIVATE SDL2_mixer::SDL2_mixer)
