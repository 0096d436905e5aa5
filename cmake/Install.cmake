# What `cmake --install` puts where, and the Debian package CPack makes of
# it (scripts/package). The game carries everything it plays with; beside
# it go the menu's desktop entry, the icon painted by tools/PaintIcon.cpp
# at the sizes desktops look for, and the AppStream metadata software
# centres read.
include(GNUInstallDirs)

set(SCHOOLDAY_APP_ID "org.schoolday.Schoolday")
# The release the metadata names: the day the version was set.
set(SCHOOLDAY_RELEASE_DATE "2026-12-24")

install(TARGETS schoolday RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "packaging/${SCHOOLDAY_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("packaging/${SCHOOLDAY_APP_ID}.metainfo.xml.in" "${CMAKE_BINARY_DIR}/${SCHOOLDAY_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${SCHOOLDAY_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

if(TARGET schoolday_paint_icon)
  set(icon_files "")
  foreach(size 16 24 32 48 64 128 256 512)
    set(icon "${CMAKE_BINARY_DIR}/icons/${size}x${size}/${SCHOOLDAY_APP_ID}.png")
    add_custom_command(OUTPUT "${icon}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}"
      COMMAND schoolday_paint_icon ${size} "${icon}"
      DEPENDS schoolday_paint_icon VERBATIM)
    list(APPEND icon_files "${icon}")
    install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  add_custom_target(schoolday_icons ALL DEPENDS ${icon_files})
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "schoolday")
set(CPACK_PACKAGE_VENDOR "Schoolday")
set(CPACK_PACKAGE_CONTACT "Schoolday developers <schoolday@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D game: work through school days as a teacher")
set(CPACK_PACKAGE_DESCRIPTION "A single-player 3D game in which you are the teacher. Catch the student who
cheats in a test, mark papers and drawings, ask the class and judge the
answers, walk the hallway; finished days open better classes.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Its dependencies are the Debian packages of the libraries it links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The drivers GL ES draws with on Mesa.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0")
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/package")
include(CPack)
