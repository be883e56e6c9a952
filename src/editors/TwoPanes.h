#pragma once

// The two panes of the date and temperature editors: general settings and the parts that the page shows.

#include <initializer_list>

class QGridLayout;
class QSplitter;
class QWidget;

/// Puts the panes side by side on the desktop, with a line's gap before the second; in the touch build they
/// stay one above the other, a quarter line apart. Either way the user cannot move or fold them.
void arrangePanes(QSplitter& splitter, QGridLayout& second);

/// In the touch build, gives the label column (0) of each grid the width of the widest label, so that the
/// fields of the panes line up. Does nothing on the desktop, whose panes stand side by side.
void alignLabelColumns(std::initializer_list<QGridLayout*> grids, std::initializer_list<QWidget*> labels);
