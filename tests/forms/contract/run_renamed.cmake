# Runs a copy of PROGRAM named NAME in DIRECTORY, through EMULATOR when one is given, with the
# arguments in ARGUMENTS (a list), and fails when the copy fails: for a test of what a program's
# file name decides.
file(MAKE_DIRECTORY ${DIRECTORY})
file(COPY_FILE ${PROGRAM} ${DIRECTORY}/${NAME})
execute_process(COMMAND ${EMULATOR} ${DIRECTORY}/${NAME} ${ARGUMENTS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NAME} ended with ${result}")
endif()
