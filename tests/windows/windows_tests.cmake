# The Windows build's tests, run under the emulator (wine): the suite in shards.
set(PURNAKKA_TEST_SHARDS 4)
math(EXPR last_shard "${PURNAKKA_TEST_SHARDS} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME WindowsSuite.Shard${shard} COMMAND purnakka_tests --gtest_brief=1)
  set_tests_properties(WindowsSuite.Shard${shard} PROPERTIES TIMEOUT 600
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${PURNAKKA_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
endforeach()
