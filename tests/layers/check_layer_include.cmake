# Compiles a source that holds nothing but #include "HEADER" as a source of the layer LAYER is compiled:
# with that library's include roots and definitions. EXPECT is "compiles" for a header the layer may use,
# or "unreachable" for one of a higher layer, which must fail as a missing file, and for no other reason.
#   cmake -DCOMPILER=... -DLAYER=model -DINCLUDES="-I...|-I..." -DDEFINITIONS="-D...|-D..."
#         -DHEADER=ui/Unit1.h -DEXPECT=unreachable -DSOURCE_DIR=... -DWORK_DIR=... -P check_layer_include.cmake
foreach(variable COMPILER LAYER HEADER EXPECT SOURCE_DIR WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "check_layer_include.cmake needs -D${variable}=...")
    endif()
endforeach()

# The header must exist in the source tree: an unreachable header proves the rule only if it is there.
if(NOT EXISTS ${SOURCE_DIR}/src/${HEADER})
    message(FATAL_ERROR "src/${HEADER} does not exist: the case names no header of the program.")
endif()

string(MAKE_C_IDENTIFIER "${LAYER}_${HEADER}" name)
set(probe ${WORK_DIR}/${name}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
string(REPLACE "|" ";" flags "${INCLUDES}|${DEFINITIONS}")
list(FILTER flags EXCLUDE REGEX "^-[ID]$")
execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${flags} ${probe}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(EXPECT STREQUAL "compiles")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The ${LAYER} layer cannot include ${HEADER}, a header it may use:\n${output}")
    endif()
    message(STATUS "The ${LAYER} layer includes ${HEADER}.")
elseif(EXPECT STREQUAL "unreachable")
    if(result EQUAL 0)
        message(FATAL_ERROR "The ${LAYER} layer compiled an include of ${HEADER}, a header above it.")
    endif()
    string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${HEADER}")
    if(NOT output MATCHES "${pattern}: No such file or directory")
        message(FATAL_ERROR "Including ${HEADER} in the ${LAYER} layer failed, but not as a missing file:\n${output}")
    endif()
    message(STATUS "The ${LAYER} layer cannot reach ${HEADER}: ${CMAKE_MATCH_0}")
else()
    message(FATAL_ERROR "EXPECT is compiles or unreachable, not ${EXPECT}.")
endif()
