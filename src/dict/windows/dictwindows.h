#pragma once
// The dictionary windows as the main program sees them.
class QComboBox;

// Registers the 25 dictionary window classes by class name (program start).
void RegisterDictWindows();

// Fills the combo box with the years that have waste-catalogue rows, in
// ascending order, each item carrying a TScIdName; selects the item of
// selectId, or nothing when no year has that id.
void FillLataSoTL(QComboBox *combo, int selectId);
