// SPDX-License-Identifier: MIT
#include "ui/FieldTexts.h"

#include <cstddef>

namespace ui {

std::optional<QString> FieldTexts::CaptionFor(app::TimeField Field, const std::string& Text,
                                              const QString& Shown) {
  ShownText& last = texts_[static_cast<std::size_t>(Field)];
  // Most ticks write the number a field already shows: no conversion then.
  if (Text == last.Text && Shown == last.Caption) return std::nullopt;
  const QString caption = QString::fromLocal8Bit(Text);
  last = {Text, caption};
  if (Shown == caption) return std::nullopt;
  return caption;
}

std::string FieldTexts::TextOf(app::TimeField Field, const QString& Shown) const {
  const ShownText& last = texts_[static_cast<std::size_t>(Field)];
  if (Shown == last.Caption) return last.Text;
  return Shown.toLocal8Bit().toStdString();
}

}  // namespace ui
