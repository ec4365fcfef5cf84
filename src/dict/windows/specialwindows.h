#pragma once
// The dictionary windows with behaviour of their own, and the three choosers
// built on them (modal "LW" windows for the fee windows).
//
//   TSoTgLW lw;  lw.UstawRok(rokStOplId);
//   if (lw.Choose()) { ... dmfDict->qrySoTG current row ... }
#include "dict/windows/dictwindow.h"

// Tabela G: the rows of every year until a year is set on the shared dataset.
class TSoTG : public TDictWindow {
    Q_OBJECT
public:
    explicit TSoTG(QWidget *parent = nullptr);
    // Re-reads the dataset with the rows of that year only (0 = every year).
    void UstawRok(int rokId);
};

// Water intake coefficients. The dataset is shared with the chooser, which
// narrows it to one intake type: every showing sets the window's own record
// filter again (none here).
class TWspRoznPw : public TDictWindow {
    Q_OBJECT
public:
    explicit TWspRoznPw(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    virtual void ApplyRecordFilter();
};

class TKodyRdzSc : public TDictWindow {
    Q_OBJECT
public:
    explicit TKodyRdzSc(QWidget *parent = nullptr);
};

// Substance chooser of the air windows: active rows of the year set.
class TSoTgLW : public TSoTG {
    Q_OBJECT
public:
    explicit TSoTgLW(QWidget *parent = nullptr);
};

// Sewage kind code chooser: active and inactive codes.
class TKodyRdzScLW : public TKodyRdzSc {
    Q_OBJECT
public:
    explicit TKodyRdzScLW(QWidget *parent = nullptr);
};

// Water intake coefficient chooser: active coefficients of one intake type
// (100 underground, 101 surface).
class TWspRoznPwLW : public TWspRoznPw {
    Q_OBJECT
public:
    explicit TWspRoznPwLW(int tuwId, QWidget *parent = nullptr);

protected:
    void ApplyRecordFilter() override;

private:
    int tuwId_;
};
