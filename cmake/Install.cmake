# The game finds its content at ../share/bellhop from its own folder, so an installation can be moved.
install(TARGETS bellhop RUNTIME DESTINATION bin)
install(DIRECTORY assets data ${BELLHOP_CONTENT_DIR}/baked DESTINATION share/bellhop
    REGEX "/assets/(Art|Scores|Prefabs/BackOffice)$" EXCLUDE)
install(FILES packaging/bellhop.desktop DESTINATION share/applications)
install(FILES assets/Art/AppIcon/bellhop.svg DESTINATION share/icons/hicolor/scalable/apps)
