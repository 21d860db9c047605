// SPDX-License-Identifier: MIT
// The popup-menu seam.
#pragma once

#include <memory>

#include "platform/Object.h"

namespace platform {

// A menu that can be shown at a point of the screen.
class TPopupMenu : public TObject {
 public:
  TPopupMenu() : lifetime_(std::make_shared<int>(0)) {}

  // Shows the menu at the screen point (X, Y); returns when the menu has closed.
  virtual void Popup(int X, int Y) = 0;

  // Expires when the menu is destroyed, so that a holder of a plain reference, which is not told
  // about the destruction, can still tell that the menu is gone.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<const int> lifetime_;
};

}  // namespace platform
