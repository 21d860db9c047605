// SPDX-License-Identifier: MIT
// Widget test fixtures: a recording shell-open fake, a modal-dialog runner, layout checks and
// plain labels in place of fields.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ShellApi.h"

namespace test_support {

// Every ShellExecuteA call, with the texts copied (null stays distinguishable from empty).
class RecordingShellExecute : public platform::IShellExecute {
 public:
  struct Call {
    platform::HWND Wnd = 0;
    std::optional<std::string> Operation;
    std::optional<std::string> File;
    std::optional<std::string> Parameters;
    std::optional<std::string> Directory;
    int ShowCmd = -1;
  };

  std::intptr_t ShellExecuteA(platform::HWND Wnd, const char* Operation, const char* File,
                              const char* Parameters, const char* Directory, int ShowCmd) override {
    Calls.push_back({Wnd, Text(Operation), Text(File), Text(Parameters), Text(Directory), ShowCmd});
    return Answer;
  }

  std::vector<Call> Calls;
  std::intptr_t Answer = 42;  // the shell's "handed on"; 2 would be "file not found"

 private:
  static std::optional<std::string> Text(const char* Value) {
    return Value ? std::optional<std::string>(Value) : std::nullopt;
  }
};

inline platform::HWND HandleOf(QWidget& Window) {
  return static_cast<platform::HWND>(Window.winId());
}

// Runs Command, which shows a modal dialog, and hands the dialog to WhileOpen once it is up.
// WhileOpen usually ends the dialog; whatever is still open after a few seconds is closed and the
// test fails, so no test can hang in a modal loop. Returns whether a dialog was seen.
template <class Dialog>
bool RunModal(const std::function<void()>& Command, const std::function<void(Dialog&)>& WhileOpen,
              int GuardMs = 5000) {
  bool seen = false;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    probe.stop();
    seen = true;
    // Keyboard focus needs an active window, as it would be on a desktop.
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog, 2000)) ADD_FAILURE() << "the dialog never got active";
    WhileOpen(*dialog);
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the dialog was still open after " << GuardMs << " ms";
    while (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
      open->done(QDialog::Rejected);
  });
  probe.start();
  guard.start(GuardMs);
  Command();
  probe.stop();
  guard.stop();
  return seen;
}

// How a control's size relates to its designed one. A fallback for the designed face can be
// larger, and a caption must never be cut short.
enum class Width {
  Designed,         // exactly as designed
  AtLeastDesigned,  // as designed, or wider where the caption needs it
  OwnText,          // sizes itself to its caption
};

inline void ExpectGeometry(const QWidget& Control, const QRect& Designed, Width Rule) {
  if (Rule == Width::Designed) {
    EXPECT_EQ(Control.geometry(), Designed);
    return;
  }
  EXPECT_EQ(Control.pos(), Designed.topLeft());
  EXPECT_GE(Control.width(), Control.sizeHint().width()) << "the caption is cut short";
  EXPECT_GE(Control.height(), Control.sizeHint().height()) << "the caption is cut short";
  if (Rule == Width::AtLeastDesigned) {
    EXPECT_GE(Control.width(), Designed.width());
    EXPECT_GE(Control.height(), Designed.height());
  }
}

// A caption as it is read: without the "&" that marks its mnemonic ("&&" reads "&").
inline QString ShownCaption(const QString& Text) {
  QString shown;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    if (Text[i] == QLatin1Char('&') && i + 1 < Text.size()) ++i;
    shown.append(Text[i]);
  }
  return shown;
}

// What a control shows: a label's, button's or group's caption; empty for anything else.
inline QString CaptionOf(const QWidget* Control) {
  if (auto* label = qobject_cast<const QLabel*>(Control)) return ShownCaption(label->text());
  if (auto* button = qobject_cast<const QAbstractButton*>(Control)) {
    return ShownCaption(button->text());
  }
  if (auto* group = qobject_cast<const QGroupBox*>(Control)) return ShownCaption(group->title());
  return {};
}

// Whether a push button's caption, and its glyph if it shows one, fit inside its frame.
inline bool CaptionFitsButton(const QPushButton& Button) {
  QStyleOptionButton option;
  option.initFrom(&Button);
  const int room =
      Button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &Button).width();
  const int glyph = Button.icon().isNull() ? 0 : Button.iconSize().width() + 4;
  return Button.fontMetrics().horizontalAdvance(ShownCaption(Button.text())) + glyph <= room;
}

// One control of a designed layout: its object name, its parent's, where it sits and its caption.
struct LayoutRow {
  const char* Name;
  const char* Parent;
  QRect Geometry;
  Width Rule;
  const char* Caption;
  friend void PrintTo(const LayoutRow& Row, std::ostream* Out) { *Out << Row.Name; }
};

// Finds Row's control inside Window and checks it against the row.
inline void ExpectLayout(const QWidget& Window, const LayoutRow& Row) {
  const auto* control = Window.findChild<QWidget*>(QLatin1String(Row.Name));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(Row.Parent));
  ExpectGeometry(*control, Row.Geometry, Row.Rule);
  EXPECT_EQ(CaptionOf(control), QLatin1String(Row.Caption));
}

// The widget that has the keyboard focus inside Window.
inline QWidget* Focused(QWidget& Window) {
  QWidget* focus = QApplication::focusWidget();
  return focus && focus->window() == &Window ? focus : Window.focusWidget();
}

// While it lives, each of Fields is hidden and a plain QLabel with its text, place, font, palette
// and alignment stands in for it: the drawing a plain label would give, to compare with the
// field's own.
class PlainLabelsInstead {
 public:
  PlainLabelsInstead(QWidget& Window, const std::vector<QLabel*>& Fields) : fields_(Fields) {
    for (QLabel* field : fields_) {
      auto twin = std::make_unique<QLabel>(field->text(), &Window);
      twin->setGeometry(field->geometry());
      twin->setFont(field->font());
      twin->setPalette(field->palette());
      twin->setAlignment(field->alignment());
      twin->stackUnder(field);
      twin->show();
      field->hide();
      twins_.push_back(std::move(twin));
    }
  }
  ~PlainLabelsInstead() {
    for (QLabel* field : fields_) field->show();
  }

 private:
  std::vector<QLabel*> fields_;
  std::vector<std::unique_ptr<QLabel>> twins_;
};

}  // namespace test_support
