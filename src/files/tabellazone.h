#pragma once
// The reference cities of the system's table of time zones (zone1970.tab):
// one line a zone, "CC[,CC]<tab>±DDMM[SS]±DDDMM[SS]<tab>Zone/Name[<tab>comment]",
// the coordinates in ISO 6709 form, lines starting with '#' commented out.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

// A reference city's place, in whole seconds of arc: latitude positive north
// (-324000..324000), longitude positive east (-648000..648000).
struct CittaZona {
    int latitudine = 0;
    int longitudine = 0;
    bool operator==(const CittaZona&) const = default;
};

// The city of `zona` among the table's lines; nothing when no line names it
// or its coordinates are not well formed. Comment lines, blank lines and
// lines of fewer than three columns are passed over.
std::optional<CittaZona> cittadizona(const QStringList& righe, QStringView zona);

// The system's table: zone1970.tab in $TZDIR, else in /usr/share/zoneinfo.
QString percorsotabellazone();

// The city of `zona` from the table at `percorso`; nothing when the file
// cannot be read (missing, not a regular file, larger than a megabyte) or
// does not name the zone.
std::optional<CittaZona> leggicittadizona(QStringView zona, const QString& percorso);

// After the user chose the known zone `zona`: when the table names its
// reference city, asks whether its coordinates should become the latitude
// and longitude, and on Yes fills the degree, minute and second boxes and the
// hemispheres. Returns whether it filled them; a zone the table does not
// name (an alias, "UTC") asks nothing.
bool proponicitta(Impostazioni& imp, Interlocutore& utente, const QString& zona,
                  const QString& percorso = percorsotabellazone());

}  // namespace tavo
