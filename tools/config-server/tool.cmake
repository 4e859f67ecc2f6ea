# Debian ships cpp-httplib compiled: link the library and take its compile definitions.
if(NOT TARGET PkgConfig::HTTPLIB)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
target_link_libraries(config-server PRIVATE PkgConfig::HTTPLIB)
