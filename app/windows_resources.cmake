# The Windows resources, compiled by windres into the programs. Included under if(WIN32) by two
# folders, each compiling its own <folder>.rc:
#   ui/   ui.rc:  the icon MAINICON and the layout TFORM1, carried by every program that links
#                 the ui library, since the window loads both from its own executable;
#   app/  app.rc: dentaku.exe's version block and application manifest.
get_filename_component(dentaku_resource_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
if(dentaku_resource_folder STREQUAL "ui")
    add_library(ui_resources OBJECT ui.rc)
    target_include_directories(ui_resources PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # The compiled object itself goes into each program: as a member of the static library it
    # would be left out, since no code refers to it.
    target_sources(ui INTERFACE $<TARGET_OBJECTS:ui_resources>)
    set_property(SOURCE ui.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${CMAKE_CURRENT_SOURCE_DIR}/MAINICON.ico ${CMAKE_CURRENT_SOURCE_DIR}/TFORM1.json)
elseif(dentaku_resource_folder STREQUAL "app")
    file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE dentaku_copyright REGEX "^Copyright " LIMIT_COUNT 1)
    if(NOT dentaku_copyright)
        message(FATAL_ERROR "LICENSE has no copyright line for the version block")
    endif()
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/version_info.h CONTENT [[
#define DENTAKU_VERSION_MAJOR @PROJECT_VERSION_MAJOR@
#define DENTAKU_VERSION_MINOR @PROJECT_VERSION_MINOR@
#define DENTAKU_VERSION_TEXT "@PROJECT_VERSION_MAJOR@.@PROJECT_VERSION_MINOR@"
#define DENTAKU_COPYRIGHT "@dentaku_copyright@"
]])
    target_sources(dentaku PRIVATE app.rc)
    set_property(SOURCE app.rc APPEND PROPERTY OBJECT_DEPENDS
                 ${CMAKE_CURRENT_SOURCE_DIR}/dentaku.manifest ${CMAKE_CURRENT_BINARY_DIR}/version_info.h)
    set_property(SOURCE app.rc APPEND PROPERTY INCLUDE_DIRECTORIES
                 ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
else()
    message(FATAL_ERROR "windows_resources.cmake: no resources for ${CMAKE_CURRENT_SOURCE_DIR}")
endif()
