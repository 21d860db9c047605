// SPDX-License-Identifier: MIT
#include "ui/ReadOnlyText.h"

namespace ui {

// An end of -1 (or past the text) reads to the end, as the interface allows.
QString ReadOnlyText::text(int StartOffset, int EndOffset) const {
  const QString all = ShownText();
  if (EndOffset < 0 || EndOffset > all.size()) EndOffset = static_cast<int>(all.size());
  if (StartOffset < 0 || StartOffset >= EndOffset) return {};
  return all.mid(StartOffset, EndOffset - StartOffset);
}

int ReadOnlyText::characterCount() const {
  return static_cast<int>(ShownText().size());
}

void ReadOnlyText::selection(int, int* StartOffset, int* EndOffset) const {
  *StartOffset = 0;
  *EndOffset = selectionCount() > 0 ? characterCount() : 0;
}

int ReadOnlyText::selectionCount() const {
  return selected_ && characterCount() > 0 ? 1 : 0;
}

int ReadOnlyText::cursorPosition() const {
  return selected_ ? characterCount() : 0;
}

QString ReadOnlyText::attributes(int Offset, int* StartOffset, int* EndOffset) const {
  *StartOffset = Offset;
  *EndOffset = Offset;
  return {};
}

}  // namespace ui
