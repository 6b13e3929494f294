# One bounded fuzz run: fresh copy of the seeds, a fixed number of runs from a
# fixed random seed, crashes written to ARTIFACTS. Called by CTest with
# FUZZER, SEEDS, WORK, ARTIFACTS, RUNS and optionally DICTIONARY (-dict=...).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${ARTIFACTS})
file(COPY ${SEEDS}/ DESTINATION ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=1024 -print_final_stats=1
          -artifact_prefix=${ARTIFACTS}/ ${DICTIONARY} ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input (exit ${result}); see ${ARTIFACTS}")
endif()
