# The host's header-only nlohmann-json for the Windows cross build: its folder alone, reached
# through a directory of the build tree, not the whole of the host's /usr/include.
if(TARGET nlohmann_json::nlohmann_json)
    return()
endif()
set(nlohmann_json_headers ${CMAKE_BINARY_DIR}/nlohmann_json_headers)
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    set(nlohmann_json_FOUND FALSE)
    set(nlohmann_json_NOT_FOUND_MESSAGE "/usr/include/nlohmann/json.hpp is missing (nlohmann-json3-dev)")
    return()
endif()
file(MAKE_DIRECTORY ${nlohmann_json_headers})
file(CREATE_LINK /usr/include/nlohmann ${nlohmann_json_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_json_headers})
