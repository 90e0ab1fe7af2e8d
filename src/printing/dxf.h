#pragma once
// Files for the workshop, from a drawing kept as vectors: the drawing
// exchange file for cutting and engraving machines, and the table of shadow
// directions for laying a dial out by hand.

#include "printing/vettoriale.h"

class QIODevice;

namespace tavo {

// The drawing as a DXF file (AutoCAD 2000 text format), 1 unit = 1 mm, one
// layer per kind of element named in the current language: each run as a
// polyline (a single segment as a line), each piece of circle as an arc,
// texts at their places and heights. Characters beyond ASCII are written as
// \U+XXXX. Written into `uscita` a block at a time; false when a write fell
// short.
bool scrividxf(const Vettori& vettori, QIODevice& uscita);

// Layer name of a group, in the current language; the month labels' group is
// the labels' layer, which takes every text of the dial.
QString nomestrato(Strato strato);

// The table of shadow directions as CSV (comma-separated, "." as decimal
// point whatever the locale, UTF-8, CR LF line ends), one row a point of
// every hour line and date circle drawn, after a header row in the current
// language. Columns: element, time (hh:mm) or date (yyyy-mm-dd), visible run
// of that element (from 1), direction of the shadow in degrees clockwise from
// the North line (0 to 360), radius in millimetres, and the offset from UTC
// of the clock the time is read by (+01:00; with a time zone, that of the
// run's days or of the circle's day). A run of an hour line
// gives every point; an arc of a date circle its two ends, in clockwise
// order. `nord`: the North line points up the dial (down in the south).
// Written into `uscita` a block at a time; false when a write fell short.
bool scrivitabella(const Vettori& vettori, bool nord, QIODevice& uscita);

}  // namespace tavo
