// SPDX-License-Identifier: MIT
#include "ui/DialogControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWindow>
#include <algorithm>

#include "ui/EmbeddedImage.h"

namespace ui {

namespace {

class ClickLabelAccessible : public QAccessibleWidget {
 public:
  ClickLabelAccessible(ClickLabel* Label, QAccessible::Role Role)
      : QAccessibleWidget(Label, Role) {}

  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(Kind);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& Action) override {
    if (Action == pressAction()) Label()->Click();
  }

 private:
  ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

// Asked with the most derived class name first, for every object; only ours are answered.
QAccessibleInterface* ClickLabelFactory(const QString& ClassName, QObject* Object) {
  auto* label = qobject_cast<ClickLabel*>(Object);
  if (label == nullptr) return nullptr;
  if (ClassName == QLatin1String("ui::LinkLabel")) {
    return new ClickLabelAccessible(label, QAccessible::Link);
  }
  if (ClassName == QLatin1String("ui::ClickLabel")) {
    return new ClickLabelAccessible(label, QAccessible::Graphic);
  }
  return nullptr;
}

void InstallClickLabelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ClickLabelFactory);
    return true;
  }();
  (void)installed;
}

bool FollowsLink(const QKeyEvent& Event) {
  if (Event.isAutoRepeat()) return false;
  const int key = Event.key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* Parent) : QLabel(Parent) {
  InstallClickLabelAccessibility();
}

void ClickLabel::Click() {
  if (OnClick) OnClick();
}

void ClickLabel::mousePressEvent(QMouseEvent* Event) {
  pressed_ = Event->button() == Qt::LeftButton;
  Event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* Event) {
  const bool click =
      pressed_ && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
  pressed_ = false;
  Event->accept();
  if (click) Click();
}

LinkLabel::LinkLabel(QWidget* Parent) : ClickLabel(Parent) {
  setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* Event) {
  if (!FollowsLink(*Event)) {
    ClickLabel::keyPressEvent(Event);
    return;
  }
  Event->accept();
  Click();
}

