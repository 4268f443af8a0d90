# Runs the fuzzer for SECONDS on the seeds, writing new inputs and crash reproducers into a
# scratch folder WORK that starts empty each time.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=512 -timeout=10
                        -rss_limit_mb=2048 -print_final_stats=1 -dict=${DICTIONARY}
                        -artifact_prefix=${WORK}/
                        ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The fuzzer failed (${result}); the input that did it is in ${WORK}")
endif()
