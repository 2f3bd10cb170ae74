// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The score file: a text file of lines whose first line is the best score. Every failure of the
// file is a std::runtime_error carrying the exact message, with the path as the caller named it.
//
// Copies of the game may share the file. Every read holds a shared lock, and every save an
// exclusive one, from before it reads until it has written: on the file itself, which every copy
// that may save can open whatever its folder allows, and on the folder while there is no file. A
// symbolic link is followed: the file it names is read and replaced, and the link stays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ScoreStorage.h"

class ScoreFile : public ScoreStorage {
public:
    // Far above any real score file: a larger file is not read at all.
    static constexpr std::size_t SizeLimit = 1 << 20;
    // Longer first lines are quoted shortened in the not-an-integer message.
    static constexpr std::size_t QuotedLineLimit = 300;

    explicit ScoreFile(std::string path);

    // The file's lines, and whether they are all of them: a file beyond SizeLimit gives the
    // lines within the limit's first bytes that end there. "Cannot open file %s" when the file is
    // missing, a folder, or unreadable.
    Contents read() const override;

    // A new best score: `lines` with line 1 the new best (no line at all is the caller's fault,
    // std::out_of_range). Saves only when the file's valid line 1 of this moment is a worse score,
    // then with the file's own later lines; saves `lines` as they are when the file is missing,
    // empty, beyond the limit or has no valid line 1; and leaves the file untouched when it holds
    // an equal or better score.
    // A save replaces the whole file, each line followed by CR LF. The text goes to a temporary
    // file beside it, which is renamed over the file only once it is complete and on disk, so a
    // save that fails keeps the former content as it was; where the folder takes no new file but the
    // file itself is writable, the file is rewritten in place, in an order that leaves it holding
    // the former text or the new one whenever a kill comes. "Cannot create file %s" when the
    // folder is missing or the file cannot be written; "Stream write error" when the text cannot
    // be written whole.
    Saved saveBest(const std::vector<std::string>& lines) const override;

    // Splits bytes into lines: a line ends at CR, LF or CR LF (LF CR is two breaks), a NUL ends
    // the text, and a break at the very end adds no empty line.
    static std::vector<std::string> splitLines(std::string_view bytes);

    // Each line followed by CR LF.
    static std::string joinLines(const std::vector<std::string>& lines);

    // Leading spaces, then decimal with an optional sign in the 32-bit range, or hexadecimal after
    // "$", "x", "X", "0x" or "0X" up to FFFFFFFF (the upper half being the negative numbers),
    // with nothing after the digits. Otherwise "'%s' is not a valid integer value", the line
    // quoted whole up to QuotedLineLimit characters, shortened with "..." beyond.
    static std::int32_t toInteger(const std::string& line);

private:
    Contents readUnlocked(const std::string& file) const;
    void writeUnlocked(const std::string& file, const std::vector<std::string>& lines) const;
    void rewriteInPlace(const std::string& file, std::string text) const;

    std::string path_;
};
