// SPDX-License-Identifier: MIT
// Mouse buttons, shift states and the mouse messages of the window system.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/Object.h"
#include "platform/WinTypes.h"

namespace platform {

// Mouse messages, also the notifications the shell reports for a notification-area icon.
constexpr UINT WM_MOUSEMOVE = 0x200;
constexpr UINT WM_LBUTTONDOWN = 0x201;
constexpr UINT WM_LBUTTONUP = 0x202;
constexpr UINT WM_LBUTTONDBLCLK = 0x203;
constexpr UINT WM_RBUTTONDOWN = 0x204;
constexpr UINT WM_RBUTTONUP = 0x205;
constexpr UINT WM_RBUTTONDBLCLK = 0x206;
constexpr UINT WM_MBUTTONDOWN = 0x207;
constexpr UINT WM_MBUTTONUP = 0x208;
constexpr UINT WM_MBUTTONDBLCLK = 0x209;

// Members of TShiftState; the value is the member's bit number.
enum TShiftStateMember : std::uint8_t {
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble
};

// The keys and mouse buttons held during a mouse event, as a bit set.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateMember> Members) {
    for (const TShiftStateMember member : Members) bits_ |= Bit(member);
  }

  constexpr TShiftState operator+(TShiftStateMember Member) const {
    TShiftState result = *this;
    result.bits_ |= Bit(Member);
    return result;
  }
  constexpr bool operator==(const TShiftState&) const = default;

 private:
  static constexpr std::uint8_t Bit(TShiftStateMember Member) {
    return static_cast<std::uint8_t>(1U << Member);
  }
  std::uint8_t bits_ = 0;
};

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

}  // namespace platform
