# Builds each of EXAMPLES (sources in SOURCE_DIR) into OUT_DIR with the compiler
# CXX and nothing but the flags pkg-config gives for the kvoxml installed in PREFIX,
# as a project without CMake builds it. With STATIC the library is static and its
# own dependencies come from `pkg-config --static`.
set(ENV{PKG_CONFIG_PATH} "${PREFIX}/${LIBDIR}/pkgconfig")
set(static "")
if(STATIC)
  set(static --static)
endif()
foreach(query cflags libs variable=libdir)
  execute_process(COMMAND pkg-config ${static} --${query} kvoxml
    RESULT_VARIABLE status OUTPUT_VARIABLE value ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config --${query} kvoxml failed: ${err}")
  endif()
  string(REPLACE "variable=" "" name "${query}")
  set(${name} "${value}")
endforeach()
separate_arguments(cflags UNIX_COMMAND "${cflags}")
separate_arguments(libs UNIX_COMMAND "${libs}")
file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(example IN LISTS EXAMPLES)
  execute_process(
    COMMAND "${CXX}" -std=c++17 ${cflags} "${SOURCE_DIR}/${example}.cpp" ${libs}
            "-Wl,-rpath,${libdir}" -o "${OUT_DIR}/${example}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "building ${example} with pkg-config failed:\n${out}${err}")
  endif()
endforeach()
