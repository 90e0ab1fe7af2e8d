#pragma once
// The main window `tavo`: the frame that holds the parameter window (and,
// later, the drawing window). It runs the document's start-up and close
// request and connects the menus of its windows to the document commands.

#include <QMainWindow>

class QMdiArea;

namespace tavo {

// Why the windows cannot open here (no display for the platform Qt would
// use), or an empty string when they can. Asked before any QApplication
// exists, since Qt aborts when it finds no display.
QString mancadisplay();

class Documento;
class FinestraParametri;
class Interlocutore;

class FinestraPrincipale : public QMainWindow {
    Q_OBJECT
public:
    FinestraPrincipale(Documento& documento, Interlocutore& utente, QWidget* parent = nullptr);

    // The start-up: busy pointer, the defaults file or the language window
    // and the start values, then the parameter window shown, Save disabled.
    void avvia();

    FinestraParametri* parametri() const { return bus_; }
    QMdiArea* area() const { return area_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // The File and Info items shared by the windows that carry them.
    void collegamenu(QWidget* finestra);

    Documento& documento_;
    Interlocutore& utente_;
    QMdiArea* area_;
    FinestraParametri* bus_ = nullptr;
};

}  // namespace tavo
