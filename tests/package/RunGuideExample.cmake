# Compiles the first C++ block of the user's guide GUIDE against the kvoxml
# installed in PREFIX, runs it in WORK_DIR and checks that it succeeds and writes
# the document it names.
file(READ "${GUIDE}" guide)
string(FIND "${guide}" "```cpp\n" start)
if(start LESS 0)
  message(FATAL_ERROR "${GUIDE} has no C++ example")
endif()
math(EXPR start "${start} + 7")
string(SUBSTRING "${guide}" ${start} -1 rest)
string(FIND "${rest}" "```" end)
string(SUBSTRING "${rest}" 0 ${end} code)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/first.cpp" "${code}")
execute_process(
  COMMAND "${CXX}" -std=c++17 -I "${PREFIX}/include" "${WORK_DIR}/first.cpp"
          -L "${PREFIX}/${LIBDIR}" -lkvoxml "-Wl,-rpath,${PREFIX}/${LIBDIR}" -o "${WORK_DIR}/first"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the guide's first example does not compile:\n${err}")
endif()
execute_process(COMMAND "${WORK_DIR}/first" WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK_DIR}/part.xmlData")
  message(FATAL_ERROR "the guide's first example failed (${status})")
endif()
