# Plays the demo headless and compares every screenshot with its reference
# picture; a shot without a reference fails too. Differences are saved in
# WORK_DIR/differences/.
#   QUORIMBEL   the program
#   COMPARE     the reference_picture tool
#   REFERENCES  the folder of reference pictures
#   WORK_DIR    emptied first
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/differences)
execute_process(
  COMMAND ${QUORIMBEL} --headless --demo --seed 1 --data-dir ${WORK_DIR}/data
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE code
  OUTPUT_QUIET
  ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the demo ended with ${code}\n${err}")
endif()
file(GLOB shots RELATIVE ${WORK_DIR}/out/demo ${WORK_DIR}/out/demo/*.png)
file(GLOB references RELATIVE ${REFERENCES} ${REFERENCES}/*.png)
if(NOT shots)
  message(FATAL_ERROR "the demo wrote no screenshots")
endif()
set(failed)
foreach(name ${shots})
  if(NOT name IN_LIST references)
    list(APPEND failed "${name} (no reference picture: scripts/record-reference-pictures.sh)")
    continue()
  endif()
  execute_process(
    COMMAND ${COMPARE} compare ${WORK_DIR}/out/demo/${name} ${REFERENCES}/${name}
            ${WORK_DIR}/differences/${name}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE said)
  string(STRIP "${said}" said)
  message(STATUS "${name}: ${said}")
  if(NOT result EQUAL 0)
    list(APPEND failed "${name}: ${said}")
  endif()
endforeach()
foreach(name ${references})
  if(NOT name IN_LIST shots)
    list(APPEND failed "${name} (a reference picture the demo no longer shoots)")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "screenshots that differ from their reference pictures:\n  ${text}")
endif()
