# GoogleTest built from Debian's sources (the googletest package), for the cross builds that have
# no GoogleTest of their own: the browser's and the Windows one.
set(PURNAKKA_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
function(purnakka_gtest_from_sources name)
  add_library(${name} STATIC ${PURNAKKA_GTEST_SOURCE}/src/gtest-all.cc
                             ${PURNAKKA_GTEST_SOURCE}/src/gtest_main.cc)
  target_include_directories(${name} SYSTEM PUBLIC ${PURNAKKA_GTEST_SOURCE}/include
                                     PRIVATE ${PURNAKKA_GTEST_SOURCE})
  target_compile_options(${name} PRIVATE -w)
endfunction()
