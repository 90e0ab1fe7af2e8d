#pragma once
// The outcome of everything the user can set going: a check, a file read or
// written, a drawing pass, an export, a print. It says what happened and
// carries the message that tells it, by text number (so that it comes out in
// the language of the moment), with the tab and field to show.
//
// Whoever gets an outcome back decides whether the user hears of it: a
// function that returns one says nothing of it itself. The windows show it
// with `presenta`, the command line writes its line with `rendiconto`.

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "settings/interlocutore.h"

namespace tavo {

struct [[nodiscard]] Esito {
    enum Stato {
        fatto,      // carried out
        fermato,    // stopped by a check: its message, or a question answered No
        annullato,  // cancelled by the user
        occupato,   // another pass was running: nothing was drawn
        rifiutato,  // not acceptable: an option, a size, a file that is not ours, lines not taken
        errore,     // could not be carried out: a file not read or written, a page not drawn, a job not printed
    };
    Stato stato = fatto;
    int titolo = 0;          // text number of the title; 0: a line of the command line's own
    bool maiuscolo = false;  // the title upper-cased
    int messaggio = 0;       // text number of the message; 0: nothing to tell
    // What goes in place of %1, %2 ... of an added text, or of the "..." of
    // a text of the first table.
    QStringList argomenti{};
    int seguito = 0;         // a text on a line of its own after the message, 0 for none
    Icona icona = Icona::informazione;
    bool beep = false;       // a beep before the message
    int tab = -1;            // the parameter window's tab to show, -1 for none
    int fuoco = -1;          // the field to focus (Impostazioni::id), -1 for none
    // The user has already been told why, in the dialogs (the check that
    // stopped it spoke, or was answered No): the windows add nothing. The
    // command line still ends with the outcome's own line.
    bool presentato = false;

    bool riuscito() const { return stato == fatto; }
    explicit operator bool() const { return riuscito(); }
};

// An outcome with the value the call derived beside it (the place values of
// a check, the layout of a pass, the lines of a file). The value is only
// worth reading where the call says so.
template <typename T>
struct [[nodiscard]] Con {
    Esito esito;
    T valore{};
};

// The title and the message in the current language.
QString titolodi(const Esito& esito);
QString messaggiodi(const Esito& esito);

// Shows the outcome's message (after a beep, if it asks one) unless it has
// none or the user has already been told.
void presenta(Interlocutore& utente, const Esito& esito);

// The command line's exit status: 0 done, 2 stopped by a check or refused,
// 1 anything else that went wrong.
int statouscita(const Esito& esito);

// The command line's end of an outcome: its message on `errori` ("title:
// message" when it has a title, as the dialogs' echo writes it), then the
// exit status.
int rendiconto(const Esito& esito, QTextStream& errori);

}  // namespace tavo
