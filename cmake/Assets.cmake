# The programs look for their assets beside themselves, and else where they are installed.
include(GNUInstallDirs)
set(ZANDOR_ASSETS_DESTINATION ${CMAKE_INSTALL_DATADIR}/zandor)
file(RELATIVE_PATH ZANDOR_ASSETS_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zandor)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets/fonts)
foreach(entry images sounds settings.toml)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${PROJECT_BINARY_DIR}/assets/${entry} SYMBOLIC)
endforeach()
install(DIRECTORY assets/ DESTINATION ${ZANDOR_ASSETS_DESTINATION})

find_path(ZANDOR_DOSIS_FOLDER Dosis-ExtraBold.otf
    PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
    PATH_SUFFIXES opentype/dosis dosis OTF
    DOC "The folder of the Dosis fonts (fonts-dosis in Debian)"
    REQUIRED)
foreach(font Dosis-ExtraBold.otf Dosis-Medium.otf)
    configure_file(${ZANDOR_DOSIS_FOLDER}/${font} assets/fonts/${font} COPYONLY)
    install(FILES ${PROJECT_BINARY_DIR}/assets/fonts/${font} DESTINATION ${ZANDOR_ASSETS_DESTINATION}/fonts)
endforeach()
