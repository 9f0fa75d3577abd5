# Copies the find-in-files fixture tree into the build tree and adds a link
# from its deepest folder back up to its top, which a folder walk must not
# follow for ever. Run with -DSOURCE=<tree> -DTREE=<copy>.
file(REMOVE_RECURSE "${TREE}")
file(COPY "${SOURCE}/" DESTINATION "${TREE}")
file(CREATE_LINK "../.." "${TREE}/sub/inner/up" SYMBOLIC)
