# The Debian package: cpack -G DEB in a build folder. Dependencies are found
# from the binaries by dpkg-shlibdeps; the maker's details come from the
# settings at the top of the project.
set(CPACK_PACKAGE_NAME pelnora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${PELNORA_MAKER}")
set(CPACK_PACKAGE_CONTACT "${PELNORA_MAKER} <${PELNORA_MAKER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture quiz for young children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELNORA_MAKER} <${PELNORA_MAKER_EMAIL}>")
# Debian's games section is for programs in /usr/games; this is a learning program.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${PELNORA_WEB_DOMAIN}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its platform plugin at run time, which shlibdeps cannot see.
# The look is drawn in Liberation Sans (Arial and MS Sans Serif map onto it);
# the emoji of a UTF-8 quiz's answers need an emoji font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-noto-color-emoji")
# Read-aloud speaks through these; without them the game plays as ever and
# says once that read-aloud is unavailable.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
# CPack puts the summary first and indents the rest; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pelnora shows a picture, and the child names what it shows by pressing one
of four answer buttons. Right and wrong answers are coloured and counted, a
status title follows the score, and a big mark from 0 to 5 ends the quiz.
The quiz speaks English or Russian.

Parents and teachers write their own quizzes as plain question files with
JPEG pictures; pelnora-check finds every fault of a quiz before a child
does. A sample quiz of twelve animals is included.")
include(CPack)
