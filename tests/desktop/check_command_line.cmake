# Runs the real program with good and bad command lines: --help and --version answer on standard output
# and end with 0 without opening a window; a bad value gets one line on standard error and status 2.
# Both speak the language --lang names, else the one remembered from an earlier start, else German.
#   cmake -DPROGRAM=... -DVERSION=... -P check_command_line.cmake

# The remembered language lives in a settings folder of this check only.
set(config_home ${CMAKE_CURRENT_BINARY_DIR}/check_command_line_config)
file(REMOVE_RECURSE ${config_home})
file(MAKE_DIRECTORY ${config_home})

function(expect_run)
    cmake_parse_arguments(RUN "" "STATUS;STDOUT;STDERR" "ARGS" ${ARGN})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${config_home} ${PROGRAM} ${RUN_ARGS}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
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
expect_run(ARGS --help --lang fr STATUS 2 STDERR ": Unbekannte Sprache für --lang: „fr“ \\(erwartet: de oder en\\)\\.\n$")
expect_run(ARGS --colour STATUS 2 STDERR "--colour")

# English when asked for, wherever --lang stands, and when remembered; --lang with a bad value leaves
# the remembered language to speak.
expect_run(ARGS --lang en --help STATUS 0 STDOUT "^Usage: .*--seed N.*Show this help")
expect_run(ARGS --seed abc --lang=en STATUS 2 STDERR "^[^\n]*: Invalid seed for --seed: .*abc")
expect_run(ARGS --help STATUS 0 STDOUT "^Aufruf: ")
file(WRITE ${config_home}/GalaxyRotation/galaxy_rotation.conf "[General]\nlanguage=en\n")
expect_run(ARGS --help STATUS 0 STDOUT "^Usage: ")
expect_run(ARGS --colour STATUS 2 STDERR "Unknown option: .*--colour")
expect_run(ARGS --lang xx STATUS 2 STDERR "Unknown language for --lang: .*xx")
expect_run(ARGS --lang de --seed -1 STATUS 2 STDERR "Ungültiger Startwert für --seed: .*-1")
file(REMOVE_RECURSE ${config_home})

# The modes without a window: a table of all 175 SPARC galaxies under one fixed header, the radial
# acceleration relation's points with its figures on standard output, and a file that cannot be written.
set(table ${CMAKE_CURRENT_BINARY_DIR}/check_command_line_fit_all.csv)
file(REMOVE ${table})
execute_process(COMMAND ${PROGRAM} --fit-all burkert --free rs_kpc,rhos_msun_pc3 --out ${table}
                RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 120)
file(STRINGS ${table} rows)
list(LENGTH rows count)
list(GET rows 1 header)
list(GET rows 2 first)
if(NOT status EQUAL 0 OR NOT count EQUAL 177 OR NOT header MATCHES "^galaxy,model,free_parameters,chi2,dof,chi2_red,rms_kms,ydisk,ydisk_err,"
   OR NOT header MATCHES ",a0_ms2,a0_ms2_err,status$" OR NOT first MATCHES "^CamB,burkert,rs_kpc;rhos_msun_pc3,"
   OR NOT err MATCHES "175/175")
    message(SEND_ERROR "--fit-all: status ${status}, ${count} lines, header '${header}', first row '${first}', "
                       "standard error:\n${err}")
endif()
# NFW held to the simulations' priors is a model of its own.
execute_process(COMMAND ${PROGRAM} --fit-all nfw-lcdm --priors published --out ${table}.lcdm
                RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 120)
file(STRINGS ${table}.lcdm rows LIMIT_COUNT 3)
list(GET rows 2 first)
if(NOT status EQUAL 0 OR NOT first MATCHES "^CamB,nfw-lcdm,ydisk;distance_mpc;inclination_deg;v200_kms;c200,")
    message(SEND_ERROR "--fit-all nfw-lcdm: status ${status}, first row '${first}':\n${err}")
endif()
# Posteriors: the columns after the status, and a seed that gives the same file twice.
foreach(run 1 2)
    execute_process(COMMAND ${PROGRAM} --fit-all nfw --priors published --posterior --steps 100 --walkers 16
                            --seed 3 --out ${table}.${run}
                    RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 120)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "--posterior: status ${status}:\n${err}")
    endif()
endforeach()
file(STRINGS ${table}.1 rows LIMIT_COUNT 2)
list(GET rows 1 header)
file(SHA256 ${table}.1 first_hash)
file(SHA256 ${table}.2 second_hash)
if(NOT header MATCHES ",status,ydisk_p16,ydisk_p84,.*,a0_ms2_p16,a0_ms2_p84,acceptance,autocorr_steps,chain_ok$"
   OR NOT first_hash STREQUAL second_hash)
    message(SEND_ERROR "--posterior: header '${header}', the same seed gave different files: ${first_hash} ${second_hash}")
