# The reference configuration service's logic is tested here and served by the round-trip tests.
if(NOT TARGET PkgConfig::HTTPLIB)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
target_sources(test_services PRIVATE ${CMAKE_SOURCE_DIR}/tools/config-server/ConfigService.cpp)
target_include_directories(test_services PRIVATE ${CMAKE_SOURCE_DIR}/tools/config-server)
target_link_libraries(test_services PRIVATE PkgConfig::HTTPLIB)
