#include "files/righe.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "resources/testi.h"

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

QStringView togliblank(QStringView testo)
{
    // Blanks only: a no-break space or another Unicode space is part of a
    // value (a name pasted from a web page), not padding.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
    qsizetype inizio = 0, fine = testo.size();
    while (inizio < fine && blank(testo[inizio]))
        ++inizio;
    while (fine > inizio && blank(testo[fine - 1]))
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

std::optional<QString> cercavalore(const QStringList& righe, QStringView chiave)
{
    // Lines are stored trimmed, so a line with an empty value has lost the
    // blank that ends its key ("place=" for "place= "): it is still there.
    const QStringView tronca = togliblank(chiave);
    for (const QString& r : righe) {
        if (r.startsWith(chiave))
            return togliblank(QStringView(r).mid(chiave.size())).toString();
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
    // With its byte order mark, or when the bytes are valid UTF-8 (what text
    // editors write), the file is UTF-8; otherwise it is in the code page.
    // Plain ASCII reads the same either way.
    QString testo;
    if (dati.startsWith(bom)) {
        QStringDecoder utf8(QStringConverter::Utf8);
        testo = utf8(dati.sliced(3));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        testo = utf8(dati);
        if (utf8.hasError())
            testo = dapagina(dati);
    }

    QStringList righe;
    const auto pezzi = QStringView(testo).split(QChar('\n'));
    for (qsizetype i = 0; i < pezzi.size(); ++i) {
        // The piece after the last line end is no line.
        if (i == pezzi.size() - 1 && pezzi[i].isEmpty())
            break;
        righe.append(togliblank(pezzi[i]).toString());
    }
    return righe;
}

namespace {

EsitoFile fallito(const QString& percorso, const QString& motivo)
{
    EsitoFile esito;
    esito.stato = EsitoFile::errore;
    esito.percorso = percorso;
    esito.motivo = motivo;
    return esito;
}

// The system's reason for the last failed call, in its own words.
QString motivosistema(int numero)
{
    const QString m = qt_error_string(numero);
    return m.isEmpty() ? testo(testi::erroresconosciuto) : m;
}

// A device error's text, or the system's reason when Qt has none to give.
QString motivodi(const QFileDevice& file, int numero)
{
    const QString m = file.errorString();
    if (numero != 0 && (m.isEmpty() || m == QLatin1String("Unknown error")))
        return motivosistema(numero);
    return m.isEmpty() ? testo(testi::erroresconosciuto) : m;
}

}  // namespace

std::optional<QString> controllascrittura(const QString& percorso)
{
    const QFileInfo info(percorso);
    // A symbolic link counts as what it points to.
    if (info.exists())
        return info.isFile() ? std::nullopt : std::optional(testo(testi::nonordinario));
    if (info.isSymLink())
        return testo(testi::nonordinario);  // dangling: it would be replaced by a file
    if (!QFileInfo(info.absolutePath()).isDir())
        return testo(testi::cartellamancante);
    return std::nullopt;
}

EsitoFile leggidati(const QString& percorso, QByteArray& dati)
{
    EsitoFile esito;
    esito.percorso = percorso;
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open handle: a FIFO or a
    // device must be refused, not waited on, and the check must be of the
    // very file that is read.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fallito(percorso, motivosistema(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fallito(percorso, testo(testi::nonordinario));
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fallito(percorso, motivodi(file, errno));
    }
#else
    file.setFileName(percorso);
    if (!QFileInfo(percorso).isFile())
        return fallito(percorso, testo(testi::nonordinario));
    if (!file.open(QIODevice::ReadOnly))
        return fallito(percorso, motivodi(file, errno));
#endif
    // Bounded read: a huge file must not exhaust memory.
    dati = file.read(dimensionemassima + 1);
    if (file.error() != QFileDevice::NoError)
        return fallito(percorso, motivodi(file, errno));
    if (dati.size() > dimensionemassima)
        return fallito(percorso, testo(testi::troppogrande));
    return esito;
}

EsitoFile leggirighe(const QString& percorso, QStringList& righe)
{
    QByteArray dati;
    const EsitoFile esito = leggidati(percorso, dati);
    if (esito.riuscito())
        righe = decodificarighe(dati);
    return esito;
}

ScritturaSicura::ScritturaSicura(const QString& percorso) : percorso_(percorso), file_(percorso) {}

ScritturaSicura::~ScritturaSicura() { annulla(); }

void ScritturaSicura::annulla()
{
    if (file_.isOpen()) file_.cancelWriting();
}

EsitoFile ScritturaSicura::apri()
{
    if (const auto motivo = controllascrittura(percorso_))
        return fallito(percorso_, *motivo);
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly))
        return fallito(percorso_, motivodi(file_, errno));
    EsitoFile esito;
    esito.percorso = percorso_;
    return esito;
}

std::optional<EsitoFile> ScritturaSicura::guasto() const
{
    if (file_.error() == QFileDevice::NoError) return std::nullopt;
    return fallito(percorso_, motivodi(file_, 0));
}

EsitoFile ScritturaSicura::concludi()
{
    // Every step is checked to its end: a write that fills the disk can pass
    // while the data still sits in a buffer, and the final flush inside
    // commit() does not always report its failure.
    const auto fallisce = [this](const QString& motivo) {
        const EsitoFile esito = fallito(percorso_, motivo);
        file_.cancelWriting();
        return esito;
    };
    errno = 0;
    if (file_.error() != QFileDevice::NoError || !file_.flush())
        return fallisce(motivodi(file_, errno));
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::fstat(file_.handle(), &st) != 0 || st.st_size != file_.pos())
        return fallisce(testo(testi::lunghezzaerrata));
    if (::fsync(file_.handle()) != 0)
        return fallisce(motivosistema(errno));
#endif
    errno = 0;
    if (!file_.commit())
        return fallito(percorso_, motivodi(file_, errno));
    EsitoFile esito;
    esito.percorso = percorso_;
    return esito;
}

EsitoFile scrividati(const QString& percorso, const QByteArray& dati)
{
    ScritturaSicura file(percorso);
    const EsitoFile aperto = file.apri();
    if (!aperto.riuscito())
        return aperto;
    // A write that stops short (a size limit, a disk filling up) says nothing
    // itself; the write of the rest then fails with the system's reason.
    qint64 scritti = 0;
    while (scritti < dati.size()) {
        const qint64 n = file.dispositivo().write(dati.constData() + scritti, dati.size() - scritti);
        if (n <= 0)
            break;
        scritti += n;
    }
    if (scritti != dati.size()) {
        const EsitoFile esito = file.guasto().value_or(fallito(percorso, testo(testi::lunghezzaerrata)));
        file.annulla();
        return esito;
    }
    return file.concludi();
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
    return scrividati(percorso, codificarighe(righe));
}

}  // namespace tavo
