#pragma once

#include "View/Form/Form_races/Race_list_board.h"

#include <BrenvikLib/Record_types.h>

#include <vector>

class QLCDNumber;
class QString;
class QWidget;

// Shows the text on the counter, first giving it as many digits as the text needs (never fewer
// than it has), so that a long number is shown whole and never leaves the old one standing.
void set_counter_text(QLCDNumber* counter, const QString& text);

// When the brush is set, both counters fill their background with its colour; else nothing
// changes.
void set_counter_brush(const boost::optional<QBrush>& brush, QLCDNumber* top, QLCDNumber* bottom);

// Fills the board of that kind set up on `board` (its columns found by their object names
// widget_<key>, label_<key>_all and label_<key>_individual): the tooltip of each column (rank
// counts per competition, or the shooting figures), the counters, then the colours.
void fill_race_list_board(QWidget* board, Race_list_kind kind, const Races_statistics& statistics,
                          const std::vector<Competition>& competitions);
