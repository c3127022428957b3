# Checks what an install into PREFIX gives a user: every installed header compiles
# with the installed headers alone (so none includes a header that stays in the
# build), the headers named in PRIVATE_HEADERS are not installed, and the library
# LIBRARY defines no symbol of the XML layer's fault hook.
file(GLOB_RECURSE headers RELATIVE "${PREFIX}/include" "${PREFIX}/include/kvoxml/*.h")
list(LENGTH headers count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} headers installed under ${PREFIX}/include/kvoxml")
endif()
foreach(private IN LISTS PRIVATE_HEADERS)
  if(EXISTS "${PREFIX}/include/kvoxml/${private}")
    message(FATAL_ERROR "kvoxml/${private} is installed")
  endif()
endforeach()

set(source "${WORK_DIR}/AllHeaders.cpp")
set(text "")
foreach(header IN LISTS headers)
  string(APPEND text "#include <${header}>\n")
endforeach()
file(WRITE "${source}" "${text}")
execute_process(COMMAND "${CXX}" -std=c++17 -fsyntax-only -I "${PREFIX}/include" "${source}"
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed headers do not compile on their own:\n${err}")
endif()

if(LIBRARY MATCHES "\\.a$")
  set(dynamic "")
else()
  set(dynamic "-D")
endif()
execute_process(COMMAND "${NM}" ${dynamic} --defined-only -C "${LIBRARY}"
  RESULT_VARIABLE status OUTPUT_VARIABLE symbols ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} ${LIBRARY} failed: ${err}")
endif()
if(symbols MATCHES "NUVXmlFaultHook")
  message(FATAL_ERROR "${LIBRARY} carries the fault hook")
endif()
