# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Brings every catalogue up to the template: new texts come in untranslated, changed ones fuzzy,
# removed ones are kept as obsolete at the end.
#   cmake -DMSGMERGE=... -DLANGUAGES=cs;de -DFOLDER=po -P po/Merge.cmake
foreach(language IN LISTS LANGUAGES)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file ${FOLDER}/${language}.po
                          ${FOLDER}/tavlo.pot RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "msgmerge failed on ${language}.po")
  endif()
endforeach()
