// SPDX-License-Identifier: MIT
// The icon object: a picture handle shared by copies.
#pragma once

#include "platform/Object.h"
#include "platform/WinTypes.h"

namespace platform {

// A picture known to the shell by its handle. Copying a picture shares it: both icon objects then
// give the same handle. The handle's owner is whoever registered it with the shell; an icon object
// only refers to it.
class TIcon : public TObject {
 public:
  TIcon() = default;

  // Copies the picture of Source.
  void Assign(const TIcon& Source) { handle_ = Source.handle_; }

  HICON Handle() const { return handle_; }
  // Takes the picture behind an existing handle, e.g. the application's icon.
  void SetHandle(HICON PictureHandle) { handle_ = PictureHandle; }

 private:
  HICON handle_ = 0;
};

}  // namespace platform
