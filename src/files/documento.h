#pragma once
// The document: the one settings record, the file it is attached to, and the
// commands on it that the windows and the command line share (start-up,
// New, Open, Save, Save as, Save as default, Load start values, the
// unsaved-changes prompt, the language switch and the close request).
//
// The windows only ask and show: every question and dialog goes through the
// `Interlocutore`, every decision is taken here. The windows listen to
//   - `nomecambiato` for the parameter window's caption (the document name),
//   - `fileusato` for the recent files' list,
//   - `Impostazioni::abilitasalva` for the Save items of both windows,
//   - `avvisolingua().linguacambiata` to re-caption themselves,
// and apply the tab and focus of a check's `Esito` themselves.
//
// Every failure to read or write a file reaches the user as one message
// naming the file and the reason, and the command then changes nothing else.

#include <QObject>
#include <QString>

#include "files/righe.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

// Text number of the new document's name, "(nuovo)" / "(new)".
inline constexpr int testonuovo = 122;

class Documento : public QObject {
    Q_OBJECT
public:
    // Works on `imp` and talks through `utente`; both must outlive it. The
    // defaults file is `percorsopredefiniti()`.
    Documento(Impostazioni& imp, Interlocutore& utente, QObject* parent = nullptr);

    Impostazioni& impostazioni() const { return imp_; }

    // The document name: text 122 in the current language while the settings
    // are attached to no file, else the file's full path. A language switch
    // translates the first and keeps the second.
    QString nome() const;
    QString percorso() const { return percorso_; }  // empty while new
    bool nuovo() const { return percorso_.isEmpty(); }

    // Start-up. With no language set, reads the defaults file: a valid one
    // gives the language and the settings; one that is not ours is moved
    // aside as "tavo.ini.invalid" (replacing an older one). Otherwise asks
    // for a language (`Interlocutore::sceglilingua`; a window closed without
    // a choice takes Italian under an Italian system locale, else English)
    // and loads the start values. Ends with a new document, the changed flag
    // cleared and the Save items disabled. Returns whether the defaults file
    // gave the settings (false: the language was asked).
    bool avvia();

    // The close request (Exit of either window and the frame's close box).
    // Runs the unsaved-changes prompt; unless it was cancelled, rewrites the
    // defaults file's language line and returns true: the program may end.
    // false: keep running, nothing was touched.
    bool chiudi();

    // The unsaved-changes prompt "Save changes ?" (Yes/No/Cancel, empty
    // title), only while the changed flag is set. Yes saves (asking a name
    // for a new document), No drops the changes. Returns whether the caller
    // may go on: false after Cancel, a cancelled name or a failed save.
    bool salvacambiamenti();

    // The save-as dialog; the chosen path, empty when cancelled.
    QString sceglinome();

    // The File menu commands. Each returns whether it was carried out; a
    // cancelled prompt or dialog, or a file that could not be read or
    // written, returns false and leaves the document as it was.
    bool nuovodocumento();      // the defaults file's settings, else the start values
    bool apridocumento();       // asks a file with the open dialog
    bool apridocumento(const QString& percorso);  // Open of a known file: the prompt, then the file
    bool aprifile(const QString& percorso);  // Open without the dialog (and without the prompt)
    bool salvadocumento();      // to the document's path; a new document asks a name
    bool salvaconnome();        // always asks a name
    bool salvapredefinito();    // writes the defaults file; name and Save items stay
    bool caricavaloriavvio();   // the built-in start values

    // The language switch: the prompt, then the language window. A new
    // language re-captions the windows (through `avvisolingua()`), keeps the
    // selection of every translated list and counts the settings as changed.
    // The same language, or a window closed without a choice, changes
    // nothing. Returns whether the language changed.
    bool cambialingua();

signals:
    void nomecambiato(const QString& nome);
    // A file was opened or saved as the document (not the defaults file).
    void fileusato(const QString& percorso);

private:
    bool scrivi(const QString& percorso);
    bool leggi(const QString& percorso);
    void impostapercorso(const QString& percorso);
    void pulisci();

    Impostazioni& imp_;
    Interlocutore& utente_;
    QString percorso_;
};

// The file dialogs' single file type, "text (*.nrd)", title and suffix.
DialogoFile dialogosalva();
DialogoFile dialogoapri();

// The language a start-up takes when the language window is closed without a
// choice: Italian under an Italian system locale, else English.
int linguadisistema();

}  // namespace tavo
