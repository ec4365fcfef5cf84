/*
 * TbcForm keeps the menus it created and an optional registry class name. MenuGroups returns only
 * those menus that still exist and whose menu action is visible. AddWindowAction creates actions
 * added to the widget itself, with a shortcut context limited to the widget and its children.
 * WindowClassName falls back to the Qt meta-object class name when no name was set.
 */
#include "ui/framework/tbcform.h"

#include <QAction>
#include <QMenu>

TbcForm::TbcForm(QWidget *parent) : QWidget(parent) {}

QList<QMenu *> TbcForm::MenuGroups() const {
  QList<QMenu *> menus;
  // QPointer entries become null once a menu is deleted, hence the null check before use.
  for (const auto &menu : menuGroups_)
    if (menu && menu->menuAction()->isVisible())
      menus.append(menu);
  return menus;
}

QMenu *TbcForm::AddMenuGroup(const QString &caption) {
  auto *menu = new QMenu(caption, this);
  menuGroups_.append(menu);
  return menu;
}

QAction *TbcForm::AddWindowAction(const QString &caption, const QKeySequence &shortcut,
                                  const QString &hint) {
  auto *action = new QAction(caption, this);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  // Adding the action to this widget lets its shortcut fire; the WidgetWithChildrenShortcut
  // context limits it to focus inside this widget.
  addAction(action);
  return action;
}

QString TbcForm::WindowClassName() const {
  return className_.isEmpty() ? QString::fromLatin1(metaObject()->className()) : className_;
}

void TbcForm::SetWindowClassName(const QString &name) { className_ = name; }
