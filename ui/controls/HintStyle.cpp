// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
#include "controls/HintStyle.h"

#include "Layout.h"

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // Only the tooltip's wake-up delay is replaced; every other hint comes from the style this one
    // wraps.
    if (hint == SH_ToolTip_WakeUpDelay)
        return Layout::HintWakeUpDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
