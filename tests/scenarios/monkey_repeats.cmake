# Plays the monkey twice on one seed: both runs must hold up and tell the
# same game, fingerprint and all.
#   QUORIMBEL  the program
#   SEED       the seed
#   MINUTES    simulated minutes of each run
foreach(run 1 2)
  execute_process(
    COMMAND ${QUORIMBEL} --monkey ${SEED} --minutes ${MINUTES}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out_${run}
    ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit code ${code}\n${out_${run}}${err}")
  endif()
endforeach()
if(NOT out_1 MATCHES "^monkey: seed ${SEED}, [0-9.]+ simulated minutes, no failure: .* fingerprint [0-9a-f]+\n$")
  message(FATAL_ERROR "not a summary line:\n${out_1}")
endif()
if(NOT out_1 STREQUAL out_2)
  message(FATAL_ERROR "the seed played two games:\n${out_1}${out_2}")
endif()
message(STATUS "${out_1}")
