// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Qt's own texts in the game's language.
#include "translations/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "translations/Catalogue.h"

QTranslator* QtTranslations::install(QCoreApplication& app)
{
    const std::string language = Catalogue::language();
    if (language.empty())
        return nullptr;
    // Owned by the application, which keeps it as long as it lives.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}
