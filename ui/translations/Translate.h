// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The game's texts in the player's language. Each English text is the key to its translation in the
// catalogue of the language gettext chose (see Catalogue); where there is none, the English comes
// back unchanged, byte for byte. po/tavlo.pot is made from the calls below and the marks N_.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalogue where it is written down (in a table); it is translated where it
// is used, with translate().
#define N_(english) english

// The translation of `english`, in UTF-8; an empty text stays empty.
std::string translate(const char* english);
// The form for the number `n`: `one` and `many` are the English singular and plural, and the
// catalogue holds as many forms as the language has (Czech three).
std::string translate(const char* one, const char* many, unsigned long n);

// `pattern` with "%1" to "%9" replaced by the values in order: a translation may put them in
// another order than the English.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);