void LinkLabel::paintEvent(QPaintEvent* Event) {
  ClickLabel::paintEvent(Event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

TRadioGroup::TRadioGroup(QWidget* Parent, const QString& Name, const QString& Caption,
                         const QStringList& Items)
    : QGroupBox(Caption, Parent), group_(new QButtonGroup(this)) {
  setObjectName(Name);
  constexpr int Top = 20;
  constexpr int Pitch = 22;
  for (int i = 0; i < Items.size(); ++i) {
    auto* button = new QRadioButton(Items[i], this);
    button->setObjectName(Name + QStringLiteral("Item") + QString::number(i));
    button->setGeometry(8, Top + i * Pitch, 154, 17);
    group_->addButton(button, i);
  }
  connect(group_, &QButtonGroup::idToggled, this, [this] { KeepOneTabStop(); });
  KeepOneTabStop();
}

// Tab enters the group once, at the chosen item (the first while none is chosen); the arrow keys
// move between items.
void TRadioGroup::KeepOneTabStop() {
  QAbstractButton* stop = group_->checkedButton();
  if (!stop && !group_->buttons().isEmpty()) stop = group_->buttons().first();
  for (QAbstractButton* button : group_->buttons())
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int Index) {
  if (QAbstractButton* button = group_->button(Index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its last choice.
  group_->setExclusive(false);
  for (QAbstractButton* button : group_->buttons()) button->setChecked(false);
  group_->setExclusive(true);
}

QList<QAbstractButton*> TRadioGroup::Buttons() const {
  return group_->buttons();
}

QFont DialogFont() {
  QFont font;
  // Faces of about Tahoma's width first, so that the designed sizes hold the captions.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

void StyleAsLink(QLabel& Label) {
  QFont font = DialogFont();
  font.setUnderline(true);
  Label.setFont(font);
  QPalette palette = Label.palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Label.setPalette(palette);
  Label.setCursor(Qt::PointingHandCursor);
}

void SetAutoSizedCaption(QLabel& Label, const QString& Caption) {
  Label.setText(Caption);
  Label.adjustSize();
}

void KeepCaptionWhole(QWidget& Control) {
  Control.resize(Control.size().expandedTo(Control.sizeHint()));
}

QPixmap EmbeddedPicture(const QString& Name) {
  return QPixmap::fromImage(EmbeddedImage(Name));
}

QIcon ButtonGlyph(const QString& Name, int NumGlyphs) {
  const QImage strip = EmbeddedImage(Name).convertToFormat(QImage::Format_ARGB32);
  if (strip.isNull() || NumGlyphs < 1) return {};
  const QRgb transparent = strip.pixel(0, strip.height() - 1);
  const int width = strip.width() / NumGlyphs;
  QIcon icon;
  for (int i = 0; i < std::min(NumGlyphs, 2); ++i) {
    QImage glyph = strip.copy(i * width, 0, width, strip.height());
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x)
        if (glyph.pixel(x, y) == transparent) glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
    icon.addPixmap(QPixmap::fromImage(glyph), i == 0 ? QIcon::Normal : QIcon::Disabled);
  }
  return icon;
}

void SetItemIndex(QComboBox& Box, int Index) {
  Box.setCurrentIndex(Index >= 0 && Index < Box.count() ? Index : -1);
}

namespace {

// The application's style in every respect but one: lists drop down instead of popping up.
class DropDownListStyle : public QProxyStyle {
 public:
  DropDownListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                QStyleHintReturn* ReturnData) const override {
    if (Hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(Hint, Option, Widget, ReturnData);
  }
};

}  // namespace

void DropDownBelow(QComboBox& Box) {
  auto* style = new DropDownListStyle;
  style->setParent(&Box);
  Box.setStyle(style);
}

QRect VirtualDesktop() {
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop |= screen->geometry();
  return desktop;
}

QPoint DesktopCentre(const QRect& Desktop, const QSize& WindowSize) {
  return {std::max(0, (Desktop.width() - WindowSize.width()) / 2),
          std::max(0, (Desktop.height() - WindowSize.height()) / 2)};
}

namespace {

// The outer size as the window system knows it now; the widget's own idea of its frame can lag.
QSize OuterSize(const QWidget& Window) {
  const QWindow* handle = Window.windowHandle();
  return handle ? handle->frameGeometry().size() : Window.frameGeometry().size();
}

QPoint CentredFramePosition(const QWidget& Window) {
  return DesktopCentre(VirtualDesktop(), OuterSize(Window));
}

// Asks the window manager to put the frame's corner at FramePosition itself (north-west gravity).
// QWidget::move() would send the client's corner instead, worked out from the widget's record of
// its frame margins; that record can still say "no frame" after the frame is drawn, and the window
// then lands a frame's thickness too high and too far left.
void MoveFrameTo(QWidget& Window, const QPoint& FramePosition) {
  if (QWindow* handle = Window.windowHandle()) handle->setFramePosition(FramePosition);
}

}  // namespace

QPoint PlaceAtDesktopCentre(QWidget& Window) {
  const QPoint centred = CentredFramePosition(Window);
  // Keeps the widget's own record in step, and places windows on any platform.
  Window.move(centred);
  MoveFrameTo(Window, centred);
  return centred;
}

DesktopCentring::DesktopCentring(QWidget& Window) : QObject(&Window), window_(Window) {
  Window.installEventFilter(this);
}

bool DesktopCentring::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != &window_) return false;
  if (Event->type() == QEvent::Show) {
    placedAt_ = PlaceAtDesktopCentre(window_);
    settled_ = false;
  } else if (Event->type() == QEvent::WindowActivate && !settled_) {
    settled_ = true;
    SettleOnceFramed();
  }
  return false;
}

// By now the window manager has told the frame's size; the frame itself is wherever it was asked
// to be, so only a different outer size, or a frame found elsewhere, calls for another move.
void DesktopCentring::SettleOnceFramed() {
  const QPoint centred = CentredFramePosition(window_);
  const QWindow* handle = window_.windowHandle();
  const bool seenElsewhere = handle && handle->framePosition() != centred;
  if (centred != placedAt_ || seenElsewhere) MoveFrameTo(window_, centred);
}

}  // namespace ui
