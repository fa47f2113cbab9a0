# The program's shipped data (help pages, icon store, report templates, demo
# school). The programs look for it in "share/qz4" beside the folder of their
# executable: /usr/share/qz4 when installed, build/share/qz4 in the build tree,
# where this function gathers the same files. A folder that ships data adds
# one call:
#
#   qz4_programmdaten(ORDNER hilfe DATEIEN a.htm b.htm)      # files of the source tree
#   qz4_programmdaten(ORDNER . ERZEUGT ${CMAKE_CURRENT_BINARY_DIR}/Icons.db3
#                     ZIEL qz4_icons)                           # a file a target builds
#
# ORDNER is the sub-folder below share/qz4 ("." for share/qz4 itself).
include_guard(GLOBAL)
include(GNUInstallDirs)

set(QZ4_DATEN_BUILD "${PROJECT_BINARY_DIR}/share/qz4")
set(QZ4_DATEN_INSTALL "${CMAKE_INSTALL_DATADIR}/qz4")
# Helper processes the programs start (qz4-xls): /usr/lib/qz4, found from the
# program as "../lib/qz4" beside its folder.
set(QZ4_HILFSPROGRAMME_INSTALL "lib/qz4")

function(qz4_programmdaten)
    cmake_parse_arguments(PD "" "ORDNER;ZIEL" "DATEIEN;ERZEUGT" ${ARGN})
    if(NOT DEFINED PD_ORDNER)
        set(PD_ORDNER ".")
    endif()
    set(_ziel "${QZ4_DATEN_BUILD}/${PD_ORDNER}")
    foreach(_datei IN LISTS PD_DATEIEN)
        get_filename_component(_name "${_datei}" NAME)
        get_filename_component(_quelle "${_datei}" ABSOLUTE)
        # Copied again whenever the source changes (CMake re-runs then).
        configure_file("${_quelle}" "${_ziel}/${_name}" COPYONLY)
    endforeach()
    if(PD_DATEIEN)
        install(FILES ${PD_DATEIEN} DESTINATION "${QZ4_DATEN_INSTALL}/${PD_ORDNER}")
    endif()
    foreach(_datei IN LISTS PD_ERZEUGT)
        get_filename_component(_name "${_datei}" NAME)
        string(MAKE_C_IDENTIFIER "qz4_daten_${PD_ORDNER}_${_name}" _kopie)
        add_custom_command(OUTPUT "${_ziel}/${_name}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${_ziel}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_datei}" "${_ziel}/${_name}"
            DEPENDS "${_datei}" ${PD_ZIEL}
            VERBATIM)
        add_custom_target(${_kopie} ALL DEPENDS "${_ziel}/${_name}")
        install(FILES "${_datei}" DESTINATION "${QZ4_DATEN_INSTALL}/${PD_ORDNER}")
    endforeach()
endfunction()
