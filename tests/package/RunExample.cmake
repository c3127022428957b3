# Runs PROGRAM in a fresh folder WORKDIR with the name of the document it writes,
# and checks that it succeeds, prints exactly the text of EXPECTED and leaves the
# document behind.
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${PROGRAM}" "${WORKDIR}/document.xml"
  WORKING_DIRECTORY "${WORKDIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${status}:\n${out}${err}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} printed\n${out}instead of\n${expected}")
endif()
if(NOT EXISTS "${WORKDIR}/document.xml")
  message(FATAL_ERROR "${PROGRAM} wrote no document")
endif()
