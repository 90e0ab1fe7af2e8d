#pragma once
// The user's preferences: what the windows keep from one run to the next
// (the drawing window's sheet items, where the windows stood, the recent
// files). One file beside the defaults file, written atomically by
// QSettings; never part of a settings file. The command line reads and
// writes none of it.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "gui/menu.h"

namespace tavo {

QString filepreferenze();

// A menu item's check mark, kept under the item's name.
bool leggipreferenza(NomeAzione nome, bool predefinita);
void scrivipreferenza(NomeAzione nome, bool valore);

// Any other preference, under its key; an invalid QVariant while unset.
namespace chiavi {
inline constexpr char geometriaprincipale[] = "finestre/principale";  // QWidget::saveGeometry
inline constexpr char geometriadisegno[] = "finestre/disegno";        // QRect in the area
inline constexpr char recenti[] = "recenti";                          // QStringList
}  // namespace chiavi
QVariant leggipreferenza(const char* chiave);
void scrivipreferenza(const char* chiave, const QVariant& valore);

// The recent files: the last ones opened or saved, most recent first, each
// once, as the user sees its path (absolute, with the system's separators);
// at most `massimorecenti`, the File menu's items.
QStringList filerecenti();
void impostafilerecenti(const QStringList& elenco);
// The path as the list keeps it.
QString percorsorecente(const QString& percorso);
// `elenco` with `percorso` first, taken out of wherever it stood before and
// the oldest dropped beyond the most the list holds.
QStringList conrecente(QStringList elenco, const QString& percorso);

}  // namespace tavo
