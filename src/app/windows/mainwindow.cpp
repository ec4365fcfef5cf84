/*
 * Hosts the program's child forms in an MDI area and opens them by their registered class name,
 * reusing open ones up to a per-class limit. While a TbcForm child is active, its menu groups are
 * merged into the menu bar. The first activation of the window schedules the login through a zero
 * timer. loggedIn_ and loginRunning_ keep the login from running twice. Closing the window asks
 * every child first and stops while any child stays open.
 */
#include "app/windows/mainwindow.h"

#include "auth/administrator.h"
#include "auth/appuser.h"
#include "auth/windows/firstlogininfo.h"
#include "auth/windows/login.h"
#include "common/errors.h"
#include "ui/framework/appwindow.h"
#include "ui/framework/tbcform.h"
#include "ui/framework/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace {
// Dynamic property set on each child widget, so that later lookups match the name it was opened
// under rather than its C++ class name.
constexpr const char *kClassProperty = "mvWindowClass";

// Returns the stored class name when the property is set, and the meta-object class name
// otherwise. A subwindow without a widget yields an empty string, which matches no registered
// name.
QString ChildClassName(const QMdiSubWindow *sub) {
  const QWidget *widget = sub->widget();
  if (!widget)
    return {};
  const QVariant name = widget->property(kClassProperty);
  return name.isValid() ? name.toString() : QString::fromLatin1(widget->metaObject()->className());
}

void ApplyState(QMdiSubWindow *sub, TWindowState state) {
  switch (state) {
  case TWindowState::Normal: sub->showNormal(); break;
  case TWindowState::Minimized: sub->showMinimized(); break;
  case TWindowState::Maximized: sub->showMaximized(); break;
  }
}
}  // namespace

TMain::TMain(Connection &connection, QWidget *parent)
    : QMainWindow(parent), connection_(connection), mdiArea_(new QMdiArea(this)),
      statusPanel_(new QLabel(QStringLiteral("Użytkownik: nie zalogowany"), this)) {
  setObjectName(QStringLiteral("Main"));
  loggedIn_ = false;
  // CheckAdministratorKey also sets the process-wide administrator flag as a side effect, so the
  // caption and that flag agree from here on.
  QString caption = QString::fromUtf8(kDesignCaption);
  if (CheckAdministratorKey())
    caption += QStringLiteral(" (TRYB ADMINISTRATORA)");
  setWindowTitle(caption);
  const QFileInfo exe(QCoreApplication::applicationFilePath());
  // Derives the help path from the executable's location. For example, /opt/app/prog.exe gives
  // /opt/app/prog.chm, because completeBaseName drops only the last suffix.
  helpFile_ = exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".chm");

  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  statusBar()->addWidget(statusPanel_, 1);
  // kartotekiMenu_ starts null, and MergeChildMenus inserts before its action, so it must be set
  // by the time any child is activated.
  BuildMenu();
  // The slot also receives null when no child is active, and MergeChildMenus then only removes the
  // merged menus.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *active) {
    MergeChildMenus(active);
    UpdateWindowActions();
  });
  connect(qApp, &QApplication::focusChanged, this, [this] { UpdateEditActions(); });
  UpdateEditActions();
  UpdateWindowActions();

  resize(1000, 700);
  // move() takes the top-left corner. For example, an available area of 1920x1040 at 0,0 has its
  // centre at (959,519); a window of 1000x700 has its centre at (499,349); the window therefore
  // goes to (460,170).
  if (QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  SetAppMainWindow(this);
}

TMain::~TMain() {
  // The children go after this destructor; their last activations must not reach
  // the half-destroyed menu.
  disconnect(mdiArea_, nullptr, this, nullptr);
  disconnect(qApp, nullptr, this, nullptr);
}

