// SPDX-License-Identifier: MIT
// What assistive technologies are shown of click labels and links.
#pragma once

namespace ui {

// Makes assistive technologies see a ClickLabel as a picture and a LinkLabel as a link, each with
// a press action that clicks it and named by its accessible name, or else by its text. Installs
// once however often it is called.
void InstallClickLabelAccessibility();

}  // namespace ui
