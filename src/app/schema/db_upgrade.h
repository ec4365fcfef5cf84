#pragma once
// The upgrade of an older database, step by step up to the required version.
//   TdmfDbUpGrade up(conn);
//   up.setProgress([](int step, int steps, const QString &text) { ... });
//   if (!up.Upgrade(v)) ...   // the failed step's error box has been shown
// Each step is one script (v1_v2 ... v6_v7); a failed step leaves the version
// unchanged and goes on from its failed statement when run again.
#include "script_runner.h"

#include <QString>
#include <functional>

class Connection;

// Called before each step: its number among the steps to run (1-based), how
// many steps run, and a Polish text naming the step.
using UpgradeProgress = std::function<void(int step, int steps, const QString &text)>;

class TdmfDbUpGrade {
public:
    explicit TdmfDbUpGrade(Connection &connection);

    void setProgress(UpgradeProgress progress) { m_progress = std::move(progress); }

    // Runs the steps from version v to the required one. On a failure shows
    // the error box "Błąd aktualizacji bazy danych (n -> n+1): " + the error
    // and returns false; a version below 1 fails without a box.
    bool Upgrade(int fromVersion);

    // Runs the step that ends at the given version (2..7); throws on failure.
    // A new database, removed again when creating fails, needs no record of
    // finished statements (ScriptRunner::Once).
    void RunStep(int toVersion, ScriptRunner::Mode mode = ScriptRunner::Resumable);

    static QString StepErrorText(int toVersion);

private:
    void checkStep7();

    Connection &m_connection;
    UpgradeProgress m_progress;
};
