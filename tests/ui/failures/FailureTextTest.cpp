// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The texts of the failure box and the start-up box.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>

#include "LocaleEnvironment.h"
#include "failures/FailureText.h"
#include "VorbisLibrary.h"

namespace {

// One case for failureText(): the message as the game wrote it and the text the box should show
// for it.
struct StopCase {
    std::string message;
    std::string shown;
};

// '.' is 0x2E: the space, '!', ',' and ')' sort below or at it; digits, letters, '/' and bytes from
// 0x80 on (compared unsigned) sort above.
TEST(FailureText, AddsAStopOnlyAfterBytesAboveTheStop)
{
    // Traced by last byte: "a" ends in 0x61, above 0x2E, so gains a stop; ")" is 0x29 and "-" is
    // 0x2D, both below, so they stay as they are; "\x80" counts as 128, not as a negative char, so
    // it gains a stop; a trailing tab (0x09) gets none; the empty message stays empty.
    const StopCase cases[] = {StopCase{"", ""},
                              StopCase{".", "."},
                              StopCase{" ", " "},
                              StopCase{"!", "!"},
                              StopCase{",", ","},
                              StopCase{"-", "-"},
                              StopCase{")", ")"},
                              StopCase{"a", "a."},
                              StopCase{"List index out of bounds (0)", "List index out of bounds (0)"},
                              StopCase{"Cannot open file data/data.iso", "Cannot open file data/data.iso."},
                              StopCase{"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
                              StopCase{"Stream write error", "Stream write error."},
                              StopCase{"7", "7."},
                              StopCase{"/", "/."},
                              StopCase{"Z", "Z."},
                              StopCase{"ends in \xC3\xA1", "ends in \xC3\xA1."},
                              StopCase{"\x80", "\x80."},
                              StopCase{"\xFF", "\xFF."},
                              StopCase{"tab\t", "tab\t"}};
    // The message streamed after the check names the failing case, since the cases share one test.
    for (const StopCase& c : cases)
        EXPECT_EQ(failureText(c.message), c.shown) << c.message;
}

// The box shows the game's own messages in the player's language, what they quote as it is (a
// single-byte path read as such) and the stop as failureText() adds it; anything else as it came.
TEST(FailureText, TheGamesOwnMessagesAreShownInThePlayersLanguage)
{
    // Each case sets its own locale; shown is the expected UTF-8 text, so single bytes in the
    // message must come out converted.
    const struct {
        const char* lang;
        std::string message;
        std::string shown;  // UTF-8
    } cases[] = {
        {"C", "Cannot open file data/data.iso", "Cannot open file data/data.iso."},
        {"C", "Cannot open file caf\xE9", "Cannot open file caf\xC3\xA9."},
        {"cs_CZ.UTF-8", "Cannot open file data/data.iso", "Nelze otevřít soubor data/data.iso."},
        {"cs_CZ.UTF-8", "Cannot open file caf\xE9", "Nelze otevřít soubor caf\xC3\xA9."},
        {"cs_CZ.UTF-8", "'abc' is not a valid integer value", "'abc' není platné celé číslo."},
        {"cs_CZ.UTF-8", "Something else", "Something else."},
        {"de_DE.UTF-8", "Cannot create file /x/data.iso", "Die Datei /x/data.iso kann nicht angelegt werden."},
        {"de_DE.UTF-8", "Stream write error", "Fehler beim Schreiben der Datei."},
        {"de_DE.UTF-8", "libpulse.so.0 is not loaded", "libpulse.so.0 ist nicht geladen."},
    };
    // Each pass builds its own LocaleEnvironment, which lives only until the end of that pass, so
    // no case sees the previous case's language.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + ": " + c.message);
        const LocaleEnvironment locale(c.lang);
        // "caf\xE9" shows how a quoted single-byte path is read as Latin-1: 0xE9 becomes the UTF-8
        // pair C3 A9. A message the game does not know, such as "Something else", keeps its words
        // and only gains the stop.
        EXPECT_EQ(shownFailureText(c.message), c.shown);
    }
    // Set after the loop, so this German locale is the only one in force for the start-up text
    // below.
    const LocaleEnvironment locale("de_DE.UTF-8");
    // The address 0x1A2B comes out as eight upper-case hex digits, 00001A2B. The translated
    // message already ends in '.', so the expected text has no second stop.
    EXPECT_EQ(startupFailureText("VorbisLibraryError", "tavlo", 0x1A2Bu, "ogg.dll library could not be loaded."),
              "Ausnahme VorbisLibraryError im Modul tavlo bei 00001A2B.\n"
              "Die Bibliothek ogg.dll konnte nicht geladen werden.");
}

// One start-up case: the exception's class, the module, the address and the message, and the whole
// text expected from them.
struct StartupCase {
    std::string className;
    std::string module;
    std::uint32_t address;
    std::string message;
    std::string shown;
};

// The start-up box adds its stop unless the message already ends in one, whatever the last byte.
TEST(StartupFailureText, FillsTheFormat)
{
    // 0xDEADBEEF and 0xFFFFFFFF check the full eight-digit width. An empty message leaves nothing
    // after the newline. "done!" becomes "done!." because this box adds a stop after anything but
    // '.', unlike failureText(), which would keep "!" as it is.
    const StartupCase cases[] = {
        StartupCase{"VorbisLibraryError", "tavlo", 0x1A2Bu, "ogg.dll library could not be loaded.",
                    "Exception VorbisLibraryError in module tavlo at 00001A2B.\n"
                    "ogg.dll library could not be loaded."},
        StartupCase{"runtime_error", "tavlo", 0xDEADBEEFu, "Primary Buffer cannot be made",
                    "Exception runtime_error in module tavlo at DEADBEEF.\nPrimary Buffer cannot be made."},
        StartupCase{"E", "m", 0u, "", "Exception E in module m at 00000000.\n"},
        StartupCase{"E", "m", 0xFFFFFFFFu, "done!", "Exception E in module m at FFFFFFFF.\ndone!."}};
    for (const StartupCase& c : cases)
        EXPECT_EQ(startupFailureText(c.className, c.module, c.address, c.message), c.shown);
}

namespace deep::inner {
struct Oops : std::runtime_error {
    Oops() : std::runtime_error("oops") {}
};
template <class T> struct Wrapped : std::logic_error {
    Wrapped() : std::logic_error("w") {}
};
}  // namespace deep::inner

TEST(ExceptionClassName, IsTheDynamicClassWithoutNamespaces)
{
    EXPECT_EQ(exceptionClassName(VorbisLibraryError("x")), "VorbisLibraryError");
    EXPECT_EQ(exceptionClassName(std::runtime_error("x")), "runtime_error");
    // Bound as a std::exception reference, so the name must come from the dynamic type, Oops, and
    // not from the static one.
    const std::exception& base = deep::inner::Oops();
    EXPECT_EQ(exceptionClassName(base), "Oops");
    // The outer namespaces go, but the template argument keeps its std:: prefix and the "> >"
    // spacing of the expected string.
    EXPECT_EQ(exceptionClassName(deep::inner::Wrapped<std::pair<int, int>>()), "Wrapped<std::pair<int, int> >");
}

}  // namespace
