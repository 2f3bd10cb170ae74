# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Makes the catalogues' template from the sources: every text marked in the C++ code of ui/, dist/
# and tools/pictures/ (translate(), N_()) with the comment "TRANSLATORS:" before it, the launcher's
# messages (say), and the translated keys of the desktop entry and the AppStream metadata. Run by
# the target tavlo_pot; with COMPARE, by the test that fails when the committed template is not
# what the sources give.
#   cmake -DSOURCE=... -DOUTPUT=... -DXGETTEXT=...
#         [-DCOMPARE=po/tavlo.pot] -P po/Template.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE} ${SOURCE}/ui/*.cpp ${SOURCE}/ui/*.h ${SOURCE}/dist/*.cpp
     ${SOURCE}/tools/pictures/*.cpp ${SOURCE}/tools/pictures/*.h)
list(SORT sources)
# Locations name the file, not the line, so a text moved within its file changes nothing here.
set(common --from-code=UTF-8 --add-location=file --package-name=Tavlo
    --msgid-bugs-address=https://tavlo.org/bugs "--copyright-holder=The Tavlo developers")
function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed")
  endif()
endfunction()
# Only the game's own marks: gettext's default keywords would take the catalogue's header too.
run(${XGETTEXT} ${common} --language=C++ --add-comments=TRANSLATORS -k --keyword=translate:1,1t
    --keyword=translate:1,2,3t --keyword=N_ -o ${OUTPUT} ${sources})
# The launcher's messages: printf formats.
run(${XGETTEXT} ${common} --join-existing --language=Shell --add-comments=TRANSLATORS -k --keyword=say:1 -o ${OUTPUT} dist/tavlo.in)
run(${XGETTEXT} ${common} --join-existing --language=Desktop -o ${OUTPUT}
    dist/org.tavlo.Tavlo.desktop)
run(${XGETTEXT} ${common} --join-existing --its=/usr/share/gettext/its/metainfo.its -o ${OUTPUT}
    dist/org.tavlo.Tavlo.metainfo.xml.in)
# The date of making would change the file at every run.
file(READ ${OUTPUT} text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
file(WRITE ${OUTPUT} "${text}")

if(COMPARE)
  file(READ ${COMPARE} committed)
  if(NOT text STREQUAL committed)
    execute_process(COMMAND diff -u ${COMPARE} ${OUTPUT})
    message(FATAL_ERROR "po/tavlo.pot is not the sources' template: run "
                        "'cmake --build build --target tavlo_pot tavlo_po_merge', translate what is new, and commit")
  endif()
endif()
