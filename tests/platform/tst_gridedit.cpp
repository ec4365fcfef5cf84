// Typing into a grid cell: a refused value keeps the row in editing and the
// editor open with what was typed, wherever the user tries to go next.
#include "catchall.h"
#include "dataset.h"
#include "scriptedmessages.h"
#include "tempdatabase.h"
#include "ui/framework/dbgrid.h"
#include <QLineEdit>
#include <QPointer>
#include <QTest>

class TestGridEdit : public QObject {
    Q_OBJECT
private slots:
    void refusedValueKeepsTheEditor();
};

namespace {

QPointer<QLineEdit> OpenEditor(TDbGrid &grid, const QModelIndex &cell, const QString &text)
{
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    QPointer<QLineEdit> editor = grid.viewport()->findChild<QLineEdit *>();
    if (editor)
        editor->setText(text);
    return editor;
}

} // namespace

void TestGridEdit::refusedValueKeepsTheEditor()
{
    TempDatabase db;
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    QCOMPARE(db.runScript("CREATE TABLE t (t_id INTEGER NOT NULL PRIMARY KEY, t_kwota NUMERIC(18,4));"
                          "COMMIT; INSERT INTO t VALUES (1, 1); INSERT INTO t VALUES (2, 2);"),
             QString());
    ScriptedMessages msgs;
    try {
        Dataset ds(&db.connection());
        ds.setSql("SELECT t_id, t_kwota FROM t ORDER BY t_id");
        ds.setUpdateTable("t", {"t_id"});
        ds.field("t_kwota").setLabel("Kwota");
        ds.open();
        TDbGrid grid;
        grid.SetDataset(&ds);
        grid.SetEditable(true);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QModelIndex cell = grid.model()->index(0, grid.ColumnOfField("t_kwota"));

        // Enter on a bad number: the message, and the editor stays with the text.
        QPointer<QLineEdit> editor = OpenEditor(grid, cell, "12x");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(msgs.texts(), QStringList{"Wartość \"12x\" w polu \"Kwota\" nie jest poprawną liczbą."});
        QTest::qWait(20);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("12x"));
        QCOMPARE(ds.state(), DatasetState::Edit);

        // Going to another row is refused the same way: the row and the text stay.
        editor->setText("9999999999999999");
        grid.setCurrentIndex(grid.model()->index(1, cell.column()));
        QCOMPARE(msgs.shown.size(), 2);
        QCOMPARE(msgs.shown.last().text,
                 QString("Wartość \"9999999999999999\" w polu \"Kwota\" jest poza zakresem."));
        QCOMPARE(grid.currentIndex(), cell);
        QCOMPARE(ds.recNo(), 0);
        QCOMPARE(ds.state(), DatasetState::Edit);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("9999999999999999"));

        // A good number closes the editor and goes to the field.
        editor->setText("12,5");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
        QCOMPARE(ds.field("t_kwota").asString(), QString("12.5000"));
        QCOMPARE(msgs.shown.size(), 2);

        // Esc closes a refused editor; the row stays in editing for the next Esc.
        editor = OpenEditor(grid, cell, "abc");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(msgs.shown.size(), 3);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editor);
        QCOMPARE(ds.state(), DatasetState::Edit);
        QTest::keyClick(&grid, Qt::Key_Escape);
        QCOMPARE(ds.state(), DatasetState::Browse);
        QCOMPARE(ds.field("t_kwota").asString(), QString("1.0000"));
    }
    MV_CATCH_ALL
}

QTEST_MAIN(TestGridEdit)
#include "tst_gridedit.moc"
