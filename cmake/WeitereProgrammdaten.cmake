# Shipped data of folders that need not exist in every tree: the icon store
# "Icons.db3" the build makes and the report templates of printing/. Each is
# gathered and installed only when the build provides it; a folder that calls
# qz4_programmdaten() for its data itself needs nothing here.

# Report templates (designed in LibreOffice Writer) and their model.
file(GLOB _qz4_vorlagen CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/printing/*/*.odt" "${PROJECT_SOURCE_DIR}/printing/*/QZ4_Rpt.Vorlage")
if(_qz4_vorlagen)
    qz4_programmdaten(ORDNER vorlagen DATEIEN ${_qz4_vorlagen})
endif()

# The icon store, built at build time below ancillary/: installed when there.
install(CODE "set(_qz4_bau \"${PROJECT_BINARY_DIR}\")\nset(_qz4_daten \"${QZ4_DATEN_INSTALL}\")")
install(CODE [[
    file(GLOB_RECURSE _qz4_icons LIST_DIRECTORIES false "${_qz4_bau}/ancillary/Icons.db3")
    list(LENGTH _qz4_icons _qz4_anzahl)
    if(_qz4_anzahl GREATER 0)
        list(GET _qz4_icons 0 _qz4_icons)
        if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_qz4_daten}/Icons.db3")
            file(INSTALL "${_qz4_icons}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${_qz4_daten}")
        endif()
    endif()
]])
