// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Loads Liberation Sans (regular and bold) from the Debian package's files.
#include "FontSet.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace {

QString loadFamily(const QString& path)
{
    // addApplicationFont returns a negative id on failure, and a file can load yet yield no
    // families; both end in the same error.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error("cannot load font " + path.toStdString());
    return families.front();
}

}  // namespace

// Both files load when a FontSet is built, so a missing font stops the tool before anything is
// drawn.
FontSet::FontSet()
    : regularFamily_(loadFamily("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")),
      boldFamily_(loadFamily("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"))
{
}

QFont FontSet::sans(int pixelSize, bool bold) const
{
    // Bold is asked for on the bold file's own family as well, so the regular face is not
    // synthesised bolder.
    QFont font(bold ? boldFamily_ : regularFamily_);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return font;
}
