#include "files/righe.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tavo {
namespace {

constexpr char bom[] = "\xEF\xBB\xBF";
constexpr char nomepagina[] = "windows-1252";

// The single-byte code page. Its converters come from ICU; should a Qt build
// lack them, Latin-1 holds every text of the table as well. (Converters are
// built in place: a moved ICU converter stops reporting errors.)
QString dapagina(QByteArrayView dati)
{
    QStringDecoder pagina(nomepagina);
    if (pagina.isValid())
        return pagina(dati);
    QStringDecoder latino(QStringConverter::Latin1);
    return latino(dati);
}

// The text in the code page; nothing when a character does not fit.
std::optional<QByteArray> inpagina(const QString& testo)
{
    QStringEncoder pagina(nomepagina);
    if (pagina.isValid()) {
        QByteArray dati = pagina(testo);
        return pagina.hasError() ? std::nullopt : std::optional(dati);
    }
    QStringEncoder latino(QStringConverter::Latin1);
    QByteArray dati = latino(testo);
    return latino.hasError() ? std::nullopt : std::optional(dati);
}

}  // namespace

std::optional<QString> cercavalore(const QStringList& righe, QStringView chiave)
{
    // Lines are stored trimmed, so a line with an empty value has lost the
    // blank that ends its key ("place=" for "place= "): it is still there.
    const QStringView tronca = chiave.trimmed();
    for (const QString& r : righe) {
        if (r.startsWith(chiave))
            return QStringView(r).mid(chiave.size()).trimmed().toString();
        if (tronca.size() < chiave.size() && r == tronca)
            return QString();
    }
    return std::nullopt;
}

QString leggivalore(const QStringList& righe, QStringView chiave)
{
    return cercavalore(righe, chiave).value_or(QString());
}

QStringList togliriga(QStringList righe, QStringView chiave)
{
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (righe[i].startsWith(chiave)) {
            righe.removeAt(i);
            break;
        }
    }
    return righe;
}

QStringList decodificarighe(QByteArrayView dati)
{
    QString testo;
    if (dati.startsWith(bom)) {
        QStringDecoder utf8(QStringConverter::Utf8);
        testo = utf8(dati.sliced(3));
    } else {
        testo = dapagina(dati);
    }

    QStringList righe;
    const auto pezzi = QStringView(testo).split(QChar('\n'));
    for (qsizetype i = 0; i < pezzi.size(); ++i) {
        // The piece after the last line end is no line.
        if (i == pezzi.size() - 1 && pezzi[i].isEmpty())
            break;
        righe.append(pezzi[i].trimmed().toString());
    }
    return righe;
}

EsitoFile leggirighe(const QString& percorso, QStringList& righe)
{
    EsitoFile esito;
    esito.percorso = percorso;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        esito.stato = EsitoFile::errore;
        esito.motivo = file.errorString();
        return esito;
    }
    // Bounded read: a device or a huge file must not exhaust memory.
    const QByteArray dati = file.read(dimensionemassima + 1);
    if (file.error() != QFileDevice::NoError) {
        esito.stato = EsitoFile::errore;
        esito.motivo = file.errorString();
        return esito;
    }
    if (dati.size() > dimensionemassima) {
        esito.stato = EsitoFile::rifiutato;
        return esito;
    }

    righe = decodificarighe(dati);
    return esito;
}

QByteArray codificarighe(const QStringList& righe)
{
    QString testo;
    for (const QString& r : righe)
        testo += r + QLatin1String("\r\n");
    if (const auto pagina = inpagina(testo))
        return *pagina;
    QStringEncoder utf8(QStringConverter::Utf8);
    return QByteArray(bom) + QByteArray(utf8(testo));
}

EsitoFile scrivirighe(const QString& percorso, const QStringList& righe)
{
    EsitoFile esito;
    esito.percorso = percorso;
    const QByteArray dati = codificarighe(righe);

    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        esito.stato = EsitoFile::errore;
        esito.motivo = file.errorString();
        file.cancelWriting();
    }
    return esito;
}

}  // namespace tavo
