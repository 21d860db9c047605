// SPDX-License-Identifier: MIT
#include "ui/ClockAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QList>

#include "ui/ClockWindow.h"
#include "ui/ReadOnlyText.h"
#include "ui/TimeLabel.h"

namespace ui {

// Builds what screen readers get from the clock: a one-sentence time, accessible interfaces that a
// factory picks by class name, change events for single fields, and spoken lines shown by a tiny
// widget. The frame asks the window for its controls on every query, and a time field reads its
// label on every query, so neither keeps a copy that could go stale.
QString ClockDescription(bool Countdown, const QString& Hours, const QString& Minutes,
                         const QString& Seconds) {
  // All four texts go in through one arg call, which fills the markers in a single pass, so a
  // percent sign inside a text is not taken for a marker.
  return QStringLiteral("%1 %2:%3:%4")
      .arg(Countdown ? QCoreApplication::translate("ui::TStopWatchFrm", "Time left")
                     : QCoreApplication::translate("ui::TStopWatchFrm", "Elapsed time"),
           Hours, Minutes, Seconds);
}

namespace {

class ClockFrameAccessible : public QAccessibleWidget {
 public:
  explicit ClockFrameAccessible(TStopWatchFrm* Window)
      : QAccessibleWidget(Window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Controls().size()); }

  QAccessibleInterface* child(int Index) const override {
    const QList<QWidget*> controls = Controls();
    // The list may have shrunk since the caller asked for childCount, so an index that was good a
    // moment ago can be out of range here.
    if (Index < 0 || Index >= controls.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(controls[Index]);
  }

  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (Child == nullptr) return -1;
    // An object that is no widget casts to null, which is not in the list, so the answer is -1 as
    // for a stranger.
    return static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(Child->object())));
  }

 private:
  // Asked afresh each time: a control may be shown, hidden or resized at any moment.
  QList<QWidget*> Controls() const {
    const auto* window = static_cast<const TStopWatchFrm*>(widget());
    QList<QWidget*> shown;
    for (QWidget* control : window->AccessibleControls()) {
      // Visibility is asked relative to the window, so the controls still count while the window
      // itself is hidden.
      if (control->isVisibleTo(window) && !control->size().isEmpty()) shown.append(control);
    }
    return shown;
  }
};

// A time field: named by what it counts, its digits as its text and its value.
class TimeFieldAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit TimeFieldAccessible(QLabel* Field)
      : QAccessibleWidget(Field, QAccessible::StaticText), ReadOnlyText(false) {}

  using QAccessibleWidget::text;
  using ReadOnlyText::text;

  void* interface_cast(QAccessible::InterfaceType Type) override {
    // The cast picks the right base before the type is lost in void*: with two bases, a plain this
    // would point at the wrong one.
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Value) return ShownText();
    return QAccessibleWidget::text(Kind);
  }

 protected:
  QString ShownText() const override { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* ClockFrameFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("ui::TStopWatchFrm") && Object->isWidgetType()) {
    return new ClockFrameAccessible(static_cast<TStopWatchFrm*>(Object));
  }
  if (ClassName == QLatin1String("ui::Announcer") && Object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Notification);
  }
  if (ClassName == QLatin1String("ui::TimeLabel") && Object->isWidgetType()) {
    return new TimeFieldAccessible(static_cast<TimeLabel*>(Object));
  }
  // Null lets Qt go on to other factories and to the base class's name.
  return nullptr;
}

}  // namespace

void TellNewDigits(QLabel& Field, const QString& Old, const QString& New) {
  // Position 0, because the whole old text is replaced.
  QAccessibleTextUpdateEvent event(&Field, 0, Old, New);
  QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget* Window) : QWidget(Window) {
  setObjectName(QStringLiteral("Announcer"));
  setGeometry(0, 0, 1, 1);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

// Hidden first, so that a line said twice in a row is said again.
void Announcer::Announce(const QString& Line) {
  hide();
  // Set while hidden, so that the notification comes up with its new line in place.
  setAccessibleName(Line);
  show();
}

void InstallClockAccessibility() {
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(ClockFrameFactory);
}

}  // namespace ui
