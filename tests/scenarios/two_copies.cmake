# Two copies of the game at once on one saved-game folder, each earning
# rewards for items of its own: afterwards every unlock is in the store.
#   QUORIMBEL, WORK_DIR, SCRIPT_A, SCRIPT_B, UNLOCKS (the record lines)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
  COMMAND sh -c [=["$1" --headless --script "$2" --data-dir "$4" >a.txt 2>&1 & a=$!
    "$1" --headless --script "$3" --data-dir "$4" >b.txt 2>&1; b=$?
    wait $a; a=$?; echo "$a $b"; [ $a -eq 0 ] && [ $b -eq 0 ]]=]
    sh ${QUORIMBEL} ${SCRIPT_A} ${SCRIPT_B} ${WORK_DIR}/data
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE codes)
if(NOT code EQUAL 0)
  file(READ ${WORK_DIR}/a.txt a)
  file(READ ${WORK_DIR}/b.txt b)
  message(FATAL_ERROR "exit codes ${codes}\n${a}\n${b}")
endif()
file(READ ${WORK_DIR}/data/store.kv store)
foreach(line ${UNLOCKS})
  string(FIND "${store}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "\"${line}\" is not in the store:\n${store}")
  endif()
endforeach()
