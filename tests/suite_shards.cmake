# The suite as a few shards of one process each, for builds whose programs take a moment to
# start (under wine, under the sanitizers): each shard runs its share of the tests, rather than
# each test a process of its own.
function(purnakka_test_shards prefix shards timeout)
  math(EXPR last_shard "${shards} - 1")
  foreach(shard RANGE ${last_shard})
    add_test(NAME ${prefix}.Shard${shard} COMMAND purnakka_tests --gtest_brief=1)
    set_tests_properties(${prefix}.Shard${shard} PROPERTIES TIMEOUT ${timeout}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
