// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The system's Liberation Sans, with the desktop's own rendering settings.
#include "controls/LabelFont.h"

QFont LabelFont::face(int pixelSize)
{
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(pixelSize);
    face.setBold(true);
    return face;
}
