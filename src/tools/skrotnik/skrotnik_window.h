#pragma once
// The only window of Skrotnik: the digest of a text, exactly as the main
// program computes it for passwords and the administrator key.
#include <QWidget>

class QLineEdit;

class TFrmSkrotnik : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSkrotnik(QWidget *parent = nullptr);

private:
    void hash();

    QLineEdit *m_input;
    QLineEdit *m_hashed;
};
