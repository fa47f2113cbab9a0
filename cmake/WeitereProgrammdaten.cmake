# Shipped data that other folders build: the icon store "Icons.db3"
# (ancillary/ui, built into build/share/qz4 where the programs find it) and
# the report templates with their model (printing, built into
# build/printing/vorlagen). Each is installed when the build makes it.
if(DEFINED QZ4_ICONS_DB)
    install(FILES "${QZ4_ICONS_DB}" DESTINATION "${QZ4_DATEN_INSTALL}")
endif()
if(DEFINED QZ4_VORLAGEN_DIR)
    install(DIRECTORY "${QZ4_VORLAGEN_DIR}/" DESTINATION "${QZ4_DATEN_INSTALL}/vorlagen")
endif()
