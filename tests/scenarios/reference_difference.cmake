# The reference comparison on two known pictures: a picture matches the
# reference drawn from itself, and another one fails and leaves a picture
# of the difference behind.
#   COMPARE  the reference_picture tool
#   ASSETS   the generated assets
#   WORK_DIR emptied first
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(reference ${WORK_DIR}/main_bg.png)
set(difference ${WORK_DIR}/difference.png)
execute_process(COMMAND ${COMPARE} make ${ASSETS}/main_bg.png ${reference} RESULT_VARIABLE made)
execute_process(COMMAND ${COMPARE} compare ${ASSETS}/main_bg.png ${reference} ${difference}
  RESULT_VARIABLE same OUTPUT_VARIABLE same_said)
if(NOT made EQUAL 0 OR NOT same EQUAL 0 OR EXISTS ${difference})
  message(FATAL_ERROR "a picture differs from its own reference (${made}, ${same}): ${same_said}")
endif()
execute_process(COMMAND ${COMPARE} compare ${ASSETS}/level_Background.png ${reference} ${difference}
  RESULT_VARIABLE other OUTPUT_VARIABLE other_said)
if(NOT other EQUAL 1 OR NOT EXISTS ${difference})
  message(FATAL_ERROR "another picture passed, or left no difference (${other}): ${other_said}")
endif()
