/*
 * Builds the Szyfrant form as a four-row grid: an input and its encrypted result, then a second
 * input and its decrypted result, with the Encrypt and Decrypt buttons beside the result rows. The
 * two directions are independent: Encrypt reads only the first row and Decrypt only the third row,
 * so an encrypted result has to be copied into the third row by hand. Both result fields go
 * through MakeInfoField, and Clear All empties all four fields.
 */
#include "tools/szyfrant/szyfrant_window.h"

#include "common/security/string_cipher.h"
#include "common/ui/small_window_helpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts a label in column 0 and a new line edit in column 1 of the given row and returns the edit;
// the edit gets its parent once the grid is installed on the window.
QLineEdit *AddRow(QGridLayout &grid, int row, const QString &label, const QString &name)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setMinimumWidth(360);
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(field, row, 1);
    return field;
}

QPushButton *NamedButton(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

}  // namespace

TFromSzyfrant::TFromSzyfrant(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Szyfrant"));

    auto *grid = new QGridLayout;
    m_plainInput = AddRow(*grid, 0, QStringLiteral("Input string:"), QStringLiteral("plainInput"));
    m_encrypted = AddRow(*grid, 1, QStringLiteral("Encripted string:"), QStringLiteral("encrypted"));
    m_encryptedInput = AddRow(*grid, 2, QStringLiteral("Input string:"), QStringLiteral("encryptedInput"));
    m_decrypted = AddRow(*grid, 3, QStringLiteral("Decrypted string:"), QStringLiteral("decrypted"));
    MakeInfoField(*m_encrypted);
    MakeInfoField(*m_decrypted);

    QPushButton *encryptButton = NamedButton(QStringLiteral("Encrypt"), QStringLiteral("encryptButton"));
    QPushButton *decryptButton = NamedButton(QStringLiteral("Decrypt"), QStringLiteral("decryptButton"));
    // Column 2 puts each button beside the result field it fills.
    grid->addWidget(encryptButton, 1, 2);
    grid->addWidget(decryptButton, 3, 2);

    QPushButton *clearButton = NamedButton(QStringLiteral("Clear All"), QStringLiteral("clearAllButton"));
    QPushButton *closeButton = NamedButton(QStringLiteral("Close"), QStringLiteral("closeButton"));
    auto *bottomBar = new QHBoxLayout;
    bottomBar->addWidget(clearButton);
    bottomBar->addStretch();
    bottomBar->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(bottomBar);

    connect(encryptButton, &QPushButton::clicked, this, &TFromSzyfrant::encrypt);
    connect(decryptButton, &QPushButton::clicked, this, &TFromSzyfrant::decrypt);
    connect(clearButton, &QPushButton::clicked, this, &TFromSzyfrant::clearAll);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void TFromSzyfrant::encrypt()
{
    m_encrypted->setText(EncryptText(m_plainInput->text()));
}

void TFromSzyfrant::decrypt()
{
    m_decrypted->setText(DecryptText(m_encryptedInput->text()));
}

void TFromSzyfrant::clearAll()
{
    // Inputs and results are cleared alike, so nothing from earlier runs is left.
    for (QLineEdit *field : {m_plainInput, m_encrypted, m_encryptedInput, m_decrypted})
        field->clear();
}