// Counts open children by registered name. Below `limit`, it creates a new one; otherwise it
// brings back the first match. With the default limit of 1, a second request for the same class
// activates the existing window.
QWidget *TMain::OpenChildWindow(const QString &className, TWindowState state, int limit) {
  QList<QMdiSubWindow *> open;
  for (QMdiSubWindow *sub : mdiArea_->subWindowList())
    if (ChildClassName(sub) == className)
      open.append(sub);

  if (open.size() < limit) {
    QWidget *widget = CreateWindowOfClass(className);
    if (!widget)
      return nullptr;
    widget->setProperty(kClassProperty, className);
    if (auto *form = qobject_cast<TbcForm *>(widget))
      form->SetWindowClassName(className);
    const QSize designed = widget->size();  // the window's own resize() in its constructor
    QMdiSubWindow *sub = mdiArea_->addSubWindow(widget);
    // Deleting on close removes the subwindow from subWindowList, which both the count above and
    // closeEvent rely on.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(widget, &QWidget::windowTitleChanged, this, [this] { UpdateWindowActions(); });
    // Queued, so that the window actions are rebuilt after the subwindow has left the MDI area's
    // list.
    connect(sub, &QObject::destroyed, this, [this] { UpdateWindowActions(); }, Qt::QueuedConnection);
    sub->show();
    // The subwindow is shown first so that its frame exists. The frame's extra size is then added
    // to the designed size. For example, a designed size of 400x300 with a frame adding 8x30 gives
    // a subwindow of 408x330.
    sub->resize(designed + (sub->size() - widget->size()));
    ApplyState(sub, state);
    return widget;
  }

  QMdiSubWindow *sub = open.first();
  // Only a minimized window changes state. A request for Minimized becomes Normal here, so that
  // the reused window becomes visible. A window that is not minimized keeps its current state.
  if (sub->isMinimized())
    ApplyState(sub, state == TWindowState::Minimized ? TWindowState::Normal : state);
  mdiArea_->setActiveSubWindow(sub);
  sub->raise();
  sub->widget()->setFocus();
  return sub->widget();
}

QList<QMdiSubWindow *> TMain::ChildWindows() const { return mdiArea_->subWindowList(); }

QAction *TMain::Action(const QString &name) const { return actions_.value(name); }

QString TMain::StatusText() const { return statusPanel_->text(); }

bool TMain::event(QEvent *event) {
  // The zero timer runs the login after this activation event has been handled, instead of opening
  // a modal dialog from inside it.
  if (event->type() == QEvent::WindowActivate && !loggedIn_ && !loginRunning_)
    QTimer::singleShot(0, this, &TMain::PerformLogin);
  return QMainWindow::event(event);
}

void TMain::PerformLogin() {
  // This guard is needed because processEvents below can deliver another activation while the
  // login is running.
  if (loggedIn_ || loginRunning_)
    return;
  loginRunning_ = true;
  QCoreApplication::processEvents();  // paint the main window before the dialog
  bool ok = false;
  // ok starts false, so a Login call that does not complete is treated like a refused login.
  RunGuarded([&] { ok = Login(connection_, QString::fromUtf8(kLoginCaption)); });
  loginRunning_ = false;
  if (!ok) {
    // loggedIn_ stays false, so no later activation can start the login again while the program
    // exits.
    QCoreApplication::exit(1);
    return;
  }
  loggedIn_ = true;
  statusPanel_->setText(QStringLiteral("Użytkownik: ") + SessionUserDisplayName());
  showMaximized();
  if (QWidget *info = FirstLoginInfoWindow())
    info->move(10, info->y());
}

void TMain::closeEvent(QCloseEvent *event) {
  // Each child closes by its own rules; one that refuses keeps the program running.
  mdiArea_->closeAllSubWindows();
  if (!mdiArea_->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  if (QWidget *info = FirstLoginInfoWindow())
    info->close();
  event->accept();
}

// Removes the previously merged menu actions first; the QPointer skips any that were deleted
// together with their form. Each of the active form's groups is then inserted just before the
// Kartoteki menu, in MenuGroups order.
void TMain::MergeChildMenus(QMdiSubWindow *active) {
  for (const auto &menuAction : mergedMenus_)
    if (menuAction)
      menuBar()->removeAction(menuAction);
  mergedMenus_.clear();
  auto *form = active ? qobject_cast<TbcForm *>(active->widget()) : nullptr;
  if (!form)
    return;
  for (QMenu *menu : form->MenuGroups()) {
    menuBar()->insertAction(kartotekiMenu_->menuAction(), menu->menuAction());
    mergedMenus_.append(menu->menuAction());
  }
}
