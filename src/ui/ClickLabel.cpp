// SPDX-License-Identifier: MIT
#include "ui/ClickLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/DialogControls.h"

namespace ui {

namespace {

// Turns mouse clicks, link keys and the press action of assistive technologies into one call,
// Click, which runs the label's OnClick. The mouse handlers share pressed_ to pair a press with
// its release, and LinkLabel adds the keys that this function accepts. Auto-repeat is turned down,
// so holding Enter follows the link once. The constructor installs the factory through which Qt
// obtains the accessible object, whose role depends on the class name.
bool FollowsLink(const QKeyEvent& Event) {
  if (Event.isAutoRepeat()) return false;
  const int key = Event.key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// A picture or a link with a press action that clicks it, named by its accessible name, or else
// by its text.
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
  // The cast holds because the constructor takes nothing but a ClickLabel.
  ClickLabel* Label() const { return static_cast<ClickLabel*>(widget()); }
};

// Asked with the most derived class name first, for every object; only ours are answered.
QAccessibleInterface* ClickLabelFactory(const QString& ClassName, QObject* Object) {
  // A LinkLabel passes this cast too, so the class name below has to tell the two roles apart. A
  // null answer lets Qt go on to the next base class name.
  auto* label = qobject_cast<ClickLabel*>(Object);
  if (label == nullptr) return nullptr;
  if (ClassName == QLatin1String("ui::LinkLabel"))
    return new ClickLabelAccessible(label, QAccessible::Link);
  if (ClassName == QLatin1String("ui::ClickLabel"))
    return new ClickLabelAccessible(label, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

ClickLabel::ClickLabel(QWidget* Parent) : QLabel(Parent) {
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(ClickLabelFactory);
}

void ClickLabel::Click() {
  // Calling an empty std::function would throw, so a label without a handler ignores the click.
  if (OnClick) OnClick();
}

void ClickLabel::mousePressEvent(QMouseEvent* Event) {
  // Pressing another button clears the flag, so a left press followed by a right press no longer
  // counts as a click.
  pressed_ = Event->button() == Qt::LeftButton;
  Event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* Event) {
  const bool click =
      pressed_ && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
  // The state is reset and the event accepted before Click, since the handler may run for long, as
  // a modal dialog does; no member is touched after it.
  pressed_ = false;
  Event->accept();
  if (click) Click();
}

LinkLabel::LinkLabel(QWidget* Parent) : ClickLabel(Parent) {
  setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* Event) {
  if (!FollowsLink(*Event)) {
    // Other keys take the usual route, so the dialog around the link can still handle them.
    ClickLabel::keyPressEvent(Event);
    return;
  }
  Event->accept();
  Click();
}

void LinkLabel::paintEvent(QPaintEvent* Event) {
  // The label is painted first, so the focus frame lies on top of its text.
  ClickLabel::paintEvent(Event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void StyleAsLink(QLabel& Label) {
  QFont font = DialogFont();
  font.setUnderline(true);
  Label.setFont(font);
  // Changing a copy of the label's own palette leaves its other colours as they were.
  QPalette palette = Label.palette();
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  Label.setPalette(palette);
  Label.setCursor(Qt::PointingHandCursor);
}

}  // namespace ui
