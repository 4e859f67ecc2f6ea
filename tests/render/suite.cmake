# The render benchmark needs only the layers up to the artwork library, like the render tests,
# once the benchmark targets exist (they are made later).
function(quillet_render_bench_links)
  if(TARGET bench_render)
    set_property(TARGET bench_render PROPERTY LINK_LIBRARIES q_artwork benchmark::benchmark)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL quillet_render_bench_links)
