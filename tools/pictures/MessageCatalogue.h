// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// A compiled message catalogue (msgfmt's .mo file), read by the picture generator for the words it
// draws. The generator runs at build time, where the language's locale may not be generated, so it
// reads the file itself instead of asking the C library's gettext.
#pragma once
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>

class MessageCatalogue {
public:
    // No translations: every text stays English.
    MessageCatalogue() = default;

    // The catalogue in a file. Throws std::runtime_error when the file cannot be read or is not a
    // catalogue.
    static MessageCatalogue read(const QString& path);
    // The catalogue in these bytes; throws std::runtime_error when they are not one, or are cut short.
    static MessageCatalogue parse(const QByteArray& data);

    // The translation of `english`, or nothing when the catalogue has none (msgfmt leaves out what
    // is untranslated or fuzzy).
    std::optional<QString> find(const char* english) const;

private:
    std::map<QByteArray, QString> translations_;
};
