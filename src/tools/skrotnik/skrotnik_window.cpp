/*
 * Builds the form that shows the digest of a typed text. The Hash button passes the input field's
 * text to DigestText and puts the result in the second field, which is set up by MakeInfoField.
 * Close closes the window.
 */
#include "tools/skrotnik/skrotnik_window.h"

#include "common/security/string_digest.h"
#include "common/ui/small_window_helpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmSkrotnik::TFrmSkrotnik(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Hash the string"));

    // Object names let each field and button be found by name, for example with findChild.
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("input"));
    m_input->setMinimumWidth(340);
    m_hashed = new QLineEdit;
    m_hashed->setObjectName(QStringLiteral("hashed"));
    MakeInfoField(*m_hashed);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("String:"), m_input);
    form->addRow(QStringLiteral("Hashed string:"), m_hashed);

    auto *hashButton = new QPushButton(QStringLiteral("Hash"));
    hashButton->setObjectName(QStringLiteral("hashButton"));
    auto *closeButton = new QPushButton(QStringLiteral("Close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *bottomBar = new QHBoxLayout;
    bottomBar->addWidget(hashButton);
    bottomBar->addStretch();
    bottomBar->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(bottomBar);

    connect(hashButton, &QPushButton::clicked, this, &TFrmSkrotnik::hash);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmSkrotnik::hash()
{
    // The text goes to DigestText exactly as typed; nothing here trims it first.
    m_hashed->setText(DigestText(m_input->text()));
}
