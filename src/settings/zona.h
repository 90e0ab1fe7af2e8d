#pragma once
// Time zones of the system's database, by their IANA names.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

namespace tavo {

// Whether the name is a zone of the system's database. Only such names are
// ever handed to QTimeZone: a name read from a file or typed is never taken
// as a path into the database's folder.
bool zonanota(QStringView nome);

// The zone of that name; an invalid zone for an empty or unknown name.
QTimeZone zonadinome(const QString& nome);

// Every name of the system's database, sorted.
const QStringList& elencozone();

// The row of the GMT list (campi::righegmt) whose offset is `secondi` east
// of UTC; -1 when no row has it.
int rigagmtdioffset(int secondi);

// The row of the GMT list of the zone's standard offset (summer time left
// out) at `quando`; -1 for an empty or unknown name, or an offset no row has
// (only Qt's own "UTC+08:30"-style names have one today).
int rigagmtdizona(const QString& nome, const QDateTime& quando);

// Up to `quanti` names of `noti` closest to `nome`, for a name that is not
// known: first those that hold it (ignoring case), then those whose last part
// (after the last '/') is the fewest edits from the last part of `nome`;
// ties in name order.
QStringList nomivicini(QStringView nome, const QStringList& noti, qsizetype quanti = 5);

// What to say of a name that is no zone of the database: the text number of
// the message and its arguments (the name, and the closest known names).
struct ZonaIgnota {
    int messaggio;
    QStringList argomenti;
};
ZonaIgnota zonaignota(const QString& nome);

}  // namespace tavo
