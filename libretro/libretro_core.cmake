# The libretro core, purnakka_libretro.so: the same core library as the program, with the
# libretro backend and the core's entry points, for RetroArch and the other libretro frontends.
# Its info file tells the frontend what it is; the package puts both where Debian's RetroArch
# looks.

# The shipped record, built into the core as bytes.
file(READ ${CMAKE_SOURCE_DIR}/data/Data.dat PURNAKKA_SHIPPED_HEX HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," PURNAKKA_SHIPPED_BYTES "${PURNAKKA_SHIPPED_HEX}")
file(WRITE ${PURNAKKA_GENERATED}/shipped_record.inc.new "${PURNAKKA_SHIPPED_BYTES}\n")
file(COPY_FILE ${PURNAKKA_GENERATED}/shipped_record.inc.new ${PURNAKKA_GENERATED}/shipped_record.inc
     ONLY_IF_DIFFERENT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Data.dat)

# A module's code is position-independent, and so must be the libraries it takes in.
set_target_properties(purnakka_core purnakka_app PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(purnakka_libretro MODULE
  libretro/libretro_core.cpp libretro/libretro_session.cpp libretro/libretro_state.cpp
  backends/libretro/libretro_backend.cpp)
target_include_directories(purnakka_libretro PRIVATE ${PURNAKKA_LIBRETRO_INCLUDE}
                           ${PURNAKKA_GENERATED})
target_compile_definitions(purnakka_libretro PRIVATE PURNAKKA_VERSION="${PROJECT_VERSION}")
target_link_libraries(purnakka_libretro PRIVATE purnakka_app)
# Only the libretro interface leaves the core: nothing of the game can meet the frontend's own
# names, and nothing it needs is left unresolved.
target_link_options(purnakka_libretro PRIVATE
  -Wl,--version-script=${CMAKE_SOURCE_DIR}/libretro/libretro_core.map)
if(NOT PURNAKKA_SANITIZE)
  # (A sanitizer's runtime comes with the program that loads the core.)
  target_link_options(purnakka_libretro PRIVATE -Wl,--no-undefined)
endif()
set_target_properties(purnakka_libretro PROPERTIES PREFIX "" OUTPUT_NAME purnakka_libretro
                      LINK_DEPENDS ${CMAKE_SOURCE_DIR}/libretro/libretro_core.map)
configure_file(${CMAKE_SOURCE_DIR}/libretro/purnakka_libretro.info.in
               ${CMAKE_BINARY_DIR}/purnakka_libretro.info @ONLY)

# Where Debian's RetroArch finds cores and their info files.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(PURNAKKA_LIBRETRO_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/libretro)
else()
  set(PURNAKKA_LIBRETRO_DIR ${CMAKE_INSTALL_LIBDIR}/libretro)
endif()
install(TARGETS purnakka_libretro LIBRARY DESTINATION ${PURNAKKA_LIBRETRO_DIR})
install(FILES ${CMAKE_BINARY_DIR}/purnakka_libretro.info
        DESTINATION ${CMAKE_INSTALL_DATADIR}/libretro/info)
# Lintian takes any .info file for an info manual.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME purnakka)
