// SPDX-License-Identifier: MIT
#include "desktop/DBusMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusMetaType>
#include <QEvent>
#include <algorithm>

namespace desktop {

namespace {

// The menu's own mnemonic mark "&" becomes the hosts' "_"; a plain "_" is doubled.
QString LabelOf(const QString& Text) {
  QString label;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c == u'_') {
      label += QStringLiteral("__");
    } else if (c == u'&' && i + 1 < Text.size()) {
      label += Text[i + 1] == u'&' ? Text[++i] : QChar(u'_');
    } else {
      label += c;
    }
  }
  return label;
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& Argument, const MenuLayout& Layout) {
  Argument.beginStructure();
  Argument << Layout.Id << Layout.Properties;
  Argument.beginArray(QMetaType::fromType<QDBusVariant>());
  for (const MenuLayout& child : Layout.Children) {
    Argument << QDBusVariant(QVariant::fromValue(child));
  }
  Argument.endArray();
  Argument.endStructure();
  return Argument;
}

const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuLayout& Layout) {
  Argument.beginStructure();
  Argument >> Layout.Id >> Layout.Properties;
  Layout.Children.clear();
  Argument.beginArray();
  while (!Argument.atEnd()) {
    QDBusVariant child;
    Argument >> child;
    Layout.Children.push_back(qdbus_cast<MenuLayout>(child.variant()));
  }
  Argument.endArray();
  Argument.endStructure();
  return Argument;
}

QDBusArgument& operator<<(QDBusArgument& Argument, const MenuEvent& Event) {
  Argument.beginStructure();
  Argument << Event.Id << Event.EventId << Event.Data << Event.Timestamp;
  Argument.endStructure();
  return Argument;
}

const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuEvent& Event) {
  Argument.beginStructure();
  Argument >> Event.Id >> Event.EventId >> Event.Data >> Event.Timestamp;
  Argument.endStructure();
  return Argument;
}

void RegisterMenuTypes() {
  qDBusRegisterMetaType<MenuLayout>();
  qDBusRegisterMetaType<MenuItemProperties>();
  qDBusRegisterMetaType<QList<MenuItemProperties>>();
  qDBusRegisterMetaType<MenuEvent>();
  qDBusRegisterMetaType<QList<MenuEvent>>();
  qDBusRegisterMetaType<QList<int>>();
}

DBusMenu::DBusMenu(QObject* Parent) : QObject(Parent), toFront_(new QAction(this)) {
  connect(toFront_, &QAction::triggered, this, &DBusMenu::BringWindowToFront);
}

void DBusMenu::Export(QMenu& Menu, QWidget& Window) {
  trayMenu_ = &Menu;
  window_ = &Window;
  Menu.installEventFilter(this);
  Window.installEventFilter(this);
  // The application's title is set by the time the window shows.
  toFront_->setText(QCoreApplication::applicationName());
  Changed();
}

// The whole menu is one level deep: the root holds every item, an item holds none.
uint DBusMenu::GetLayout(int ParentId, int RecursionDepth, const QStringList& /*PropertyNames*/,
                         MenuLayout& Layout) {
  Layout = {};
  const std::optional<QVariantMap> properties = PropertiesOf(ParentId);
  if (!properties) return revision_;
  Layout = {ParentId, *properties, {}};
  if (ParentId != 0 || RecursionDepth == 0) return revision_;
  for (QAction* action : Offered()) {
    const int id = IdOf(action);
    Layout.Children.push_back({id, *PropertiesOf(id), {}});
  }
  return revision_;
}

QList<MenuItemProperties> DBusMenu::GetGroupProperties(const QList<int>& Ids,
                                                       const QStringList& /*PropertyNames*/) {
  QList<MenuItemProperties> items;
  for (const int id : Ids) {
    if (const std::optional<QVariantMap> properties = PropertiesOf(id))
      items.append({id, *properties});
  }
  return items;
}

QDBusVariant DBusMenu::GetProperty(int Id, const QString& Name) {
  return QDBusVariant(PropertiesOf(Id).value_or(QVariantMap()).value(Name));
}

