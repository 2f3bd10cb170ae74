// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Qt's own texts (a box's OK button, a text field's menu) in the language of the game's catalogue,
// from the catalogues Qt ships for it (Debian's qt6-translations-l10n) where the system has them.
#pragma once

class QCoreApplication;
class QTranslator;

class QtTranslations {
public:
    // After Catalogue::open; English Qt where the game speaks English or Qt has no catalogue.
    // Returns the translator installed, owned by `app` (deleting it takes it out), or nullptr.
    static QTranslator* install(QCoreApplication& app);
};
