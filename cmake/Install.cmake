# SPDX-License-Identifier: GPL-3.0-or-later
# The install: both programs, their compressed man pages, the bash completion, the CLI's manual,
# the copyright file and the changelog; with the desktop program its icons, desktop entry, MIME
# type and AppStream metadata. Nothing at run time reads an installed file beside the programs:
# the help pages, fonts, sounds and icons the desktop program uses are resources inside it, so
# the help pages are not installed a second time.
include(GNUInstallDirs)

set(PENTRO_DESKTOP_ID org.pentrovane.Pentrovane)
set(PENTRO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/pentrovane)

# Man pages, written as scdoc sources in docs/man and turned into roff at build time; the
# commands of pentrovane-cli(1) and of its bash completion come from the program's command table,
# which pentro_cli_commands writes as JSON.
set(PENTRO_PYTHON /usr/bin/python3)
set(make_pages ${CMAKE_SOURCE_DIR}/docs/man/make_pages.py)
set(generated ${CMAKE_BINARY_DIR}/share)
set(cli_table ${CMAKE_BINARY_DIR}/pentrovane-cli-commands.json)
find_program(SCDOC scdoc)
if(NOT SCDOC)
  message(FATAL_ERROR "scdoc is missing: install scdoc")
endif()
add_custom_command(
  OUTPUT ${cli_table}
  COMMAND pentro_cli_commands ${cli_table}
  DEPENDS pentro_cli_commands
  COMMENT "Writing the command table of pentrovane-cli")
set(man_outputs ${generated}/pentrovane-cli.1)
add_custom_command(
  OUTPUT ${generated}/pentrovane-cli.1
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND ${PENTRO_PYTHON} ${make_pages} man ${SCDOC} ${CMAKE_SOURCE_DIR}/docs/man/pentrovane-cli.1.scd
          ${cli_table} ${generated}/pentrovane-cli.1
  DEPENDS ${make_pages} ${cli_table} ${CMAKE_SOURCE_DIR}/docs/man/pentrovane-cli.1.scd
  COMMENT "Making the man page pentrovane-cli(1)")
if(PENTRO_DESKTOP)
  list(APPEND man_outputs ${generated}/pentrovane.1)
  add_custom_command(
    OUTPUT ${generated}/pentrovane.1
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND ${PENTRO_PYTHON} ${make_pages} man ${SCDOC} ${CMAKE_SOURCE_DIR}/docs/man/pentrovane.1.scd
            - ${generated}/pentrovane.1
    DEPENDS ${make_pages} ${CMAKE_SOURCE_DIR}/docs/man/pentrovane.1.scd
    COMMENT "Making the man page pentrovane(1)")
endif()
set(completion_template ${CMAKE_SOURCE_DIR}/resources/bash-completion/pentrovane-cli.in)
add_custom_command(
  OUTPUT ${generated}/pentrovane-cli.bash
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND ${PENTRO_PYTHON} ${make_pages} completion ${completion_template} ${cli_table}
          ${generated}/pentrovane-cli.bash
  DEPENDS ${make_pages} ${cli_table} ${completion_template}
  COMMENT "Making the bash completion of pentrovane-cli")
# The man pages and the changelog are installed compressed, without a time stamp in the gzip
# header, so that the same sources make the same package.
set(gzipped)
foreach(page IN LISTS man_outputs)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND gzip -n -9 -c ${page} > ${page}.gz
    DEPENDS ${page}
    VERBATIM)
  list(APPEND gzipped ${page}.gz)
endforeach()
set(debian ${CMAKE_SOURCE_DIR}/resources/debian)
add_custom_command(
  OUTPUT ${generated}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
  COMMAND gzip -n -9 -c ${debian}/changelog > ${generated}/changelog.gz
  DEPENDS ${debian}/changelog
  VERBATIM)
add_custom_target(pentro_pages ALL DEPENDS ${gzipped} ${generated}/changelog.gz
                                           ${generated}/pentrovane-cli.bash)
install(FILES ${gzipped} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(TARGETS pentrovane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${generated}/pentrovane-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME pentrovane-cli)
install(FILES ${CMAKE_SOURCE_DIR}/docs/CLI.md ${debian}/copyright ${generated}/changelog.gz
        DESTINATION ${PENTRO_DOC_DIR})
# Lintian's overrides: the maintainer's mail address (the file says why).
install(FILES ${debian}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME pentrovane)
# The example scripts beside the manual, which refers to them there; they run by themselves.
file(GLOB cli_examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/examples/*.pnvc)
install(PROGRAMS ${cli_examples} DESTINATION ${PENTRO_DOC_DIR}/examples)

if(PENTRO_DESKTOP)
  install(TARGETS pentrovane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
  install(FILES ${desktop}/${PENTRO_DESKTOP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/${PENTRO_DESKTOP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${desktop}/pentrovane.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  foreach(size IN LISTS PENTRO_ICON_SIZES)
    install(FILES ${CMAKE_BINARY_DIR}/assets/icons/pentrovane-${size}.png
            DESTINATION ${icons}/${size}x${size}/apps RENAME pentrovane.png)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/pentrovane.svg
          DESTINATION ${icons}/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/pentrovane.svg
          DESTINATION ${icons}/scalable/mimetypes RENAME application-x-pentrovane-status.svg)
endif()

# The Debian package (scripts/package.sh): pentrovane_VERSION_ARCH.deb, its dependencies found
# by dpkg-shlibdeps from the libraries the programs link, and ALSA, which the desktop program
# opens at its first sound (dlopen) and dpkg-shlibdeps cannot see; its version is the one of the
# symbols file for the functions the sounds call.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pentrovane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pentrovane")
set(CPACK_PACKAGE_CONTACT "Pentrovane developers <pentrovane@invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "scientific calculator with expression lines and extended precision")
# The first line of the description is the summary; CPack indents the lines below it by one
# space, and lintian wants every line within 80 columns.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Pentrovane is a scientific calculator built around a small expression\n"
       "language: numbered expression lines computed into variables, user functions,\n"
       "special functions, statistical distributions, numerical integrals, sums,\n"
       "zeros and derivatives, data statistics and regression, graphs, matrices,\n"
       "polynomial roots, integer computer math, units and physical constants, in\n"
       "80-bit extended precision. pentrovane-cli runs the same engines from a\n"
       "terminal or a script.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libasound2 (>= 1.0.16)")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
