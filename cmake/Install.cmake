# What `cmake --install` puts where: the two programs, the 3D text library that they and other programs
# load, the helper they start, their help pages, and what a desktop needs to offer them in its menu. The
# programs find the library, the helper and the help relative to themselves, so the tree can be moved.

install(TARGETS lumetra lumetra-touch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS lumetra-text3d LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
file(RELATIVE_PATH library_dir_from_programs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(lumetra lumetra-touch PROPERTIES INSTALL_RPATH "$ORIGIN/${library_dir_from_programs}")
install(TARGETS lumetra-xls RUNTIME DESTINATION ${LUMETRA_HELPER_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumetra/help)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/lumetra.desktop
              ${PROJECT_SOURCE_DIR}/resources/desktop/lumetra-touch.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/ui/app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME lumetra.svg)
