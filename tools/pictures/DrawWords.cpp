// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// tavlo_draw_words CATALOGUE LANGUAGE ROOT: the build step that draws the pictures carrying words in
// one language of po/LINGUAS from its compiled catalogue, at 1x and 2x, stored as the window draws
// them: ROOT/1x/LANGUAGE/<name>.px and ROOT/2x/LANGUAGE/<name>.px. It fails, and so the build does,
// when a word does not fit its picture.
#include "DrawnWords.h"
#include "FontSet.h"
#include "MessageCatalogue.h"
#include "WordPictures.h"
#include "ui/pictures/RawPicture.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Drawing text needs a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3) {
        std::fputs("usage: tavlo_draw_words CATALOGUE LANGUAGE ROOT\n", stderr);
        return 2;
    }
    const QString& language = args[1];
    try {
        const FontSet fonts;
        const DrawnWords words = DrawnWords::translated(MessageCatalogue::read(args[0]));
        for (int scale : {1, 2}) {
            const QString folder = QStringLiteral("%1/%2x/%3").arg(args[2]).arg(scale).arg(language);
            QDir().mkpath(folder);
            for (const auto& [name, image] : WordPictures::draw(fonts, words, scale)) {
                const QByteArray stored = RawPicture::encode(image);
                QSaveFile file(folder + "/" + name + ".px");
                if (!file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size() || !file.commit())
                    throw std::runtime_error("cannot write " + file.fileName().toStdString() + ": " +
                                             file.errorString().toStdString());
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavlo_draw_words: %s: %s\n", qPrintable(language), e.what());
        return 1;
    }
    return 0;
}
