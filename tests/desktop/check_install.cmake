# Installs the build into a fresh prefix and checks that a desktop finds the program there: the
# executable, the desktop file naming it, the icon as SVG and as PNGs of their stated sizes, and the
# licences, changelog and manual pages.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${out}${err}")
endif()

set(expected bin/galaxy_rotation share/applications/galaxy-rotation.desktop
             share/icons/hicolor/scalable/apps/galaxy-rotation.svg
             share/doc/galaxy-rotation/copyright share/doc/galaxy-rotation/changelog.gz
             share/man/man1/galaxy_rotation.1.gz share/man/de/man1/galaxy_rotation.1.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/galaxy-rotation.png)
endforeach()
foreach(path ${expected})
    if(NOT EXISTS ${PREFIX}/${path})
        message(SEND_ERROR "not installed: ${path}")
    endif()
endforeach()

if(EXISTS ${PREFIX}/bin/galaxy_rotation)
    execute_process(COMMAND ${PREFIX}/bin/galaxy_rotation --version RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(SEND_ERROR "the installed program does not run: --version ended with ${status}")
    endif()
endif()

# A PNG's width and height stand big-endian in its header chunk, from byte 16 on.
foreach(size 16 32 48 64 128 256)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/galaxy-rotation.png)
    if(EXISTS ${png})
        file(READ ${png} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width)
        string(SUBSTRING "${header}" 40 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
            message(SEND_ERROR "${png}: not a ${size}x${size} PNG (${width}x${height})")
        endif()
    endif()
endforeach()

file(STRINGS ${PREFIX}/share/applications/galaxy-rotation.desktop desktop)
foreach(line "Exec=galaxy_rotation" "Icon=galaxy-rotation" "Categories=Education;Science;Astronomy;")
    list(FIND desktop "${line}" found)
    if(found EQUAL -1)
        message(SEND_ERROR "the desktop file lacks the line ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
