# Windows resources, compiled by windres into the programs.
#
#   dentaku_add_windows_resources(<target> <file.rc> [INTERFACE]
#                                 [DEPENDS <file>...] [INCLUDE_DIRECTORIES <dir>...])
#
# Compiles <file.rc> into <target>, rebuilt when a file it names in DEPENDS changes; windres
# finds those files in the script's own folder and in INCLUDE_DIRECTORIES. INTERFACE is for a
# static library whose resources its programs load from their own executable: the compiled
# object goes into each program that links <target> (as a member of the library it would be left
# out, since no code refers to it).
function(dentaku_add_windows_resources target script)
    cmake_parse_arguments(PARSE_ARGV 2 resources "INTERFACE" "" "DEPENDS;INCLUDE_DIRECTORIES")
    get_filename_component(script ${script} ABSOLUTE)
    get_filename_component(folder ${script} DIRECTORY)
    set(depends)
    foreach(file ${resources_DEPENDS})
        get_filename_component(file ${file} ABSOLUTE)
        list(APPEND depends ${file})
    endforeach()
    set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${depends})
    set_property(SOURCE ${script} APPEND PROPERTY INCLUDE_DIRECTORIES
                 ${folder} ${resources_INCLUDE_DIRECTORIES})
    if(resources_INTERFACE)
        add_library(${target}_resources OBJECT ${script})
        target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_resources>)
    else()
        target_sources(${target} PRIVATE ${script})
    endif()
endfunction()
