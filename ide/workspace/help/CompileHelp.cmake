# Compiles a help project with chmcmd in a folder of its own (chmcmd writes
# the help file beside the project) and puts the result at OUTPUT.
# -DCHMCMD, -DSOURCE (the pages' folder), -DWORK, -DPROJECT (the .hhp), -DOUTPUT.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK})
execute_process(COMMAND ${CHMCMD} ${PROJECT} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "\\.hhp$" ".chm" compiled ${PROJECT})
if(NOT result EQUAL 0 OR NOT EXISTS ${WORK}/${compiled})
    message(FATAL_ERROR "chmcmd could not compile ${SOURCE}/${PROJECT}:\n${output}")
endif()
file(COPY_FILE ${WORK}/${compiled} ${OUTPUT} ONLY_IF_DIFFERENT)
