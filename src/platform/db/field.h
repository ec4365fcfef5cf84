#pragma once
// One column of a Dataset. Fields are created from the SELECT (prepared on
// first use) or added as calculated fields; they live as long as the dataset
// and its SQL text. Names are case-insensitive and kept in lower case.
//
//   Field &f = ds.field("rok_nazwa");
//   f.setLabel("Rok"); f.setRequired(true);
//   ds.field("ota_wielkosc_emisji").setDisplayFormat("0.0000,");
//   ds.field("ota_ilosc").onChange = [](Field &f) { ... };   // every assignment
//
// Reading a field gives the value of the current row (its edit buffer while
// editing; the row under test inside onCalcFields and filters). Assigning
// needs the dataset in edit or insert state (or a calculated field inside
// onCalcFields); every assignment runs onChange, even with the same value.
#include "columninfo.h"
#include "decimal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class Dataset;

class Field {
public:
    Field(Dataset &dataset, const ColumnInfo &column, int index, bool calculated);

    const QString &name() const { return m_column.name; }
    const ColumnInfo &column() const { return m_column; }
    FieldType type() const { return m_column.type; }
    int scale() const { return m_column.scale; }
    int index() const { return m_index; }
    bool isNumeric() const;
    Dataset &dataset() const { return m_dataset; }

    QString label() const { return m_label.isEmpty() ? m_column.name : m_label; }
    void setLabel(const QString &label) { m_label = label; }
    // Numbers: "0.00," style (decimals after '.', ',' = thousands separators).
    // Dates and timestamps: a QDate/QDateTime format ("dd.MM.yyyy").
    const QString &displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    int size() const { return m_column.size; }              // characters of a text field
    void setSize(int size) { m_column.size = size; }
    bool required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    bool isCalculated() const { return m_calculated; }
    // Written by generated INSERT/UPDATE (a column of the dataset's table).
    bool isWritable() const { return m_writable; }
    void setWritable(bool writable) { m_writable = writable; }

    QVariant value() const;
    void setValue(const QVariant &value); // converted to the field's type
    void clear() { setValue(QVariant()); }
    bool isNull() const { return !value().isValid(); }
    // Value of the row before the current edit (the stored row).
    QVariant oldValue() const;

    int asInteger() const;      // null -> 0
    qint64 asLargeInt() const;  // null -> 0
    double asDouble() const;    // null -> 0
    Decimal asDecimal() const;  // null -> 0 at the field's scale
    QString asString() const;   // plain text: numbers with '.', dates ISO
    QDate asDate() const;
    QDateTime asDateTime() const;
    bool asBool() const;        // non-zero number, true

    // Text for a grid or a label, through the display format, Polish numbers
    // (without a format a number shows the decimals it needs: "68,55").
    QString displayText() const;
    // Text for an editor: Polish decimal comma, no thousands separators.
    QString editText() const;
    // Parses text typed by the user (Polish numbers, "yyyy-MM-dd" or
    // "dd.MM.yyyy" dates); UserError naming the label when it cannot.
    void setText(const QString &text);

    std::function<void(Field &)> onChange;
    // Per-field text hooks, for what a display format cannot say (decimals
    // that depend on the row). onGetText gives displayText (display = true)
    // and editText (false) of the row the field reads; onSetText replaces the
    // parsing in setText and assigns the field itself.
    std::function<QString(const Field &, bool display)> onGetText;
    std::function<void(Field &, const QString &)> onSetText;

private:
    QVariant converted(const QVariant &value) const; // UserError naming the label

    Dataset &m_dataset;
    ColumnInfo m_column;
    int m_index;
    bool m_calculated;
    bool m_writable = false;
    bool m_required = false;
    bool m_readOnly = false;
    bool m_visible = true;
    QString m_label;
    QString m_displayFormat;
};

// Text of a value as a field of this type and format shows it.
QString FormatValue(const QVariant &value, FieldType type, const QString &displayFormat);
