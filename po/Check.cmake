# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# Fails unless every language of LINGUAS is complete: its catalogue is well formed, translates
# every text of the template, none of them fuzzy, and its header names its own language (the one
# Catalogue::language() reports).
#   cmake -DMSGFMT=... -DMSGCMP=... -DLANGUAGES=cs;de -DFOLDER=po -P po/Check.cmake
set(faults "")
foreach(language IN LISTS LANGUAGES)
  set(po ${FOLDER}/${language}.po)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}
                  RESULT_VARIABLE failed ERROR_VARIABLE statistics)
  if(failed OR statistics MATCHES "fuzzy|untranslated")
    string(APPEND faults "${language}.po: ${statistics}")
  endif()
  # Every text of the template, translated and not fuzzy.
  execute_process(COMMAND ${MSGCMP} ${po} ${FOLDER}/tavlo.pot RESULT_VARIABLE failed ERROR_VARIABLE missing)
  if(failed)
    string(APPEND faults "${language}.po lacks texts of tavlo.pot:\n${missing}")
  endif()
  file(READ ${po} text)
  if(NOT text MATCHES "\n\"Language: ${language}\\\\n\"\n")
    string(APPEND faults "${language}.po: its header does not say \"Language: ${language}\"\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
