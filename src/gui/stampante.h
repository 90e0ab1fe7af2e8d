#pragma once
// The system printer the program prints to: choosing it, reading its page
// values into the sheet fields, and what a print of the dial takes from it.

#include <QString>
#include <memory>

#include "printing/carta.h"
#include "printing/coda.h"
#include "printing/esportazione.h"

class QPrinter;

namespace tavo {

class Impostazioni;

// The system's default printer at its own resolution; with no printer
// installed, PDF output on the locale's default paper (with no margins, a
// file having none), so that the sheet values always exist and printing
// always has somewhere to go.
std::unique_ptr<QPrinter> creastampante();

// Whether the printer writes a PDF file instead of going to a print queue.
bool stampasufile(const QPrinter& stampante);

// `leggistampante`: the printer's resolution, printable area in device
// pixels (smaller than the paper) and orientation, shown in dimp(0..2).
ValoriPagina leggistampante(const QPrinter& stampante, Impostazioni& imp);

// What a print needs of the printer, read on the window's thread: the page
// and resolution the printer reports (so the composed page is the one the
// printer would paint on), the queue and the job's options, or `file` when
// the printer writes a PDF file.
LavoroStampa lavorostampa(const QPrinter& stampante, const QString& file = {});

}  // namespace tavo
