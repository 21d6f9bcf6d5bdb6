# Runs one headless script in a fresh folder and checks how it ended.
#   QUORIMBEL      the program
#   SCRIPT         the script
#   WORK_DIR       emptied first; the run's current folder and saved game
#   EXPECT_EXIT    the exit code the run must have (default 0)
#   EXPECT_OUTPUT  a regular expression the output must match (optional)
#   ARGS           more options for the program (optional)
#   CHECK_1 ...    commands run in WORK_DIR afterwards, in turn, that must
#                  succeed (optional; each split like a shell command line)
if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${QUORIMBEL} --headless --script ${SCRIPT} --data-dir ${WORK_DIR}/data --seed 1 ${args}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
file(WRITE ${WORK_DIR}/transcript.txt "${out}")
if(NOT "${code}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_EXIT}\n${err}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "the output does not match \"${EXPECT_OUTPUT}\"\n${err}")
endif()
message(STATUS "exit code ${code} as expected\n${err}")

foreach(i RANGE 1 9)
  if(NOT DEFINED CHECK_${i})
    break()
  endif()
  separate_arguments(check UNIX_COMMAND "${CHECK_${i}}")
  execute_process(COMMAND ${check} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE check_code)
  if(NOT check_code EQUAL 0)
    message(FATAL_ERROR "check failed (${check_code}): ${CHECK_${i}}")
  endif()
endforeach()
