// SPDX-License-Identifier: MIT
// Mnemonics underlined only while Alt is held.
#pragma once

#include <QProxyStyle>

namespace ui {

// The application's style with one difference: the underlines of mnemonics ("&Cancel") show only
// while Alt is held, as on the desktops that hide them, so captions look as they always did and a
// keyboard user sees the letters when reaching for them. It follows the Alt key through an event
// filter on the application and repaints the active window when the key goes down or up.
class MnemonicStyle : public QProxyStyle {
 public:
  MnemonicStyle();

  int styleHint(StyleHint Hint, const QStyleOption* Option = nullptr,
                const QWidget* Widget = nullptr,
                QStyleHintReturn* ReturnData = nullptr) const override;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SetAltHeld(bool Held);

  bool altHeld_ = false;
};

}  // namespace ui
