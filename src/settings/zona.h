#pragma once
// Time zones of the system's database, by their IANA names.

#include <QString>
#include <QStringView>
#include <QTimeZone>

namespace tavo {

// Whether the name is a zone of the system's database. Only such names are
// ever handed to QTimeZone: a name read from a file or typed is never taken
// as a path into the database's folder.
bool zonanota(QStringView nome);

// The zone of that name; an invalid zone for an empty or unknown name.
QTimeZone zonadinome(const QString& nome);

}  // namespace tavo
