#include "settings/zona.h"

#include <QList>
#include <algorithm>

namespace tavo {
namespace {

// The database's names, sorted, read once.
const QList<QByteArray>& nomizone()
{
    static const QList<QByteArray> nomi = [] {
        QList<QByteArray> n = QTimeZone::availableTimeZoneIds();
        std::sort(n.begin(), n.end());
        return n;
    }();
    return nomi;
}

}  // namespace

bool zonanota(QStringView nome)
{
    if (nome.isEmpty())
        return false;
    const QByteArray chiave = nome.toUtf8();
    return std::binary_search(nomizone().cbegin(), nomizone().cend(), chiave);
}

QTimeZone zonadinome(const QString& nome)
{
    return zonanota(nome) ? QTimeZone(nome.toUtf8()) : QTimeZone();
}

}  // namespace tavo
