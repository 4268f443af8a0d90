# The version of the host's package, which is header-only and so the same on every system.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake OPTIONAL
        RESULT_VARIABLE nlohmann_json_host_version)
if(NOT nlohmann_json_host_version)
    set(PACKAGE_VERSION_UNSUITABLE TRUE)
endif()
