// "Ustawienia › Słowniki" of the main window: every dictionary entry is enabled
// and opens its window on the delivered database, in the state the menu asks.
#include "app/windows/mainwindow.h"
#include "app/windows/windowclasses.h"
#include "delivereddb.h"
#include "dict/dmdict.h"
#include "dict/windows/dictwindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <memory>

// Runs each data row against one main window that lives for the whole test case, so every menu
// entry is triggered on the same MDI area and the same database connection.
class TestDictMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void entryOpensItsWindow_data();
    void entryOpensItsWindow();

private:
    std::unique_ptr<DeliveredDatabase> m_db;
    std::unique_ptr<TMain> m_main;
};

// The database is checked first, so QVERIFY2 returns before anything is registered when it is
// invalid. The lambda reads m_db each time it is called, so every window class built later gets
// the same connection the main window was given.
void TestDictMenu::initTestCase()
{
    m_db = std::make_unique<DeliveredDatabase>();
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    RegisterWindowClasses([this]() -> Connection & { return m_db->connection(); });
    m_main = std::make_unique<TMain>(m_db->connection());
    m_main->show();
}

// The main window was built on m_db's connection, so it is destroyed before the database.
void TestDictMenu::cleanupTestCase()
{
    m_main.reset();
    m_db.reset();
}

void TestDictMenu::entryOpensItsWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("maximised");
    // Each tuple is action name, window class and whether the sub-window opens maximised. Only
    // actStSilnikPaliwo and actSzPozZestZb expect a maximised window; the action name also serves
    // as the row name.
    const QList<std::tuple<const char *, const char *, bool>> entries{
        {"actRzgw", "TRzgw", false},
        {"actTypyUjWody", "TTypyUjWody", false},
        {"actRdzUjWodyPow", "TRdzUjeciaWodyPow", false},
        {"actStOplPobWody", "TStOplPobWody", false},
        {"actWspRoznPw", "TWspRoznPw", false},
        {"actPaliwaKotlow", "TPaliwaKotlow", false},
        {"actRdzPlwSilnik", "TRdzPlwSilnik", false},
        {"actRdzSilnikow", "TRdzSilnikow", false},
        {"actStSilnikPaliwo", "TStSilnikPaliwo", true},
        {"actSoTG", "TSoTG", false},
        {"actStTblB", "TStTblB", false},
        {"actStTblC", "TStTblC", false},
        {"actSoScTA", "TSoScTA", false},
        {"actSoScTB", "TSoScTB", false},
        {"actSoScTC", "TSoScTC", false},
        {"actSoScTD", "TSoScTD", false},
        {"actRdzOdbSc", "TRdzOdbSc", false},
        {"actStatPzwWpSc", "TStatPzwWpSc", false},
        {"actKodyRdzSc", "TKodyRdzSc", false},
        {"actWspRoznSc", "TWspRoznSc", false},
        {"actWskTaSc", "TWskTaSc", false},
        {"actWspRoznOdpd", "TWspRoznOdpd", false},
        {"actLataZest", "TLataZest", false},
        {"actPolrocza", "TPolrocza", false},
        {"actSzPozZestZb", "TSzPozZestZb", true},
    };
    for (const auto &[action, className, maximised] : entries)
        QTest::newRow(action) << action << className << maximised;
}

// Triggers the entry and takes the active MDI sub-window as the one it opened. It then checks the
// caption against the class's definition, the maximised state and the active dataset, and triggers
// again to show that no second window is added.
void TestDictMenu::entryOpensItsWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, className);
    QFETCH(bool, maximised);
    // A null action means the main window has no entry of that name, and the row fails here
    // instead of crashing at trigger.
    QAction *entry = m_main->Action(action);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QMdiSubWindow *sub = m_main->MdiArea()->activeSubWindow();
    QVERIFY(sub);
    auto *window = qobject_cast<TDictWindow *>(sub->widget());
    QVERIFY(window);
    // The caption comes from the definition table looked up by class name, so a change of caption
    // there needs no change here.
    QCOMPARE(window->windowTitle(), DictWindowDef(className).caption);
    QCOMPARE(sub->isMaximized(), maximised);
    QVERIFY(window->DataSet()->isActive());
    // Chosen again: the open window comes back, no second one.
    const int open = m_main->ChildWindows().size();
    entry->trigger();
    QCOMPARE(m_main->ChildWindows().size(), open);
    // Closed so the next row does not start with this window open.
    sub->close();
}

QTEST_MAIN(TestDictMenu)
#include "tst_dict_menu.moc"