endif()
expect_run(ARGS --fit-all nfw --posterior --walkers 7 --out ${table} STATUS 2 STDERR "--walkers.*7")
expect_run(ARGS --fit-all nfw --steps 500 --out ${table} STATUS 2 STDERR "--steps.*--posterior")
expect_run(ARGS --posterior STATUS 2 STDERR "--posterior.*--fit-all")
set(points ${CMAKE_CURRENT_BINARY_DIR}/check_command_line_rar.csv)
execute_process(COMMAND ${PROGRAM} --rar --out ${points} RESULT_VARIABLE status OUTPUT_VARIABLE out TIMEOUT 60)
file(STRINGS ${points} rows LIMIT_COUNT 2)
list(GET rows 1 header)
if(NOT status EQUAL 0 OR NOT header STREQUAL "galaxy,r_kpc,gbar_ms2,gbar_err_ms2,gobs_ms2,gobs_err_ms2"
   OR NOT out MATCHES "^galaxies [0-9]+\npoints [0-9]+\ng_dagger_ms2 [0-9.e-]+\ng_dagger_err_ms2 [0-9.e-]+\nscatter_dex [0-9.]+\n$")
    message(SEND_ERROR "--rar: status ${status}, header '${header}', standard output:\n${out}")
endif()
# A file that cannot be written is refused before the work: one line, no progress of the fits, status 2.
expect_run(ARGS --rar --out ${CMAKE_CURRENT_BINARY_DIR}/no/such/folder/x.csv STATUS 2 STDERR "no/such/folder")
expect_run(ARGS --fit-all iso --out ${CMAKE_CURRENT_BINARY_DIR}/no/such/folder/x.csv STATUS 2
           STDERR "^[^\n]*: Die Datei „[^\n]*no/such/folder/x\\.csv“ kann nicht geschrieben werden\\.\n$")
expect_run(ARGS --fit-all nfw --out /proc/x.csv STATUS 2 STDERR "/proc/x\\.csv")
expect_run(ARGS --lang en --evolve 1 --out /proc/x.csv STATUS 2 STDERR "/proc/x\\.csv")
expect_run(ARGS --fit-all wimp --out x.csv STATUS 2 STDERR "wimp")
expect_run(ARGS --lang en --fit-all iso STATUS 2 STDERR "needs --out")

# The disk in motion: a row at t = 0 and one per tenth of a rotation under one fixed header, the same
# table for the same seed, and a bad value refused with status 2.
set(evolved ${CMAKE_CURRENT_BINARY_DIR}/check_command_line_evolve.csv)
foreach(run first second)
    file(REMOVE ${evolved})
    execute_process(COMMAND ${PROGRAM} --evolve 0.5 --seed 7 --halo 0.05,3 --toomre-q 1.5 --out ${evolved}
                    RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 120)
    file(STRINGS ${evolved} evolve_rows_${run})
endforeach()
list(LENGTH evolve_rows_first count)
list(GET evolve_rows_first 0 header)
list(GET evolve_rows_first 1 first)
list(GET evolve_rows_first 6 last)
# Each column with the digits it means: time and rotations to a tenth, A2 to 1e-4, the errors to 1e-6.
set(evolve_row "^[0-9]+\\.[0-9],[0-9]+\\.[0-9],0\\.[0-9][0-9][0-9][0-9],-?0\\.[0-9][0-9][0-9][0-9][0-9][0-9],-?0\\.[0-9][0-9][0-9][0-9][0-9][0-9]$")
if(NOT status EQUAL 0 OR NOT count EQUAL 7 OR NOT header STREQUAL "t_myr,rotations,a2,energy_error,angular_momentum_error"
   OR NOT first MATCHES "^0\\.0,0\\.0,0\\.[0-9]+,0\\.000000,0\\.000000$" OR NOT first MATCHES "${evolve_row}"
   OR NOT last MATCHES "${evolve_row}" OR NOT last MATCHES "^[0-9]+\\.[0-9],0\\.5,"
   OR NOT evolve_rows_first STREQUAL evolve_rows_second)
    message(SEND_ERROR "--evolve: status ${status}, ${count} lines, header '${header}', first row '${first}', "
                       "last row '${last}', the same seed twice equal: ${evolve_rows_first} / "
                       "${evolve_rows_second}\n${err}")
endif()
expect_run(ARGS --evolve 1 --toomre-q 3 --out x.csv STATUS 2 STDERR "--toomre-q: .*3")
expect_run(ARGS --lang en --evolve 1 --halo 0.2,3 --out x.csv STATUS 2 STDERR "--halo: .*0.2,3")
expect_run(ARGS --lang en --evolve 1 STATUS 2 STDERR "--evolve needs --out")
