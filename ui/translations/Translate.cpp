// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's texts in the player's language.
#include "translations/Translate.h"

#include <libintl.h>

#include "translations/Catalogue.h"

std::string translate(const char* english)
{
    // gettext answers "" with the catalogue's header.
    if (*english == '\0')
        return {};
    return dgettext(Catalogue::Domain, english);
}

std::string translate(const char* one, const char* many, unsigned long n)
{
    return dngettext(Catalogue::Domain, one, many, n);
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t index = i + 1 < pattern.size() ? std::size_t(pattern[i + 1]) - '1' : values.size();
        if (pattern[i] == '%' && index < values.size()) {
            text += values.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
