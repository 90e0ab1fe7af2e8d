#pragma once
// The settings record: every value that describes one solar compass, each
// field named after the control of the parameter window that shows it
// (`luogo`, `latitudine(0..2)`, `cuof(0..1)` ...). The window is a view of this
// model; files, checks and drawing passes read and write the same fields.

#include <QObject>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>
#include <vector>

#include "settings/campi.h"

namespace tavo {

// A field's name as written in code, checked while compiling: a misspelt
// name does not build.
struct NomeCampo {
    std::string_view nome;
    consteval NomeCampo(const char* n) : nome(n)
    {
        if (!campi::esistenome(nome))
            throw "no field of this name";  // stops the compilation
    }
};

// A reference to one field: `"luogo"` (checked while compiling, index
// included), `{"latitudine", i}` (name checked while compiling, a missing
// index stops the program in every build), or a field number from
// `Impostazioni::id`, where -1 (unknown) makes every getter return an empty
// value and every setter do nothing.
struct Rif {
    int id;
    Rif(int numero) : id(numero) {}
    template <std::size_t N>
    consteval Rif(const char (&nome)[N]) : id(idcostante(nome))
    {
    }
    Rif(NomeCampo nome, int indice);

private:
    static consteval int idcostante(std::string_view nome)
    {
        int i = 0;
        for (const auto& d : campi::tabellacampi) {
            if (d.nome == nome && d.indice == -1)
                return i;
            ++i;
        }
        throw "no field of this name without an index";
    }
};

class Impostazioni : public QObject {
    Q_OBJECT
public:
    explicit Impostazioni(QObject* parent = nullptr);

    static std::span<const DescrizioneCampo> campi();
    static int id(std::string_view nome, int indice = -1);
    static const DescrizioneCampo& descrizione(Rif campo);

    // Text fields. Code sets a text as it stands, however long and whatever
    // its characters: the maximum length and the digit filter bind typing
    // only (see `testodigitabile`), and the checks judge the value. Returns
    // false only when the field is not a text field.
    QString testo(Rif campo) const;
    bool impostatesto(Rif campo, const QString& valore);
    // Whether a user may type this text into the field: within its maximum
    // length and, for a digit field, digits only.
    static bool testodigitabile(Rif campo, const QString& valore);
    // Numeric use of a text: its leading decimal number; empty counts as 0.
    double numero(Rif campo) const;

    // Lists: selected row, -1 when none. An index outside the rows is refused.
    int riga(Rif campo) const;
    bool impostariga(Rif campo, int riga);
    QStringList righe(Rif campo) const;   // rows in the current language
    QString testoriga(Rif campo) const;   // selected row's text, empty when none

    // Option groups: whether a member is selected; selecting one deselects
    // the others of its group.
    bool scelto(Rif campo) const;
    void scegli(Rif campo);
    // Index of the selected member among `nome(primo..ultimo)`, -1 when none.
    int membroscelto(std::string_view nome, int primo, int ultimo) const;

    // Check boxes: 0 or 1.
    int spunta(Rif campo) const;
    void impostaspunta(Rif campo, int valore);

    // Colour swatches and font fields: set by code without marking changed.
    int colore(Rif campo) const;
    void impostacolore(Rif campo, int valore);
    QString carattere(Rif campo) const;
    void impostacarattere(Rif campo, const QString& valore);

    // Whether a control is enabled: `cuof(1)` and `giornif(1)` follow their
    // main lists, and `gmt` is not while `zona` holds a known zone.
    bool abilitato(Rif campo) const;

    // A load (a file, the start values, the lists put back after a language
    // switch) sets many fields at once, in any order: while an object of
    // this class lives, the setters notify as always but the enabling rules
    // wait; when the last one goes, they set what is enabled from the values
    // as loaded, and change no value. Outside a load, a setter is an edit:
    // choosing a main frequency that does not use its secondary list resets
    // that list to its first row and greys it out; choosing a known zone sets
    // `gmt` to the row of the zone's standard offset today (kept as it was
    // when no row has that offset) and greys it out, while an empty or
    // unknown zone leaves its row and lets it be chosen again.
    class Caricamento {
    public:
        explicit Caricamento(Impostazioni& imp);
        ~Caricamento();
        Caricamento(const Caricamento&) = delete;
        Caricamento& operator=(const Caricamento&) = delete;

    private:
        Impostazioni& imp_;
    };

    // The changed flag, 1 while the settings hold unsaved changes. Marking
    // changed (an edit) sets it and enables the Save items.
    bool modificato() const { return modificato_; }
    void segnamodificato();
    void impostamodificato(bool valore);  // the flag alone, Save items untouched

    // Whether the Save items are enabled. Kept apart from the changed flag:
    // Save as default clears the flag and leaves the items as they are.
    bool salvabile() const { return salvabile_; }
    void impostasalvabile(bool valore);  // announces abilitasalva(valore)

    // Selected tab of the parameter window, as last requested by code: the
    // start values show the first tab. (A check's stop reports its tab in
    // its outcome instead.)
    int tab() const { return tab_; }
    void mostratab(int tab);

signals:
    void valorecambiato(int id);                 // any value, set by anyone
    void abilitazionecambiata(int id, bool abilitato);
    void abilitasalva(bool abilita);
    void tabrichiesta(int tab);

private:
    struct Valore {
        QString testo;   // text and font fields
        int numero = 0;  // list row, option 0/1, check box, colour
    };
    void cambia(int id);  // after a value changed: notify and, on an edit, apply the enabling rules
    void abilita(int id, bool valore);
    void applicaabilitazioni();  // the enabled state of every ruled field, from the values

    std::vector<Valore> valori_;
    std::vector<bool> abilitati_;
    bool modificato_ = false;
    bool salvabile_ = false;
    int tab_ = 0;
    int caricamenti_ = 0;  // loads in progress
};

// Leading decimal number of a text (blanks, sign, digits, one decimal point);
// 0 when the text starts with none.
double numeroiniziale(QStringView testo);
// Whether a text is ASCII digits only (the empty text included): what a
// digits-only box can hold.
bool solocifre(QStringView testo);

// The start values of the field table, as one load; the display-only
// printer fields keep theirs, and the first tab is shown. Marks the settings
// changed as any load does: callers clear the flag.
void caricaavvio(Impostazioni& imp);

}  // namespace tavo
