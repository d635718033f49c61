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
# The game's loop blocks and sleeps; ASYNCIFY turns each sleep into a return to the browser.
set(PURNAKKA_WEB_LINK
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    --embed-file ${CMAKE_SOURCE_DIR}/data/Data.dat@/shipped/Data.dat)
target_sources(purnakka PRIVATE ${PURNAKKA_WEB_DIR}/web_backend.cpp)
target_compile_definitions(purnakka PRIVATE PURNAKKA_WITH_WEB=1)
target_link_options(purnakka PRIVATE ${PURNAKKA_WEB_LINK})
set_property(TARGET purnakka APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/Data.dat)

add_executable(purnakka_node app/main.cpp)
target_link_libraries(purnakka_node PRIVATE purnakka_app)
target_link_options(purnakka_node PRIVATE
    -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=node)

# The site: the page, its script and style beside the program.
set(PURNAKKA_SITE_FILES ${PURNAKKA_WEB_DIR}/index.html ${PURNAKKA_WEB_DIR}/page.js
    ${PURNAKKA_WEB_DIR}/page.css)
add_custom_command(TARGET purnakka POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/site
  COMMAND ${CMAKE_COMMAND} -E copy ${PURNAKKA_SITE_FILES} $<TARGET_FILE:purnakka>
          $<TARGET_FILE_DIR:purnakka>/purnakka.wasm ${CMAKE_BINARY_DIR}/site
  COMMENT "Putting the site together in ${CMAKE_BINARY_DIR}/site")

# The unit tests of what differs between C libraries (float functions, number parsing, 64-bit
# frame numbers), built from Debian's GoogleTest sources and run under node.
include(${CMAKE_SOURCE_DIR}/tests/gtest_sources.cmake)
if(EXISTS ${PURNAKKA_GTEST_SOURCE}/src/gtest-all.cc)
  purnakka_gtest_from_sources(web_gtest)
  target_compile_definitions(web_gtest PUBLIC GTEST_HAS_PTHREAD=0)
  add_executable(purnakka_web_tests
    tests/machine/float_math_test.cpp tests/host_input/input_script_test.cpp
    tests/frontend/record_items_test.cpp tests/app/options_test.cpp)
  target_include_directories(purnakka_web_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(purnakka_web_tests PRIVATE PURNAKKA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(purnakka_web_tests PRIVATE purnakka_app web_gtest)
  target_link_options(purnakka_web_tests PRIVATE
      -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
      -sENVIRONMENT=node)
endif()
