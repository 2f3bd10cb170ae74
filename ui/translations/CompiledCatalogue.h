// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A compiled message catalogue (msgfmt's .mo file), read and checked whole. The game checks the
// file gettext is about to read, since the C library trusts its tables; the picture generator reads
// the words it draws from it at build time, where the language's locale may not be generated.
#pragma once
#include <map>
#include <string>
#include <string_view>

class CompiledCatalogue {
public:
    // The texts in `data`. Throws std::runtime_error when they are not a whole catalogue: a wrong
    // magic number or revision, a table or text outside the data, a text without its closing NUL,
    // a hash entry naming no text.
    static CompiledCatalogue parse(std::string_view data);

    // Each original with its translation, the header's empty original included. A text with a
    // context holds it before an EOT, and a plural's original holds both forms.
    const std::map<std::string, std::string>& texts() const { return texts_; }

private:
    std::map<std::string, std::string> texts_;
};
