# The program is built in layers, one static library each, from the bottom up:
#
#   platform <- model <- view <- probe, analysis;  model <- evolution;  analysis, evolution <- windows;
#   probe, analysis, evolution <- ui, which sees the windows' entry header only and links none of them (the
#   program opens them from its module, src/windows/CMakeLists.txt)
#
# Each layer's headers are reached through an include root of its own in the build tree, a directory that
# holds one symbolic link, named after the layer, to the layer's folder: "model/ModelState.h" resolves in
# the model's root and nowhere else. A layer's root is a usage requirement of its library, so a source
# sees the roots of its own layer and of the layers its library links, all of them below it; an include of
# a higher layer's header ("ui/Unit1.h" in the model) finds no such file and fails to compile. The
# sources themselves stay where they are, and src/ is no include root of anything.
set(GALAXY_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)

# Makes folder reachable as "name/..." for target and for everything that links it.
function(galaxy_include_root target name folder)
    set(root ${GALAXY_INCLUDE_ROOTS}/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# galaxy_add_layer(<name> SOURCES <files...> BELOW <layers...> [LIBRARIES <targets...>])
# Adds the static library galaxy_<name> from the sources of the current folder, reachable as "<name>/...",
# linking the layers it builds on. A layer can only build on layers added before it, so the order of the
# add_subdirectory calls is the order of the layers and no arrow can point upward.
function(galaxy_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;BELOW;LIBRARIES")
    set(below "")
    foreach(layer IN LISTS arg_BELOW)
        if(NOT TARGET galaxy_${layer})
            message(FATAL_ERROR "The layer ${name} builds on ${layer}, which is not below it: "
                                "a layer can only use the layers added before it.")
        endif()
        list(APPEND below galaxy_${layer})
    endforeach()
    add_library(galaxy_${name} STATIC ${arg_SOURCES})
    galaxy_include_root(galaxy_${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(galaxy_${name} PUBLIC ${below} ${arg_LIBRARIES})
endfunction()
