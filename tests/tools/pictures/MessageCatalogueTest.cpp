// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The catalogues' reader against msgfmt's own files, in both byte orders, and damaged copies of them.
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

#include "MessageCatalogue.h"

namespace {

QByteArray sample(const char* order)
{
    QFile file(QStringLiteral(TAVLO_SAMPLE_CATALOGUES "/sample-%1.mo").arg(QLatin1String(order)));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    return file.readAll();
}

// What gettext would give: translated texts, and nothing for what is fuzzy, untranslated, only in
// a context or a plural.
TEST(MessageCatalogue, FindsWhatGettextWouldTranslateInEitherByteOrder)
{
    for (const char* order : {"little", "big"}) {
        SCOPED_TRACE(order);
        const MessageCatalogue catalogue = MessageCatalogue::parse(sample(order));
        EXPECT_EQ(catalogue.find("NEW GAME"), QStringLiteral("NOVÁ HRA"));
        EXPECT_EQ(catalogue.find("HOW TO PLAY"), QStringLiteral("JAK HRÁT"));
        for (const char* missing : {"HELP", "EXIT", "BEST", "%1 move", "", "ANYTHING"})
            EXPECT_FALSE(catalogue.find(missing).has_value()) << missing;
    }
    EXPECT_FALSE(MessageCatalogue().find("NEW GAME").has_value());
}

void putWord(QByteArray& data, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char(value >> (8 * i) & 0xFF);
}

// A cut or altered catalogue stops the build with a message, never a wrong word.
TEST(MessageCatalogue, RefusesDamagedCatalogues)
{
    const QByteArray good = sample("little");
    ASSERT_NO_THROW(MessageCatalogue::parse(good));
    std::vector<QByteArray> damaged = {QByteArray(), good.left(3), good.left(19), good.left(good.size() - 1),
                                       QByteArray(good).replace(0, 4, "TPX1")};
    QByteArray revision = good;
    putWord(revision, 4, 0x00020000);
    damaged.push_back(revision);
    QByteArray tooMany = good;
    putWord(tooMany, 8, 1000);
    damaged.push_back(tooMany);
    QByteArray farOffset = good;
    putWord(farOffset, 12, quint32(good.size()));
    damaged.push_back(farOffset);
    QByteArray noEnd = good;
    noEnd[noEnd.size() - 1] = 'x';  // the last text's closing NUL
    damaged.push_back(noEnd);
    for (const QByteArray& data : damaged)
        EXPECT_THROW(MessageCatalogue::parse(data), std::runtime_error) << data.size();
    EXPECT_THROW(MessageCatalogue::read(QStringLiteral("/nonexistent/cs.mo")), std::runtime_error);
}

}  // namespace
