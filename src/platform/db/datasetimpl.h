#pragma once
// Private state of a Dataset, shared by its source files.
#include "connection.h"
#include "dataset.h"
#include <QCollator>
#include <QHash>
#include <QPointer>
#include <vector>

struct Dataset::Impl {
    std::vector<std::unique_ptr<Field>> fields;
    QHash<QString, int> byName;   // lower-case name -> index
    bool fieldsPrepared = false;
    int queryColumns = 0;

    QList<QVariantList> rows;     // every row read (and the one being inserted)
    QList<int> view;              // indexes into rows, filtered and sorted
    QVariantList buffer;          // the current row while editing
    QList<bool> changed;          // fields assigned during this edit
    int sourceBeforeInsert = -1;  // the row to return to when an insert is cancelled
    const QVariantList *probe = nullptr; // row read by fields in calc and filter
    QVariantList *calcRow = nullptr;     // row written by calculated fields

    std::function<bool(Dataset &)> filter;
    struct SortKey {
        int field;
        bool descending;
    };
    QCollator collator;

    std::unique_ptr<Statement> select;
    QHash<QString, std::shared_ptr<Statement>> dml;

    struct Link {
        QPointer<Dataset> master;
        QString field;
        QString param;
    };
    QList<Link> links;
    QList<QPointer<Dataset>> details;

    int calculatedCount() const { return int(fields.size()) - queryColumns; }
};
