// SPDX-License-Identifier: MIT
// The window system's handle and message types and constants.
#pragma once

#include <cstdint>

namespace platform {

// Handles of the stand-in window system. 32 bits wide, as in the 32-bit notification record.
using HWND = std::uint32_t;
using HICON = std::uint32_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using SHORT = std::int16_t;

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// A message delivered to a window procedure; Result is written back to the sender.
struct TMessage {
  UINT Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

constexpr UINT WM_QUERYENDSESSION = 0x11;
constexpr UINT WM_ENDSESSION = 0x16;
constexpr UINT WM_USER = 0x400;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_RESTORE = 9;

constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;

}  // namespace platform
