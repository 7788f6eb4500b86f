# The bounded fuzz run of the tests: from the committed seeds alone, into a fresh work corpus, so that each run
# does the same work in the same time. New inputs never go into the sources; a crash is written under CRASHES.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${CRASHES})
execute_process(COMMAND ${PROGRAM} -runs=2000 -max_total_time=120 -seed=1 -max_len=512 -timeout=30 -entropic=0
                        -print_final_stats=1 -artifact_prefix=${CRASHES}/ ${WORK} ${SEEDS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "host_fuzz failed (${status}); the input is under ${CRASHES}, and "
                      "VESSA_FUZZ_SCRIPT=1 ${PROGRAM} INPUT prints the script it plays")
endif()
