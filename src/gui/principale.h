#pragma once
// The main window `tavo`: the frame that holds the parameter window and,
// while the user keeps it open, the drawing window. It runs the document's
// start-up and close request, holds the printer, and carries out the commands
// of both windows' menus: the document commands, the recent files, the
// printer dialog, drawing and printing. A settings file dropped on it opens
// as Open would. Where it and the drawing window stood is kept in the user's
// preferences and found again when they open.

#include <QMainWindow>
#include <QPointer>
#include <chrono>
#include <memory>

#include "gui/menu.h"

class QMdiArea;
class QMdiSubWindow;
class QPrinter;

namespace tavo {

// Why the windows cannot open here (no display for the platform Qt would
// use), or an empty string when they can. Asked before any QApplication
// exists, since Qt aborts when it finds no display.
QString mancadisplay();

class Documento;
class FinestraDisegno;
class FinestraParametri;
class Interlocutore;
struct Esito;
struct ValoriPagina;
struct OpzioniFoglio;

class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    FinestraPrincipale(Documento& documento, Interlocutore& utente, QWidget* parent = nullptr);
    ~FinestraPrincipale() override;

    // The start-up: busy pointer, the defaults file or the language window
    // and the start values, then the parameter window shown, Save disabled.
    void avvia();

    FinestraParametri* parametri() const { return bus_; }
    FinestraDisegno* disegno() const;  // null while closed
    QMdiArea* area() const { return area_; }

    // The printer the program prints to. Replacing it (tests give one that
    // fails) refreshes the sheet values.
    QPrinter& stampante() const { return *stampante_; }
    void impostastampante(std::unique_ptr<QPrinter> stampante);

    // `leggistampante`: the printer's page values into the sheet fields; the
    // drawing window follows them when it keeps the sheet's proportions.
    ValoriPagina leggistampante();

    // The commands of the Calculations and File menus beyond the document's.
    void apridisegno();      // "open window drawing"
    void comandodisegno();   // "Draw solar compass"
    void comandostampa();    // "Print solar compass"
    void comandostampante(); // "Printer..."
    void comandoesporta();   // "Export...": PDF, SVG, PNG, DXF or CSV of the sheet
    // The i-th recent file (0 the most recent), opened as Open would; one that
    // is no longer there leaves the list, with a message.
    void aprirecente(int indice);

    // The drawing window's sheet items (scale bar, clear labels), kept in the
    // user's preferences, not in the settings file.
    OpzioniFoglio foglio() const;

    // While a pass runs: the draw and print commands are off.
    bool passataincorso() const { return passata_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    // The File, Info and drawing commands, for the menus of each window.
    Comandi comandi();
    void aggiornacomandi();
    // The parameter window's frame fitted to the window after its texts
    // changed, within the area.
    void adattacornice();
    void mostraesito(const Esito& esito);
    // The recent files' items of both windows from the user's preferences.
    void aggiornarecenti();
    void ricordadisegno(const QMdiSubWindow& cornice);
    std::chrono::year_month_day oggi() const;

    Documento& documento_;
    Interlocutore& utente_;
    QMdiArea* area_;
    FinestraParametri* bus_ = nullptr;
    QMdiSubWindow* sottobus_ = nullptr;
    QPointer<FinestraDisegno> disegno_;
    std::unique_ptr<QPrinter> stampante_;
    bool passata_ = false;
};

}  // namespace tavo
