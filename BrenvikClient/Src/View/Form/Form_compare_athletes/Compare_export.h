#pragma once

#include "View/Base/Table_export.h"

class Form_compare_athletes;

// Exports the comparison table as the view shows it: the header in row 1, one row per table row.
// In the "All" mode a race column takes three spreadsheet columns under a merged header (race rank,
// shooting, speed rank); in the other modes one. Every race figure sits centred on its kind's
// colour, also when empty. A table without rows exports nothing. A Spreadsheet::Automation_error is
// reported through the environment and nothing is published; other exceptions pass.
void export_compare_to_excel(Form_compare_athletes* form, const Export_environment& environment = {});
