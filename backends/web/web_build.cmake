# The browser build (emscripten): the program for the page, and one for node that replays
# scripts headless on the real file system, for the tests.
set(PURNAKKA_WEB_DIR ${CMAKE_SOURCE_DIR}/backends/web)
# Code for every program of the build: WebAssembly's vector instructions (the painter's four-lane
# arithmetic and whatever the vectoriser finds), memory.copy and memory.fill for memcpy and
# memset, and optimisation across files. The page needs a browser with WebAssembly SIMD
# (Chromium 91, Firefox 89, Safari 16.4 and later).
set(PURNAKKA_WEB_CODE -msimd128 -mbulk-memory -flto)
target_compile_options(purnakka_core PUBLIC ${PURNAKKA_WEB_CODE})
target_link_options(purnakka_core INTERFACE ${PURNAKKA_WEB_CODE})
# The page calls the program's step when its time has come (app/window_choice_page.cpp): the
# program never blocks, so one program runs in every browser, as the compiler made it.
set(PURNAKKA_WEB_LINK
    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    --embed-file ${CMAKE_SOURCE_DIR}/data/Data.dat@/shipped/Data.dat)
target_sources(purnakka PRIVATE ${PURNAKKA_WEB_DIR}/web_backend.cpp app/window_choice_page.cpp)
target_link_options(purnakka PRIVATE ${PURNAKKA_WEB_LINK})
set_property(TARGET purnakka APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/Data.dat)

add_executable(purnakka_node app/main.cpp app/window_choice_none.cpp)
target_link_libraries(purnakka_node PRIVATE purnakka_app)
target_compile_definitions(purnakka_node PRIVATE PURNAKKA_DESKTOP_HOST=0)
target_link_options(purnakka_node PRIVATE
    -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=node)

# The site: the page, the program, the icons, the service worker and the compressed copies, put
# together by make_site.py whenever any of them changes (a page.js changed alone included).
set(PURNAKKA_SITE_SOURCES ${PURNAKKA_WEB_DIR}/index.html ${PURNAKKA_WEB_DIR}/page.js
    ${PURNAKKA_WEB_DIR}/page_picture.js ${PURNAKKA_WEB_DIR}/page_keys.js
    ${PURNAKKA_WEB_DIR}/page_touch.js ${PURNAKKA_WEB_DIR}/page_pads.js
    ${PURNAKKA_WEB_DIR}/page_menus.js ${PURNAKKA_WEB_DIR}/page_messages.js
    ${PURNAKKA_WEB_DIR}/page_status.js ${PURNAKKA_WEB_DIR}/page_language.js
    ${PURNAKKA_WEB_DIR}/page_run.js ${PURNAKKA_WEB_DIR}/page_settings.js
    ${PURNAKKA_WEB_DIR}/page_record.js ${PURNAKKA_WEB_DIR}/page_lock.js
    ${PURNAKKA_WEB_DIR}/page_loading.js ${PURNAKKA_WEB_DIR}/page_texts.js
    ${PURNAKKA_WEB_DIR}/page.css
    ${PURNAKKA_WEB_DIR}/manifest.webmanifest
    ${PURNAKKA_WEB_DIR}/service_worker.js ${PURNAKKA_WEB_DIR}/make_site.py)
# The page's icons, drawn on the build machine like the font table.
set(PURNAKKA_ICON_TOOL ${CMAKE_BINARY_DIR}/host/icon_generator)
set(PURNAKKA_ICON_TOOL_SOURCES generators/icon_generator.cpp graphics/app_icon.cpp
    graphics/graphics_atlas.cpp graphics/opaque_runs.cpp outputs/png_writer.cpp
    outputs/output_file.cpp files/utf8_path.cpp)
file(GLOB PURNAKKA_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/graphics/art/*.inc)
add_custom_command(
  OUTPUT ${PURNAKKA_ICON_TOOL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
  COMMAND ${PURNAKKA_HOST_CXX} -std=c++20 -O2 -I${CMAKE_SOURCE_DIR} ${PURNAKKA_ICON_TOOL_SOURCES}
          -lpng -o ${PURNAKKA_ICON_TOOL}
  DEPENDS ${PURNAKKA_ICON_TOOL_SOURCES} ${PURNAKKA_ART}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the icon generator for the build machine")
set(PURNAKKA_WEB_ICONS ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${PURNAKKA_WEB_ICONS}/icon-512.png
  COMMAND ${PURNAKKA_ICON_TOOL} --flat ${PURNAKKA_WEB_ICONS} 32 192 512
  DEPENDS ${PURNAKKA_ICON_TOOL}
  COMMENT "Drawing the page's icons")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/site/site.json
  COMMAND /usr/bin/python3 ${PURNAKKA_WEB_DIR}/make_site.py ${CMAKE_BINARY_DIR}/site
          ${PURNAKKA_WEB_DIR} $<TARGET_FILE_DIR:purnakka> ${PURNAKKA_WEB_ICONS}
  DEPENDS purnakka ${PURNAKKA_SITE_SOURCES} ${PURNAKKA_WEB_ICONS}/icon-512.png
  COMMENT "Putting the site together in ${CMAKE_BINARY_DIR}/site")
add_custom_target(purnakka_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/site.json)

# The unit tests of what differs between C libraries (float functions, number parsing, 64-bit
# frame numbers), built from Debian's GoogleTest sources and run under node.
include(${CMAKE_SOURCE_DIR}/tests/gtest_sources.cmake)
if(EXISTS ${PURNAKKA_GTEST_SOURCE}/src/gtest-all.cc)
  purnakka_gtest_from_sources(web_gtest)
  target_compile_definitions(web_gtest PUBLIC GTEST_HAS_PTHREAD=0)
  add_executable(purnakka_web_tests
    tests/machine/float_math_test.cpp tests/host_input/input_script_test.cpp
    tests/frontend/record_items_test.cpp tests/options/options_test.cpp)
  target_include_directories(purnakka_web_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(purnakka_web_tests PRIVATE PURNAKKA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(purnakka_web_tests PRIVATE purnakka_app web_gtest)
  target_link_options(purnakka_web_tests PRIVATE
      -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
      -sENVIRONMENT=node)
endif()
