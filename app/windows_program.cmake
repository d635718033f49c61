# The Windows program: a window program (a double-click opens no console; app/host_process_windows.cpp
# takes the console it is started from), with the game's icon, its version and a manifest, and
# its console starter beside it.
set(PURNAKKA_WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/windows)
set_target_properties(purnakka PROPERTIES WIN32_EXECUTABLE ON)
# SDL2.dll beside the program, as in the zip, so that the build's own program runs (the tests').
add_custom_command(TARGET purnakka POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:SDL2::SDL2> $<TARGET_FILE_DIR:purnakka>)

# The icon is drawn by the icon generator, built for Windows and run through the emulator.
add_executable(icon_generator ${CMAKE_SOURCE_DIR}/generators/icon_generator.cpp)
target_link_libraries(icon_generator PRIVATE purnakka_core)
add_custom_command(
  OUTPUT ${PURNAKKA_WINDOWS_RESOURCES}/purnakka.ico
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PURNAKKA_WINDOWS_RESOURCES}
  COMMAND icon_generator --ico ${PURNAKKA_WINDOWS_RESOURCES}/purnakka.ico
  DEPENDS icon_generator
  COMMENT "Drawing the program's icon")

string(REPLACE "." "," PURNAKKA_VERSION_COMMAS "${PROJECT_VERSION}")
string(REGEX MATCHALL "," PURNAKKA_VERSION_PARTS "${PURNAKKA_VERSION_COMMAS}")
list(LENGTH PURNAKKA_VERSION_PARTS PURNAKKA_VERSION_PARTS)
while(PURNAKKA_VERSION_PARTS LESS 3)
  string(APPEND PURNAKKA_VERSION_COMMAS ",0")
  math(EXPR PURNAKKA_VERSION_PARTS "${PURNAKKA_VERSION_PARTS} + 1")
endwhile()
string(SUBSTRING "${PURNAKKA_RELEASE_DATE}" 0 4 PURNAKKA_RELEASE_YEAR)
set(PURNAKKA_RC_FILE purnakka.exe)
set(PURNAKKA_RC_DESCRIPTION "Purnakka")
configure_file(${CMAKE_SOURCE_DIR}/app/purnakka_windows.rc.in
               ${PURNAKKA_WINDOWS_RESOURCES}/purnakka.rc @ONLY)
set(PURNAKKA_RC_FILE purnakka.com)
set(PURNAKKA_RC_DESCRIPTION "Purnakka, started from a console")
configure_file(${CMAKE_SOURCE_DIR}/app/purnakka_windows.rc.in
               ${PURNAKKA_WINDOWS_RESOURCES}/purnakka_console.rc @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/app/purnakka_windows.manifest
               ${PURNAKKA_WINDOWS_RESOURCES}/purnakka.manifest COPYONLY)
target_sources(purnakka PRIVATE ${PURNAKKA_WINDOWS_RESOURCES}/purnakka.rc)
set_source_files_properties(${PURNAKKA_WINDOWS_RESOURCES}/purnakka.rc PROPERTIES
  OBJECT_DEPENDS "${PURNAKKA_WINDOWS_RESOURCES}/purnakka.ico;${PURNAKKA_WINDOWS_RESOURCES}/purnakka.manifest")

# purnakka.com, the console starter: typed in a console, `purnakka` runs the game through it, and
# the console shows what the game prints and waits for it (app/console_starter_windows.cpp).
add_executable(purnakka_console ${CMAKE_SOURCE_DIR}/app/console_starter_windows.cpp
                                ${PURNAKKA_WINDOWS_RESOURCES}/purnakka_console.rc)
set_target_properties(purnakka_console PROPERTIES OUTPUT_NAME purnakka SUFFIX .com)
set_source_files_properties(${PURNAKKA_WINDOWS_RESOURCES}/purnakka_console.rc PROPERTIES
  OBJECT_DEPENDS "${PURNAKKA_WINDOWS_RESOURCES}/purnakka.ico;${PURNAKKA_WINDOWS_RESOURCES}/purnakka.manifest")
add_dependencies(purnakka purnakka_console)
