# Installs the npm packages PACKAGES (name@version, separated by commas) into DIR for
# the tests that need them (the browser test page, the glTF validators). Without npm,
# or when a package cannot be fetched, it says so and succeeds: those tests then skip.
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
set(missing FALSE)
foreach(package IN LISTS PACKAGES)
  string(REGEX REPLACE "@[^@]*$" "" name "${package}")
  if(NOT EXISTS "${DIR}/node_modules/${name}/package.json")
    set(missing TRUE)
  endif()
endforeach()
if(NOT missing)
  return()
endif()
find_program(NPM npm)
if(NOT NPM)
  message(WARNING "npm is absent: the tests that need ${PACKAGES} will be skipped")
  return()
endif()
file(MAKE_DIRECTORY "${DIR}")
execute_process(
  COMMAND "${NPM}" install --no-audit --no-fund --prefix "${DIR}" ${PACKAGES}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(WARNING "npm could not install ${PACKAGES}: the tests that need them will be skipped")
endif()
