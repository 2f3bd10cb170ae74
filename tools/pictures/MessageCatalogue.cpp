// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The checks and the reading are the game's own (CompiledCatalogue). A text with a context or a
// plural's original is none of the generator's words, and is not found by its bare English.
#include "MessageCatalogue.h"

#include <QFile>
#include <stdexcept>

#include "translations/CompiledCatalogue.h"

MessageCatalogue MessageCatalogue::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    try {
        return parse(file.readAll());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.toStdString() + ": " + e.what());
    }
}

MessageCatalogue MessageCatalogue::parse(const QByteArray& data)
{
    const CompiledCatalogue compiled =
        CompiledCatalogue::parse(std::string_view(data.constData(), std::size_t(data.size())));
    MessageCatalogue catalogue;
    for (const auto& [original, translation] : compiled.texts()) {
        // The empty original carries the catalogue's header, no translation.
        if (!original.empty())
            catalogue.translations_[QByteArray::fromStdString(original)] = QString::fromStdString(translation);
    }
    return catalogue;
}

std::optional<QString> MessageCatalogue::find(const char* english) const
{
    const auto found = translations_.find(QByteArray(english));
    if (found == translations_.end())
        return std::nullopt;
    return found->second;
}
