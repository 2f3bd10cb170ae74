// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The failure boxes on screen.
#include "failures/FailureBox.h"

#include <QMessageBox>

QString singleByteText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

QString breakableText(const QString& text)
{
    QString breakable;
    breakable.reserve(text.size());
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            wordStart = i + 1;
        else if (i - wordStart >= LongestUnbrokenWord)
            breakable += ZeroWidthSpace;
        breakable += text[i];
    }
    return breakable;
}

void showFailureBox(const QString& caption, const QString& message)
{
    // A quoted line of the score file can be one word of hundreds of characters, which would make
    // the box wider than the screen and cut its end off: such a word may break anywhere.
    QMessageBox box(QMessageBox::Critical, caption, breakableText(message), QMessageBox::Ok);
    // A message may quote a file's bytes: "<img src=...>" is shown, not loaded.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
