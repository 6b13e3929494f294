# One bounded fuzz run: fresh copy of the seeds, a fixed number of runs from a
# fixed random seed, crashes written to ARTIFACTS. Called by CTest with
# FUZZER, SEEDS, WORK, ARTIFACTS, RUNS, MAX_LEN and optionally DICTIONARY
# (-dict=...) and LIMITS (libFuzzer's memory limits, such as -malloc_limit_mb=64).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${ARTIFACTS})
file(COPY ${SEEDS}/ DESTINATION ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=${MAX_LEN} -print_final_stats=1
          -artifact_prefix=${ARTIFACTS}/ ${DICTIONARY} ${LIMITS} ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input (exit ${result}); see ${ARTIFACTS}")
endif()
