# Finds the packages of the optional parts (the command, the tests, the
# benchmarks). A missing package is remembered with the option that turns its part
# off; kvoxml_report_missing_dependencies() then stops with one message that lists
# every missing package once.
set(KVOXML_MISSING_DEPENDENCIES "")

# kvoxml_find_optional(OPTION PART PACKAGE [find_package arguments...])
macro(kvoxml_find_optional option part package)
  find_package(${package} ${ARGN} QUIET)
  if(NOT ${package}_FOUND)
    string(APPEND KVOXML_MISSING_DEPENDENCIES
      "\n  ${package}, needed by ${part}: install it (scripts/install-deps.sh) or configure with -D${option}=OFF")
  endif()
endmacro()

function(kvoxml_report_missing_dependencies)
  if(KVOXML_MISSING_DEPENDENCIES)
    message(FATAL_ERROR "kvoxml: missing packages:${KVOXML_MISSING_DEPENDENCIES}")
  endif()
endfunction()
