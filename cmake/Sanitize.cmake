# SPDX-FileCopyrightText: 2026 The Tavlo developers
# SPDX-License-Identifier: MIT
# The sanitizer build (-DTAVLO_SANITIZE=ON): AddressSanitizer and UndefinedBehaviorSanitizer for
# every target. A target whose property TAVLO_THREAD_SANITIZER is set gets ThreadSanitizer instead,
# since the two cannot share a program.
if(TAVLO_SANITIZE)
  set(tavlo_thread "$<BOOL:$<TARGET_PROPERTY:TAVLO_THREAD_SANITIZER>>")
  set(tavlo_sanitize_flags
    "$<IF:${tavlo_thread},-fsanitize=thread,-fsanitize=address$<COMMA>undefined>"
    "$<$<NOT:${tavlo_thread}>:-fno-sanitize-recover=undefined>"
    -fno-omit-frame-pointer)
  add_compile_options(${tavlo_sanitize_flags})
  add_link_options(${tavlo_sanitize_flags})

  # Every program made after this point finds the leak suppressions by itself, the game started
  # by the window tests included. The file is compiled without sanitizers so that programs under
  # either sanitizer can take it.
  add_library(tavlo_leak_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp)
  target_compile_definitions(tavlo_leak_suppressions PRIVATE
    TAVLO_LEAK_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/leak-suppressions.txt")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp PROPERTIES
    COMPILE_OPTIONS -fno-sanitize=all)
  set_target_properties(tavlo_leak_suppressions PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  link_libraries(tavlo_leak_suppressions)
endif()
