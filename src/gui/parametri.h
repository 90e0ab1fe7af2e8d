#pragma once
// The parameter window `bus`: a view of the settings record on five tabs,
// with the File, Calculations and Info menus. Every control is made by
// walking the record's field table and bound to its field both ways; the
// window keeps no value of its own. Its menus run the commands that the
// main window gives it.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "gui/menu.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QTabWidget;

namespace tavo {

class Impostazioni;
struct Esito;
class Interlocutore;

class FinestraParametri : public QWidget {
    Q_OBJECT
public:
    FinestraParametri(Impostazioni& imp, Interlocutore& utente, const Comandi& comandi, QWidget* parent = nullptr);

    // Every caption, tab title, menu item and translated list in the current
    // language; the lists keep the record's selections.
    void impostabus();
    // Ticks the Calculations menu item of tab i alone.
    void aggiornatab(int i);
    // After a check stopped: its tab shown and its field focused.
    void mostraesito(const Esito& esito);

    QAction* azione(NomeAzione nome) const;
    QTabWidget* schedario() const { return schedario_; }
    // The control of a field (by its Impostazioni::id).
    QWidget* controllo(int id) const { return controlli_.at(std::size_t(id)); }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void creacampi();
    QWidget* creacampo(int id);
    void aggiorna(int id);  // record -> control
    void creamenu(const Comandi& comandi);
    void creaschede();
    void preparazona();
    void modificatesto(int id, const QString& testo);  // a user's edit of a text field
    void confermazona();  // the zone typed or chosen is final: offer its city once

    // Layout helpers.
    QWidget* campo(const char* nome, int indice = -1) const;
    QLabel* etichetta(int numero);
    QGroupBox* cornice(int numero);
    void traduci(std::function<void()> didascalia);

    Impostazioni& imp_;
    Interlocutore& utente_;
    std::vector<QWidget*> controlli_;
    std::vector<std::function<void()>> didascalie_;
    QTabWidget* schedario_ = nullptr;
    QMenuBar* menu_ = nullptr;
    int inmodifica_ = -1;      // the text field whose user edit is being applied, -1 for none
    QString zonaconfermata_;  // the zone as last confirmed by the user or loaded
};

}  // namespace tavo
