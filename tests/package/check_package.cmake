# Packs the build into a Debian package as `cpack -G DEB` does, checks that it carries its licences,
# changelog and manual pages, depends on what it loads at run time and credits the bundled data, and runs
# lintian on it: any error or warning fails.
#   cmake -DCPACK=... -DLINTIAN=... -DDPKG_DEB=... -DCONFIG=.../CPackConfig.cmake -DOUT=... -DSOURCE_DIR=...
#         -P check_package.cmake

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CONFIG} -B ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages (status ${status}), expected one:\n${out}${err}")
endif()

set(root ${OUT}/contents)
execute_process(COMMAND ${DPKG_DEB} -x ${packages} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot unpack ${packages}")
endif()
# What the program loads at run time, which no linker sees: the fonts, and Qt's German texts.
execute_process(COMMAND ${DPKG_DEB} -f ${packages} Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(package fonts-liberation fonts-dejavu-core qt6-translations-l10n)
    if(NOT depends MATCHES "(^|, )${package}(,|$| )")
        message(SEND_ERROR "the package does not depend on ${package}: Depends: ${depends}")
    endif()
endforeach()

set(doc ${root}/usr/share/doc/galaxy-rotation)
foreach(path ${doc}/copyright ${doc}/changelog.gz ${root}/usr/share/man/man1/galaxy_rotation.1.gz
             ${root}/usr/share/man/de/man1/galaxy_rotation.1.gz)
    if(NOT EXISTS ${path})
        message(SEND_ERROR "the package lacks ${path}")
    endif()
endforeach()

# The copyright file is machine-readable: paragraphs apart by blank lines, every licence a Files paragraph
# names has a paragraph of its own with its text, every data folder is named by a Files paragraph of its
# own, and the bundled data's citations are given.
if(EXISTS ${doc}/copyright)
    file(READ ${doc}/copyright copyright)
    if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
        message(SEND_ERROR "the copyright file does not start with the machine-readable format's Format line")
    endif()
    set(continued "(\n [^\n]+)*")
    string(REGEX MATCHALL "\n\nFiles: [^\n]+${continued}\nCopyright: [^\n]+${continued}\nLicense: [^\n]+" files
           "${copyright}")
    if(NOT files)
        message(SEND_ERROR "the copyright file has no Files paragraph")
    endif()
    foreach(paragraph ${files})
        string(REGEX REPLACE ".*\nLicense: " "" license "${paragraph}")
        string(FIND "${copyright}" "\n\nLicense: ${license}\n " text_at)
        if(text_at EQUAL -1)
            message(SEND_ERROR "the licence ${license} has no paragraph with its text")
        endif()
        if(NOT paragraph MATCHES "^\n\nFiles: \\*\n")
            string(APPEND data_paragraph "${paragraph}")
        endif()
    endforeach()
    # Every folder of data the program embeds is named in the data's paragraph.
    file(GLOB_RECURSE data_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/data/*)
    list(FILTER data_files EXCLUDE REGEX "README.md$")
    foreach(path ${data_files})
        get_filename_component(folder ${path} DIRECTORY)
        string(FIND "${data_paragraph}" "${folder}/" named_at)
        if(named_at EQUAL -1)
            message(SEND_ERROR "no paragraph of the copyright file names the data in ${folder}/")
        endif()
    endforeach()
    foreach(credit "Lelli, F., McGaugh, S. S., & Schombert, J. M. \\(2016\\)" "doi:10.3847/0004-6256/152/6/157"
                   "ApJS 247, 31" "A&A 615, A3")
        if(NOT copyright MATCHES "${credit}")
            message(SEND_ERROR "the copyright file lacks the bundled data's credit: ${credit}")
        endif()
    endforeach()
endif()

# Lintian's hardening tags are only informational, but a Release build is hardened: they fail here too.
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --tag-display-limit 0 ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(SEND_ERROR "lintian fails the package (status ${status}):\n${out}${err}")
endif()
string(REGEX MATCHALL "[^\n]*hardening-[^\n]*" hardening "${out}")
if(hardening)
    list(JOIN hardening "\n" hardening)
    message(SEND_ERROR "the program lacks hardening:\n${hardening}")
endif()
