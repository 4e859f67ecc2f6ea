# The renderer's tests need only the layers up to the artwork library, so they build while
# the game above is changing.
set_property(TARGET test_render PROPERTY LINK_LIBRARIES q_artwork GTest::gtest GTest::gmock GTest::gtest_main)

# The render benchmark, likewise, once the benchmark targets exist (they are made later).
function(quillet_render_bench_links)
  if(TARGET bench_render)
    set_property(TARGET bench_render PROPERTY LINK_LIBRARIES q_artwork benchmark::benchmark)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quillet_render_bench_links)
