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
# The game's loop blocks and sleeps. It waits for the page in these places only, each a function
# of page_waits.js that starts one of the page's promises:
#   purnakka_page_sleep             WebBackend::SleepUntil (backends/web/web_backend.cpp),
#                                   from Platform::WaitForRetrace and Platform::IdleWait
#   purnakka_page_take_record       RecordLock::Take (files/record_lock_web.cpp), from
#                                   WriteRecord (frontend/record_file.cpp)
#   purnakka_page_give_record_back  PageLock's destructor, the same file, from WriteRecord
set(PURNAKKA_PAGE_WAITS purnakka_page_sleep purnakka_page_take_record
    purnakka_page_give_record_back)
list(JOIN PURNAKKA_PAGE_WAITS "," PURNAKKA_PAGE_WAITS_LINE)
# Two programs are built from the same code, in two build folders (tools/build-web.sh):
# - jspi (purnakka.js): the browser suspends the program at a wait (WebAssembly.Suspending,
#   program_jspi.js) and resumes it where it was; the code is the compiler's own, with
#   WebAssembly's exceptions. The page takes it where the browser has JSPI.
# - asyncify (purnakka-asyncify.js), for the other browsers: ASYNCIFY turns each wait into a
#   return to the browser, the stack unwound and later wound again.
set(PURNAKKA_WEB_WAITS_LIBRARY ${PURNAKKA_WEB_DIR}/page_waits.js)
set(PURNAKKA_WEB_COMMON_LINK
    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    --embed-file ${CMAKE_SOURCE_DIR}/data/Data.dat@/shipped/Data.dat)
set(PURNAKKA_WEB_SOURCES ${PURNAKKA_WEB_DIR}/web_backend.cpp app/window_choice_page.cpp)
target_sources(purnakka PRIVATE ${PURNAKKA_WEB_SOURCES})
set_property(TARGET purnakka APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/data/Data.dat)

if(PURNAKKA_WEB_WAITS STREQUAL "asyncify")
  # ASYNCIFY also waits in emscripten's own fsync (__syscall_fsync), from ReplaceFileAtomically
  # (files/text_files_posix.cpp), for a file system that stores itself, though the stored folder
  # (page_storage.js) is one that does not.
  # ASYNCIFY must assume that any call through a pointer, and any call that may throw
  # (emscripten's invoke_* wrappers), can reach a wait, so it instruments most of the program;
  # instrumented code runs slower even when it never waits. These functions are left out
  # (ASYNCIFY_REMOVE; binaryen's names, * any text). None can reach a wait: they draw, count and
  # read input, they never present a frame, pause, ask for a line or write the record;
  # tests/web/asyncify_remove_test.py checks that on the linked program (no function a pattern
  # takes in reaches a wait by any call, a call through a pointer counting as a call to every
  # function of its type) and that each pattern still names a function. A pattern that names
  # nothing is warned of by the link too.
  set(PURNAKKA_ASYNCIFY_REMOVE
      # The level's frame: scenery, villains and the status line with its numbers. DrawArena,
      # UpdateVillain, DrawBossSky, DrawBossGround, DrawWeaponEffects and ResolveShot are kept out
      # of line (their headers), or the functions that call them and wait would take them in.
      "purnakka::DrawArena*" "purnakka::UpdateVillain*" "purnakka::DrawStatus*"
      "purnakka::DrawScoreLine*" "purnakka::FormatNumber*"
      "purnakka::(anonymous namespace)::PrintCount*"
      # The boss fight's frame: sky, figure and ground.
      "purnakka::DrawBoss*"
      # The weapons' part of either: the shot's flashes, what it hits, the blood.
      "purnakka::DrawWeaponEffects*" "purnakka::ResolveShot*" "purnakka::UpdateBlood*"
      # The scenes between levels and a level's set-up, which draw and only then present.
      "purnakka::UpdateSceneVillains*" "purnakka::DrawSceneBackdrop*" "purnakka::SetUpLevel*"
      # The recorded script's and the autopilot's input, read once a frame.
      "purnakka::ScriptInput::*" "purnakka::Autopilot::*"
      # No new handler is ever set: it only allocates or throws.
      "operator new*")
  list(JOIN PURNAKKA_ASYNCIFY_REMOVE "\n" PURNAKKA_ASYNCIFY_REMOVE_LINES)
  set(PURNAKKA_ASYNCIFY_REMOVE_FILE ${CMAKE_BINARY_DIR}/asyncify_remove.txt)
  file(GENERATE OUTPUT ${PURNAKKA_ASYNCIFY_REMOVE_FILE}
       CONTENT "${PURNAKKA_ASYNCIFY_REMOVE_LINES}\n")
  # binaryen inlines every function of one caller, whatever its size, which would put those
  # functions back into the loop that waits; the larger ones stay out.
  set(PURNAKKA_WEB_LINK ${PURNAKKA_WEB_COMMON_LINK}
      -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_REMOVE=@${PURNAKKA_ASYNCIFY_REMOVE_FILE}
      -sASYNCIFY_IMPORTS=${PURNAKKA_PAGE_WAITS_LINE}
      -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=300
      --js-library ${PURNAKKA_WEB_WAITS_LIBRARY})
  set(PURNAKKA_WEB_LINK_DEPENDS ${PURNAKKA_ASYNCIFY_REMOVE_FILE} ${PURNAKKA_WEB_WAITS_LIBRARY})
  set_target_properties(purnakka PROPERTIES OUTPUT_NAME purnakka-asyncify)
  target_link_options(purnakka PRIVATE ${PURNAKKA_WEB_LINK})
  set_property(TARGET purnakka APPEND PROPERTY LINK_DEPENDS ${PURNAKKA_WEB_LINK_DEPENDS})
  # The same program with its functions' names, for the test of the list above.
  add_executable(purnakka_named EXCLUDE_FROM_ALL app/main.cpp ${PURNAKKA_WEB_SOURCES})
  target_link_libraries(purnakka_named PRIVATE purnakka_app)
  target_compile_definitions(purnakka_named PRIVATE PURNAKKA_DESKTOP_HOST=0)
  target_link_options(purnakka_named PRIVATE ${PURNAKKA_WEB_LINK} --profiling-funcs)
  set_property(TARGET purnakka_named APPEND PROPERTY LINK_DEPENDS ${PURNAKKA_WEB_LINK_DEPENDS})
  # This build makes the one program; the site, the node builds and the tests are the jspi's.
  return()
