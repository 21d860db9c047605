// SPDX-License-Identifier: MIT
// Building blocks of the dialogs: fixed-size frames, centring, captions, buttons and links.
#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;

namespace ui {

// Fixed size, a caption bar with the close box only.
inline constexpr Qt::WindowFlags FixedDialogBorder = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint;

// A child control with its object name and place in its parent.
template <class Control>
Control* MakeControl(QWidget* Parent, const char* Name, const QRect& Geometry) {
  auto* control = new Control(Parent);
  control->setObjectName(QLatin1String(Name));
  control->setGeometry(Geometry);
  return control;
}

// A label (text or picture) that reports a left click released over it, as a link does.
// Assistive technologies see a picture with a press action that clicks it; it is named by its
// accessible name, or else by its text.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* Parent);
  std::function<void()> OnClick;

  // Runs OnClick, as a click does.
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  bool pressed_ = false;
};

// A link: a ClickLabel that Tab reaches (a click does not take the focus) and Enter or Space
// follow; it draws a focus frame while it has the focus. Assistive technologies see a link.
class LinkLabel : public ClickLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(QWidget* Parent);

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
};

// A framed column of exclusive choices with an item index; -1 while nothing is chosen. Item i is
// the radio button named Name + "Item" + i.
class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(QWidget* Parent, const QString& Name, const QString& Caption,
              const QStringList& Items);
  int ItemIndex() const;
  void SetItemIndex(int Index);
  QList<QAbstractButton*> Buttons() const;

 private:
  void KeepOneTabStop();

  QButtonGroup* group_;
};

// The dialogs' face font: Tahoma at 8 points (11 pixels at 96 dpi), or the nearest sans face.
QFont DialogFont();

// Blue, underlined, hand cursor.
void StyleAsLink(QLabel& Label);

// A caption set on a label that sizes itself to its text.
void SetAutoSizedCaption(QLabel& Label, const QString& Caption);

// Enlarges a control whose caption the designed size would cut short (a fallback face for Tahoma
// can be wider or taller, and an underline can fall below the designed height); never shrinks it.
void KeepCaptionWhole(QWidget& Control);

// The picture embedded in the program from the file Name; null when there is none.
QPixmap EmbeddedPicture(const QString& Name);

// A button glyph: NumGlyphs images side by side (normal, then greyed for the disabled state), the
// colour of the bottom-left pixel drawn transparent.
QIcon ButtonGlyph(const QString& Name, int NumGlyphs);

// Pre-selects Index in a pick-from-list box; an index outside its items leaves nothing chosen.
void SetItemIndex(QComboBox& Box, int Index);

// Makes a pick-from-list box drop its list down below itself (above when the screen ends first),
// at most its maxVisibleItems rows high, in whatever style the program runs with. Some styles,
// Qt's default among them, would pop the list up over the box instead, as tall as the screen.
void DropDownBelow(QComboBox& Box);

// The rectangle that spans all monitors.
QRect VirtualDesktop();

// Outer top-left corner that centres a window of WindowSize on Desktop: integer halves of the
// differences, never negative; the desktop's own offset is not added.
QPoint DesktopCentre(const QRect& Desktop, const QSize& WindowSize);

// Moves a top-level window that is being shown so that its frame's top-left corner is at
// DesktopCentre of the whole desktop, by its outer size as the window system knows it now (before
// the window manager has framed the window, its own size). Returns that corner.
QPoint PlaceAtDesktopCentre(QWidget& Window);

// Keeps a window at the desktop's centre each time it is shown. A window manager adds its frame
// only after the window is mapped, so the place is worked out again once the outer size is known
// (at the first activation); a window the user moved later stays where it was put.
class DesktopCentring : public QObject {
 public:
  explicit DesktopCentring(QWidget& Window);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SettleOnceFramed();

  QWidget& window_;
  QPoint placedAt_;
  bool settled_ = true;
};

}  // namespace ui