void DBusMenu::Event(int Id, const QString& EventId, const QDBusVariant& /*Data*/,
                     uint /*Timestamp*/) {
  if (EventId != QLatin1String("clicked")) return;
  QPointer<QAction> action = ActionOf(Id);
  if (action == nullptr) return;
  QMetaObject::invokeMethod(
      this,
      [action] {
        if (action != nullptr) action->trigger();
      },
      Qt::QueuedConnection);
}

QList<int> DBusMenu::EventGroup(const QList<MenuEvent>& Events) {
  QList<int> unknown;
  for (const MenuEvent& event : Events) {
    if (event.Id != 0 && ActionOf(event.Id) == nullptr) unknown.append(event.Id);
    Event(event.Id, event.EventId, event.Data, event.Timestamp);
  }
  return unknown;
}

// The items are always up to date: nothing to fetch before the menu shows.
bool DBusMenu::AboutToShow(int /*Id*/) {
  return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& /*Ids*/, QList<int>& IdErrors) {
  IdErrors = {};
  return {};
}

// The offered items share the tray menu's actions, so a host's click runs the same command.
QList<QAction*> DBusMenu::Offered() const {
  if (TrayMenuOffered()) return trayMenu_->actions();
  if (window_ == nullptr) return {};
  return {toFront_};
}

bool DBusMenu::TrayMenuOffered() const {
  return trayMenu_ != nullptr && window_ != nullptr && !window_->isVisible();
}

void DBusMenu::BringWindowToFront() {
  if (window_ == nullptr) return;
  if (window_->isMinimized()) window_->showNormal();
  window_->raise();
  window_->activateWindow();
}

QAction* DBusMenu::ActionOf(int Id) const {
  for (const auto& [action, id] : ids_) {
    if (id == Id && action != nullptr && Offered().contains(action.data())) return action;
  }
  return nullptr;
}

int DBusMenu::IdOf(QAction* Action) {
  const auto known = std::find_if(ids_.begin(), ids_.end(),
                                  [Action](const auto& Entry) { return Entry.first == Action; });
  if (known != ids_.end()) return known->second;
  // Actions gone for good give their places up.
  std::erase_if(ids_, [](const auto& Entry) { return Entry.first == nullptr; });
  ids_.emplace_back(Action, nextId_);
  return nextId_++;
}

std::optional<QVariantMap> DBusMenu::PropertiesOf(int Id) const {
  if (Id == 0) return QVariantMap{{QStringLiteral("children-display"), QStringLiteral("submenu")}};
  const QAction* action = ActionOf(Id);
  if (action == nullptr) return std::nullopt;
  QVariantMap properties{{QStringLiteral("enabled"), action->isEnabled()},
                         {QStringLiteral("visible"), action->isVisible()}};
  if (action->isSeparator()) {
    properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
  } else {
    properties.insert(QStringLiteral("label"), LabelOf(action->text()));
  }
  return properties;
}

// The menu changes by many actions at once; hosts hear of it once.
void DBusMenu::Changed() {
  ++revision_;
  if (announcing_) return;
  announcing_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        announcing_ = false;
        Q_EMIT LayoutUpdated(revision_, 0);
      },
      Qt::QueuedConnection);
}

// A window minimized the ordinary way gets a hide event too, yet counts as visible; one hidden
// while minimized gets no second hide event, only the one to its parent.
bool DBusMenu::eventFilter(QObject* Watched, QEvent* Happened) {
  const QEvent::Type type = Happened->type();
  const bool windowEvent = type == QEvent::Show || type == QEvent::Hide ||
                           type == QEvent::ShowToParent || type == QEvent::HideToParent;
  const bool menuEvent =
      type == QEvent::ActionAdded || type == QEvent::ActionRemoved || type == QEvent::ActionChanged;
  // A menu being destroyed still reports its actions' removal, from its base class: it is no
  // longer a QMenu then, and neither it nor the pointer to it may be taken for one.
  const bool trayMenuEvent =
      menuEvent && qobject_cast<QMenu*>(Watched) != nullptr && Watched == trayMenu_;
  if (windowEvent && Watched == window_) {
    toFront_->setText(QCoreApplication::applicationName());
    Changed();
  } else if (trayMenuEvent && TrayMenuOffered()) {
    Changed();
  }
  return QObject::eventFilter(Watched, Happened);
}

}  // namespace desktop
