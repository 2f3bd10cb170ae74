// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The file, as GNU gettext writes it: a magic number that also tells the byte order, a revision,
// the number of texts N, and the offsets of two tables of N (length, offset) pairs, one for the
// originals and one for the translations; every text is followed by a NUL. Texts are in the
// catalogue's character set, UTF-8 in ours. A text with a context holds it before an EOT and a
// plural's original holds both forms: neither is one of the generator's words, and neither is found
// by its bare English.
#include "MessageCatalogue.h"

#include <QFile>
#include <stdexcept>

namespace {

constexpr quint32 Magic = 0x950412de;
constexpr quint32 SwappedMagic = 0xde120495;

class Reader {
public:
    explicit Reader(const QByteArray& data) : data_(data)
    {
        const quint32 magic = word(0, false);
        if (magic != Magic && magic != SwappedMagic)
            throw std::runtime_error("not a message catalogue");
        swapped_ = magic == SwappedMagic;
        // Revisions 0 and 1 differ only in tables the generator does not read.
        if (word(4) >> 16 != 0)
            throw std::runtime_error("a message catalogue of an unknown revision");
    }

    quint32 word(qsizetype at) const { return word(at, swapped_); }

    // The text whose (length, offset) pair lies at `entry`, without its closing NUL.
    QByteArray text(qsizetype entry) const
    {
        const quint32 length = word(entry);
        const quint32 offset = word(entry + 4);
        if (quint64(offset) + length + 1 > quint64(data_.size()) || data_[qsizetype(offset) + length] != '\0')
            throw std::runtime_error("a message catalogue cut short");
        return data_.mid(offset, length);
    }

private:
    quint32 word(qsizetype at, bool swapped) const
    {
        if (at < 0 || at + 4 > data_.size())
            throw std::runtime_error("a message catalogue cut short");
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = swapped ? i : 3 - i;
            value = value << 8 | quint8(data_[at + byte]);
        }
        return value;
    }

    const QByteArray& data_;
    bool swapped_ = false;
};

}  // namespace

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
    const Reader reader(data);
    const quint32 count = reader.word(8);
    const quint32 originals = reader.word(12);
    const quint32 translations = reader.word(16);
    MessageCatalogue catalogue;
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray original = reader.text(qsizetype(originals) + 8 * qsizetype(i));
        const QByteArray translation = reader.text(qsizetype(translations) + 8 * qsizetype(i));
        // The empty original carries the catalogue's header, no translation.
        if (!original.isEmpty())
            catalogue.translations_[original] = QString::fromUtf8(translation);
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
