// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window's round shape, set from the stored region before the window is first shown. Qt takes
// a shape in the window's pixels and scales it to the screen's, so at 2x its edge would step in
// 2-pixel stairs: where the screen has exactly the 2x set's device pixels, the 2x region is set on
// the X window as it is. Outside the shape the window is see-through as well (a 32-bit visual on
// X), the 2x skin being so already: a Wayland compositor takes a shape for input only, and KWin
// draws an X window through XWayland whole.
#pragma once

class QWidget;
class SkinControl;

class WindowShape {
public:
    // `pictureScale` is the picture set's (PictureLoader::scaleFor). A damaged stored region fails
    // with std::runtime_error; a stored "no shape" leaves the window rectangular.
    static void apply(QWidget& window, SkinControl& skin, int pictureScale);
};
