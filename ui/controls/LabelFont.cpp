// The system's Liberation Sans, with the desktop's own rendering settings.
#include "controls/LabelFont.h"

QFont LabelFont::face(int pixelSize)
{
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(pixelSize);
    face.setBold(true);
    return face;
}
