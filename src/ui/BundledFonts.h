// SPDX-License-Identifier: MIT
// The faces built into the program, so that it draws the same on every machine.
#pragma once

namespace ui {

// The sans face compiled into the program (Liberation Sans, SIL Open Font License 1.1; see
// resources/fonts/LICENSE), of Arial's and Helvetica's widths: the clock's captions and the
// dialogs' text, where the design asks for MS Sans Serif and Tahoma.
inline constexpr char BundledSans[] = "Liberation Sans";

// The narrow cut of the same face for the clock's digits, drawn as Arial Narrow and Helvetica
// Narrow are: the regular outlines at 82 % of their width.
inline constexpr int NarrowStretch = 82;

// Registers the built-in faces with the application, before any widget takes its font. Needs the
// application object. Returns false when the toolkit refused one (the faces the system
// substitutes are drawn then).
bool AddBundledFonts();

}  // namespace ui
