// SPDX-License-Identifier: MIT
#include "desktop/DBusMenu.h"

#include <QAction>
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
      label += Text[i + 1] == u'&' ? QChar(u'&') : QChar(u'_');
      if (Text[i + 1] == u'&') ++i;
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

QDBusArgument& operator<<(QDBusArgument& Argument, const MenuItemProperties& Item) {
  Argument.beginStructure();
  Argument << Item.Id << Item.Properties;
  Argument.endStructure();
  return Argument;
}

const QDBusArgument& operator>>(const QDBusArgument& Argument, MenuItemProperties& Item) {
  Argument.beginStructure();
  Argument >> Item.Id >> Item.Properties;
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

DBusMenu::DBusMenu(QMenu& Menu, QObject* Parent) : QObject(Parent), menu_(&Menu) {
  Menu.installEventFilter(this);
}

// The whole menu is one level deep: the root holds every item, an item holds none.
uint DBusMenu::GetLayout(int ParentId, int RecursionDepth, const QStringList& /*PropertyNames*/,
                         MenuLayout& Layout) {
  Layout = {};
  if (ParentId != 0) {
    QAction* action = ActionOf(ParentId);
    if (action != nullptr) Layout = {ParentId, PropertiesOf(action), {}};
    return revision_;
  }
  Layout.Properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
  if (RecursionDepth == 0 || menu_ == nullptr) return revision_;
  for (QAction* action : menu_->actions()) {
    Layout.Children.push_back({IdOf(action), PropertiesOf(action), {}});
  }
  return revision_;
}

QList<MenuItemProperties> DBusMenu::GetGroupProperties(const QList<int>& Ids,
                                                       const QStringList& /*PropertyNames*/) {
  QList<MenuItemProperties> items;
  for (const int id : Ids) {
    if (id == 0) {
      items.append({0, {{QStringLiteral("children-display"), QStringLiteral("submenu")}}});
    } else if (QAction* action = ActionOf(id)) {
      items.append({id, PropertiesOf(action)});
    }
  }
  return items;
}

QDBusVariant DBusMenu::GetProperty(int Id, const QString& Name) {
  QAction* action = ActionOf(Id);
  return QDBusVariant(action != nullptr ? PropertiesOf(action).value(Name) : QVariant());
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

QAction* DBusMenu::ActionOf(int Id) const {
  if (menu_ == nullptr) return nullptr;
  for (const auto& [action, id] : ids_) {
    if (id == Id && action != nullptr && menu_->actions().contains(action.data())) return action;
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

QVariantMap DBusMenu::PropertiesOf(QAction* Action) const {
  QVariantMap properties;
  if (Action->isSeparator()) {
    properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
  } else {
    properties.insert(QStringLiteral("label"), LabelOf(Action->text()));
  }
  properties.insert(QStringLiteral("enabled"), Action->isEnabled());
  properties.insert(QStringLiteral("visible"), Action->isVisible());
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

bool DBusMenu::eventFilter(QObject* Watched, QEvent* Happened) {
  const QEvent::Type type = Happened->type();
  if (Watched == menu_ && (type == QEvent::ActionAdded || type == QEvent::ActionRemoved ||
                           type == QEvent::ActionChanged)) {
    Changed();
  }
  return QObject::eventFilter(Watched, Happened);
}

}  // namespace desktop
