# Each library publishes only its own folder: the targets that link it include its headers as
# "<folder>/<header>.h", and a target that does not link it cannot find them, so an include
# across a boundary of the layers fails to build. The folder is reached through a directory of
# its own in the build tree that holds nothing but a link to it.
#
# With HEADERS, only those headers of the folder are published, each through a link of its own:
# its subfolders and its other headers stay private to the library.
function(dentaku_publish_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 publish "" "" "HEADERS")
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${CMAKE_BINARY_DIR}/published/${folder})
    if(publish_HEADERS)
        set(root ${CMAKE_BINARY_DIR}/published-headers/${folder})
        file(MAKE_DIRECTORY ${root}/${folder})
        foreach(header ${publish_HEADERS})
            file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
        endforeach()
    else()
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
