# Compiles one locale for the tests: cmake -DLOCALEDEF=... -DLOCALE=de_DE -DOUTPUT=dir -P ...
# localedef exits with 1 when it only warned (about parts of the sources the tests do not use)
# and -c still writes the locale; anything else, or a locale without its numeric part, fails.
execute_process(COMMAND ${LOCALEDEF} -c -i ${LOCALE} -f UTF-8 ${OUTPUT}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT (result EQUAL 0 OR result EQUAL 1) OR NOT EXISTS ${OUTPUT}/LC_NUMERIC)
    message(FATAL_ERROR "localedef could not compile ${LOCALE} (exit ${result}):\n${output}")
endif()
