#pragma once
// What the parameter window's fields do when the user edits them, as rules
// the window calls: the key filter of the text fields, the colour and font
// choices, the font string. Which fields mark the settings changed is the
// field table's `notifica` (every field but `estensione`, `posiz`,
// `posizleg` and `autocar`); the model marks them itself on every change.

#include <QChar>
#include <QFont>
#include <QString>
#include <optional>

#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

// A key typed into a text field: the character to insert, or nothing when
// the key is swallowed (the window beeps). Digit fields take 0-9 and
// Backspace only; `luogo` takes everything, a double quote becoming an
// apostrophe. Other fields take every key.
std::optional<QChar> filtratasto(Rif campo, QChar tasto);

// The font string of a font: face name, ", ", the point size in shortest
// decimal form ("12", "10.5"), then ", B" when bold and ", I" when italic.
QString stringacarattere(const QFont& carattere);

// The font dialog (not preset with the current font): the new string, or
// `attuale` unchanged when the dialog is cancelled or gives no face name.
QString cambiacarattere(const QString& attuale, Interlocutore& utente);

// A click on a font field: the field gets the string of the chosen font and
// the settings count as changed, even when the dialog was cancelled.
void cliccacarattere(Impostazioni& imp, Rif campo, Interlocutore& utente);

// A click on a colour swatch: the colour dialog (not preset with the
// swatch's colour); the chosen colour, marking changed. A cancelled dialog
// changes nothing and marks nothing.
void cliccacolore(Impostazioni& imp, Rif campo, Interlocutore& utente);

}  // namespace tavo
