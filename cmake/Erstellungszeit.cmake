# Writes the moment of the build into AUSGABE: SOURCE_DATE_EPOCH when set
# (reproducible builds, the Debian package), else now. The file is replaced
# only when its text changes, so a reproducible build compiles it once.
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(sekunden "$ENV{SOURCE_DATE_EPOCH}")
else()
    string(TIMESTAMP sekunden "%s" UTC)
endif()
if(NOT sekunden MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH ist keine Zahl von Sekunden: ${sekunden}")
endif()
set(text "// Generated at build time; do not edit.\n#include \"ancillary/ProgrammErstellung.h\"\n\n")
string(APPEND text "tProgrammErstellung ProgrammErstellung()\n{\n")
string(APPEND text "    return {QStringLiteral(\"${VERSION}\"), QDateTime::fromSecsSinceEpoch(${sekunden})};\n}\n")
file(WRITE "${AUSGABE}.neu" "${text}")
file(COPY_FILE "${AUSGABE}.neu" "${AUSGABE}" ONLY_IF_DIFFERENT)
file(REMOVE "${AUSGABE}.neu")
