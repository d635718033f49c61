# The Windows build's tests, run under the emulator (wine): the suite in shards.
include(${CMAKE_CURRENT_LIST_DIR}/../suite_shards.cmake)
purnakka_test_shards(WindowsSuite 4 600)
