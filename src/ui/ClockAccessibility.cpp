// SPDX-License-Identifier: MIT
#include "ui/ClockAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>

#include "ui/ClockWindow.h"

namespace ui {

QString ClockDescription(bool Countdown, const QString& Hours, const QString& Minutes,
                         const QString& Seconds) {
  return QStringLiteral("%1 %2:%3:%4")
      .arg(Countdown ? QStringLiteral("Time left") : QStringLiteral("Elapsed time"), Hours, Minutes,
           Seconds);
}

namespace {

class ClockFrameAccessible : public QAccessibleWidget {
 public:
  explicit ClockFrameAccessible(TStopWatchFrm* Window)
      : QAccessibleWidget(Window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(Controls().size()); }

  QAccessibleInterface* child(int Index) const override {
    const QList<QWidget*> controls = Controls();
    if (Index < 0 || Index >= controls.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(controls[Index]);
  }

  int indexOfChild(const QAccessibleInterface* Child) const override {
    if (Child == nullptr) return -1;
    return static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(Child->object())));
  }

 private:
  // Asked afresh each time: a control may be shown, hidden or resized at any moment.
  QList<QWidget*> Controls() const {
    const auto* window = static_cast<const TStopWatchFrm*>(widget());
    QList<QWidget*> shown;
    for (QWidget* control : window->AccessibleControls()) {
      if (control->isVisibleTo(window) && !control->size().isEmpty()) shown.append(control);
    }
    return shown;
  }
};

QAccessibleInterface* ClockFrameFactory(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("ui::TStopWatchFrm") && Object->isWidgetType()) {
    return new ClockFrameAccessible(static_cast<TStopWatchFrm*>(Object));
  }
  return nullptr;
}

}  // namespace

void InstallClockAccessibility() {
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(ClockFrameFactory);
}

}  // namespace ui
