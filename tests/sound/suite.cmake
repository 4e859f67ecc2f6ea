# The sound tests read the rendered sounds, and need nothing of the game above the sound library.
add_dependencies(test_sound sound_assets)
set_property(TARGET test_sound PROPERTY LINK_LIBRARIES q_sound GTest::gtest GTest::gmock GTest::gtest_main)
