# `cmake --install build/release --prefix DIR` gives a client that runs from wherever DIR is moved to.
# The folders are fixed, because the client looks for "lib" and "share" beside its own "bin".

install(TARGETS quarne quarne-phone DESTINATION bin)
install(TARGETS zelto_network DESTINATION lib)
install(DIRECTORY ${QUARNE_SHARE_DIR}/assets DESTINATION share/quarne)
install(FILES cmake/quarne.desktop DESTINATION share/applications)
install(FILES ${QUARNE_SHARE_DIR}/assets/Icons/program.png DESTINATION share/icons/hicolor/128x128/apps RENAME quarne.png)
