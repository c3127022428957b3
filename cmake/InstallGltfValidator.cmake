# Installs the glTF validator of the glTF Transform command line into DIR with npm,
# for the test that validates the glTF export. Without npm, or when the package
# cannot be fetched, it says so and succeeds: the validator test then skips.
if(EXISTS "${DIR}/node_modules/.bin/gltf-transform")
  return()
endif()
find_program(NPM npm)
if(NOT NPM)
  message(WARNING "npm is absent: the glTF validator test will be skipped")
  return()
endif()
file(MAKE_DIRECTORY "${DIR}")
execute_process(
  COMMAND "${NPM}" install --no-audit --no-fund --prefix "${DIR}" "@gltf-transform/cli@${VERSION}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(WARNING "npm could not install @gltf-transform/cli: the glTF validator test will be skipped")
endif()