endif()

# program_jspi.js wraps the waits (their names filled in) and main for JSPI, and finds them by
# their names (-lexports.js keeps the names of the program's imports and exports).
set(PURNAKKA_PROGRAM_JSPI ${CMAKE_BINARY_DIR}/program_jspi.js)
configure_file(${PURNAKKA_WEB_DIR}/program_jspi.js ${PURNAKKA_PROGRAM_JSPI} @ONLY)
target_link_options(purnakka PRIVATE ${PURNAKKA_WEB_COMMON_LINK} -lexports.js
    --pre-js ${PURNAKKA_PROGRAM_JSPI} --js-library ${PURNAKKA_WEB_WAITS_LIBRARY})
set_property(TARGET purnakka APPEND PROPERTY LINK_DEPENDS ${PURNAKKA_PROGRAM_JSPI}
             ${PURNAKKA_WEB_WAITS_LIBRARY})
# The other browsers' program, from the asyncify build folder beside this one.
set(PURNAKKA_WEB_ASYNCIFY_DIR "" CACHE PATH
    "The asyncify build's folder, whose purnakka-asyncify.js and .wasm the site takes in")
if(NOT PURNAKKA_WEB_ASYNCIFY_DIR)
  message(FATAL_ERROR "The site takes in the asyncify build's program: configure that build "
                      "(-DPURNAKKA_WEB_WAITS=asyncify) and name its folder in "
                      "PURNAKKA_WEB_ASYNCIFY_DIR, as tools/build-web.sh does")
endif()

add_executable(purnakka_node app/main.cpp app/window_choice_none.cpp)
target_link_libraries(purnakka_node PRIVATE purnakka_app)
target_compile_definitions(purnakka_node PRIVATE PURNAKKA_DESKTOP_HOST=0)
target_link_options(purnakka_node PRIVATE
    -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=node --js-library ${PURNAKKA_WEB_WAITS_LIBRARY})

# The site: the page, the program, the icons, the service worker and the compressed copies, put
# together by make_site.py whenever any of them changes (a page.js changed alone included).
set(PURNAKKA_SITE_SOURCES ${PURNAKKA_WEB_DIR}/index.html ${PURNAKKA_WEB_DIR}/page.js
    ${PURNAKKA_WEB_DIR}/page_texts.js
    ${PURNAKKA_WEB_DIR}/page_storage.js ${PURNAKKA_WEB_DIR}/page_loading.js
    ${PURNAKKA_WEB_DIR}/program_choice.js ${PURNAKKA_WEB_DIR}/page.css
    ${PURNAKKA_WEB_DIR}/manifest.webmanifest
    ${PURNAKKA_WEB_DIR}/service_worker.js ${PURNAKKA_WEB_DIR}/make_site.py)
# The page's icons, drawn on the build machine like the font table.
set(PURNAKKA_ICON_TOOL ${CMAKE_BINARY_DIR}/host/icon_generator)
set(PURNAKKA_ICON_TOOL_SOURCES tools/icon_generator.cpp graphics/app_icon.cpp
    graphics/graphics_atlas.cpp graphics/opaque_runs.cpp files/png_writer.cpp files/utf8_path.cpp)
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
          ${PURNAKKA_WEB_DIR} $<TARGET_FILE_DIR:purnakka> ${PURNAKKA_WEB_ASYNCIFY_DIR}
          ${PURNAKKA_WEB_ICONS}
  DEPENDS purnakka ${PURNAKKA_SITE_SOURCES} ${PURNAKKA_WEB_ICONS}/icon-512.png
          ${PURNAKKA_WEB_ASYNCIFY_DIR}/purnakka-asyncify.js
          ${PURNAKKA_WEB_ASYNCIFY_DIR}/purnakka-asyncify.wasm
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
    tests/frontend/record_items_test.cpp tests/app/options_test.cpp)
  target_include_directories(purnakka_web_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(purnakka_web_tests PRIVATE PURNAKKA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(purnakka_web_tests PRIVATE purnakka_app web_gtest)
  target_link_options(purnakka_web_tests PRIVATE
      -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
      -sENVIRONMENT=node --js-library ${PURNAKKA_WEB_WAITS_LIBRARY})
endif()
