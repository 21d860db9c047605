// SPDX-License-Identifier: MIT
// What the clock's time fields were last given, so that rewriting the same number costs nothing.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "app/ClockFace.h"

namespace ui {

// Per field, the text the engine last wrote and its caption, so that the engine reads and
// rewrites the fields' numbers a hundred times a second without converting them each time.
class FieldTexts {
 public:
  // The caption the field is to show for Text, given the caption Shown now; none when the field
  // shows it already. Remembers Text and its caption.
  std::optional<QString> CaptionFor(app::TimeField Field, const std::string& Text,
                                    const QString& Shown);
  // The text of the field that shows Shown: the one last written when it still shows it.
  std::string TextOf(app::TimeField Field, const QString& Shown) const;

 private:
  struct ShownText {
    std::string Text;
    QString Caption;
  };
  std::array<ShownText, 4> texts_;
};

}  // namespace ui
