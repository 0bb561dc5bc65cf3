#pragma once
// Drawing the pieces of a listing row: a run of text at a pixel position, a cell's text within its
// cell, the cell cursor's frame. Text is the model's bytes shown as Latin-1.
#include "model/listings/listing_style.h"

#include <QRect>

#include <string>
#include <string_view>

class QPainter;

// Draws `text` with its top at y, starting at x, in `colour`; the first `skip` characters are cut
// off (a window's horizontal offset).
void DrawRun(QPainter& painter, int x, int y, std::string_view text, Rgb colour, int skip = 0);

// Draws `text`, one character a byte (Latin-1), with the painter's font and pen, its baseline
// starting at `origin`: what QPainter::drawText draws, with the glyphs placed directly.
void DrawLatin1(QPainter& painter, QPoint origin, std::string_view text);

// The cell of grid column `left`..`right` whose row begins at y: 14 pixels high.
QRect CellRect(int left, int right, int y);

// A cell's text from its left edge + 3 to its right edge, vertically centred, right-aligned when
// asked; clipped to the cell. A right-aligned number too wide for the cell shows fewer decimals.
void DrawCellText(QPainter& painter, const QRect& cell, std::string_view text, bool rightAligned, Rgb colour);

// The cursor's raised frame inside a cell: white along the left and top, grey along the right and
// bottom, doubled inside.
void DrawCellFrame(QPainter& painter, const QRect& cell);

// A number being typed into a cell: the cell's inside white, the text right-aligned in black.
void DrawEditText(QPainter& painter, const QRect& cell, std::string_view text);

QString Latin1(std::string_view text);

// A heading over a grid column: at the column's left edge, or ending at its right edge.
void DrawColumnHeading(QPainter& painter, const QRect& cell, std::string_view text, bool rightAligned);
