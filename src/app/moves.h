#ifndef TABLETOP_APP_MOVES_H
#define TABLETOP_APP_MOVES_H

// Taking figures up and putting them down, by mouse and keyboard, as the
// callbacks share it.

// Records a move of figure (an index into g_figures) taken up at
// (from_x, from_z), if it now stands elsewhere.
void RecordMove(int figure, float from_x, float from_z);

// Puts a figure that the keyboard has taken up back where it was taken
// up; false when none is taken up.
bool PutBackTakenUpFigure();

#endif
