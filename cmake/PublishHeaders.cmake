# Each library publishes only its own folder: the targets that link it include its headers as
# "<folder>/<header>.h", and a target that does not link it cannot find them, so an include
# across a boundary of the layers fails to build. The folder is reached through a directory of
# its own in the build tree that holds nothing but a link to it.
function(dentaku_publish_headers target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/published/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
