# Runs the real program with good and bad command lines: --help and --version answer on standard output
# and end with 0 without opening a window; a bad value gets one line on standard error and status 2.
#   cmake -DPROGRAM=... -DVERSION=... -P check_command_line.cmake

function(expect_run)
    cmake_parse_arguments(RUN "" "STATUS;STDOUT;STDERR" "ARGS" ${ARGN})
    execute_process(COMMAND ${PROGRAM} ${RUN_ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 20)
    if(NOT status STREQUAL RUN_STATUS)
        message(SEND_ERROR "'${RUN_ARGS}': exit status ${status}, expected ${RUN_STATUS}\n${out}${err}")
    endif()
    if(RUN_STDOUT AND NOT out MATCHES "${RUN_STDOUT}")
        message(SEND_ERROR "'${RUN_ARGS}': standard output lacks '${RUN_STDOUT}':\n${out}")
    endif()
    if(RUN_STDERR)
        string(REGEX MATCHALL "\n" lines "${err}")
        list(LENGTH lines count)
        if(NOT err MATCHES "${RUN_STDERR}" OR NOT count EQUAL 1 OR NOT out STREQUAL "")
            message(SEND_ERROR "'${RUN_ARGS}': expected one line with '${RUN_STDERR}' on standard error, "
                               "got:\n${err}(standard output: '${out}')")
        endif()
    elseif(NOT err STREQUAL "")
        message(SEND_ERROR "'${RUN_ARGS}': unexpected standard error:\n${err}")
    endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
expect_run(ARGS --help STATUS 0 STDOUT "--seed N.*--lang de\\|en.*--version")
expect_run(ARGS --seed 7 --version STATUS 0 STDOUT "^galaxy_rotation .* ${version_pattern}\n$")
expect_run(ARGS --seed abc STATUS 2 STDERR "--seed.*abc")
expect_run(ARGS --seed -1 STATUS 2 STDERR "--seed.*-1")
expect_run(ARGS --seed STATUS 2 STDERR "--seed")
expect_run(ARGS --lang xx STATUS 2 STDERR "--lang.*xx")
expect_run(ARGS --colour STATUS 2 STDERR "--colour")
