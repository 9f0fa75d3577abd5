# Writes the help map into FOLDER/Galery/iHelp with "Location" set to the
# Windows path (Wine's drive Z:) of FOLDER/VelkastHelp.chm.
# -DSOURCE (the map as shipped), -DFOLDER (the program folder).
string(REPLACE "/" "\\" location "Z:${FOLDER}/VelkastHelp.chm")
# Backslashes are doubled for the replacement, which reads them as escapes.
string(REPLACE "\\" "\\\\" replacement "${location}")
file(READ ${SOURCE} map)
string(REGEX REPLACE "\nLocation=[^\n]*" "\nLocation=${replacement}" map "${map}")
file(WRITE ${FOLDER}/Galery/iHelp/VelkastHelp.cfg.new "${map}")
file(COPY_FILE ${FOLDER}/Galery/iHelp/VelkastHelp.cfg.new ${FOLDER}/Galery/iHelp/VelkastHelp.cfg ONLY_IF_DIFFERENT)
file(REMOVE ${FOLDER}/Galery/iHelp/VelkastHelp.cfg.new)
