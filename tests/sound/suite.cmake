# The sound tests read the rendered sounds, and need nothing of the game above the sound library.
add_dependencies(test_sound sound_assets)
