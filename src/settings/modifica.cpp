/*
 * Implements the edit rules the parameter window calls. The key filter and the font string work
 * from the field table's description and a QFont alone. The font and colour clicks go through the
 * Interlocutore, whose dialogs may be windows or scripted answers, and then write the result into
 * Impostazioni.
 */
#include "settings/modifica.h"

#include <charconv>

namespace tavo {

std::optional<QChar> filtratasto(Rif campo, QChar tasto)
{
    const auto& d = Impostazioni::descrizione(campo);
    // Fields that are not text fields let every key through unchanged.
    if (d.tipo != Tipo::testo)
        return tasto;
    if (d.cifre) {
        // QChar(8) is Backspace, kept so a digit field can still be edited.
        if (tasto == QChar(8) || (tasto >= QChar('0') && tasto <= QChar('9')))
            return tasto;
        return std::nullopt;
    }
    // Every non-digit text field, not only `luogo`, turns a double quote into an apostrophe.
    return tasto == QChar('"') ? QChar('\'') : tasto;
}

QString stringacarattere(const QFont& carattere)
{
    // The size as a single-precision number in its shortest form: 10.5
    // stays 10.5 and 12 has no decimals.
    char cifre[32];
    // Without a precision, to_chars writes the shortest text that reads back to the same float, so
    // 32 bytes are enough.
    const auto fine = std::to_chars(std::begin(cifre), std::end(cifre), float(carattere.pointSizeF())).ptr;
    QString s = carattere.family() + QLatin1String(", ") + QLatin1String(cifre, fine - cifre);
    if (carattere.bold())
        s += QLatin1String(", B");
    if (carattere.italic())
        s += QLatin1String(", I");
    return s;
}

QString cambiacarattere(const QString& attuale, Interlocutore& utente)
{
    // The dialog starts from a default QFont. A result with an empty family counts the same as a
    // cancel.
    const std::optional<QFont> scelto = utente.sceglicarattere(QFont());
    if (!scelto || scelto->family().isEmpty())
        return attuale;
    return stringacarattere(*scelto);
}

void cliccacarattere(Impostazioni& imp, Rif campo, Interlocutore& utente)
{
    imp.impostacarattere(campo, cambiacarattere(imp.carattere(campo), utente));
    imp.segnamodificato();
}

void cliccacolore(Impostazioni& imp, Rif campo, Interlocutore& utente)
{
    // The dialog is preset to black. Only an actual choice writes the swatch and marks the
    // settings changed.
    if (const std::optional<int> scelto = utente.sceglicolore(colori::nero)) {
        imp.impostacolore(campo, *scelto);
        imp.segnamodificato();
    }
}

}  // namespace tavo
