#pragma once
// TbcForm: the common root of every window that the main window hosts as a child
// (dictionaries, books, users) and of the framework's modal dialogs.
//
// What it adds to a plain QWidget:
//  - the window's own menu groups (for example "&Słownik"), which the main window
//    shows between "Edycja" and "Kartoteki" while the window is the active child
//    (the main window reads MenuGroups() whenever the active child changes);
//  - AddWindowAction(): an action whose shortcut works only while the focus is inside
//    this window, so two open child windows never fight over Ctrl+D and the like;
//  - the class name under which the window was opened from the registry
//    (WindowClassName()), used by OpenChildWindow to find an open instance.
#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;

class TbcForm : public QWidget {
  Q_OBJECT
public:
  explicit TbcForm(QWidget *parent = nullptr);

  // Menus merged into the main menu while this window is active; hidden menus are skipped.
  QList<QMenu *> MenuGroups() const;
  // Adds a menu group (created and owned by this window) with the given caption.
  QMenu *AddMenuGroup(const QString &caption);

  // Creates an action owned by this window whose shortcut is local to it.
  QAction *AddWindowAction(const QString &caption, const QKeySequence &shortcut = {},
                           const QString &hint = {});

  QString WindowClassName() const;
  void SetWindowClassName(const QString &name);

private:
  QList<QPointer<QMenu>> menuGroups_;
  QString className_;
};
