// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Points LeakSanitizer, in every program of the sanitizer build, at the project's one list of leaks
// that are not ours (leak-suppressions.txt beside this file). What was suppressed is not printed:
// the window tests expect a program's error output to hold only its own messages.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" TAVLO_LEAK_SUPPRESSIONS ":print_suppressions=0";
}
