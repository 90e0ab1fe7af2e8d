#include "files/righe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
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

namespace {

// One line's bytes without a byte order mark. A line is UTF-8 when its bytes
// are valid UTF-8, hold at least one multi-byte sequence, and decode only to
// characters the code page holds (what a file of ours can contain): a line
// edited in a UTF-8 terminal reads right beside lines in the code page, while
// code-page bytes that merely happen to form UTF-8 ("\xC9\xA0", an accented
// capital and a no-break space) keep their own meaning. Plain ASCII reads the
// same either way.
QString decodificariga(QByteArrayView riga)
{
    if (std::ranges::any_of(riga, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString testo = utf8(riga);
        if (!utf8.hasError() && inpagina(testo))
            return testo;
    }
    return dapagina(riga);
}

}  // namespace

QStringList decodificarighe(QByteArrayView dati)
{
    // A file that starts with the byte order mark is UTF-8 throughout (the
    // writer's choice when a character does not fit the code page).
    const bool bominiziale = dati.startsWith(bom);
    if (bominiziale)
        dati = dati.sliced(3);

    QStringList righe;
    qsizetype inizio = 0;
    while (inizio < dati.size()) {
        qsizetype fine = dati.indexOf('\n', inizio);
        if (fine < 0)
            fine = dati.size();
        const QByteArrayView riga = dati.sliced(inizio, fine - inizio);
        QString testo;
        if (bominiziale) {
            QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            testo = utf8(riga);
        } else {
            testo = decodificariga(riga);
        }
        righe.append(togliblank(testo).toString());
        inizio = fine + 1;
    }
    return righe;
}

namespace {

constexpr int titoloapri = 242;   // "Open"
constexpr int titolosalva = 105;  // "Save"

Esito fallito(int titolo, const QString& percorso, const QString& motivo)
{
    return {.stato = Esito::errore,
            .titolo = titolo,
            .messaggio = testi::percorsomotivo,
            .argomenti = {QDir::toNativeSeparators(percorso), motivo},
            .icona = Icona::stop};
}
Esito nonletto(const QString& percorso, const QString& motivo) { return fallito(titoloapri, percorso, motivo); }
Esito nonscritto(const QString& percorso, const QString& motivo) { return fallito(titolosalva, percorso, motivo); }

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

Esito controllascrittura(const QString& percorso)
{
    const QFileInfo info(percorso);
    // A symbolic link counts as what it points to.
    if (info.exists())
        return info.isFile() ? Esito{} : nonscritto(percorso, testo(testi::nonordinario));
    if (info.isSymLink())
        return nonscritto(percorso, testo(testi::nonordinario));  // dangling: it would be replaced by a file
    if (!QFileInfo(info.absolutePath()).isDir())
        return nonscritto(percorso, testo(testi::cartellamancante));
    return {};
}

QString motivofile(const Esito& esito)
{
    return esito.stato == Esito::errore && esito.messaggio == testi::percorsomotivo ? esito.argomenti.value(1)
                                                                                    : QString();
}

Con<QByteArray> leggidati(const QString& percorso)
{
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the open handle: a FIFO or a
    // device must be refused, not waited on, and the check must be of the
    // very file that is read.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {nonletto(percorso, motivosistema(errno))};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {nonletto(percorso, testo(testi::nonordinario))};
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {nonletto(percorso, motivodi(file, errno))};
    }
#else
    file.setFileName(percorso);
    if (!QFileInfo(percorso).isFile())
        return {nonletto(percorso, testo(testi::nonordinario))};
    if (!file.open(QIODevice::ReadOnly))
        return {nonletto(percorso, motivodi(file, errno))};
#endif
    return leggidati(file, percorso);
}

Con<QByteArray> leggidati(QIODevice& dispositivo, const QString& nome)
{
    // Bounded read: a huge file must not exhaust memory. A pipe hands its
    // bytes over in pieces: read until its end or past the limit.
    if (!dispositivo.isReadable())
        return {nonletto(nome, dispositivo.errorString().isEmpty() ? testo(testi::erroresconosciuto)
                                                                   : dispositivo.errorString())};
    QByteArray dati;
    while (dati.size() <= dimensionemassima) {
        const QByteArray pezzo = dispositivo.read(dimensionemassima + 1 - dati.size());
        if (pezzo.isEmpty())
            break;
        dati += pezzo;
    }
    auto* file = qobject_cast<QFileDevice*>(&dispositivo);
    if (file && file->error() != QFileDevice::NoError)
        return {nonletto(nome, motivodi(*file, errno))};
    if (dati.size() > dimensionemassima)
        return {nonletto(nome, testo(testi::troppogrande))};
    return {{}, std::move(dati)};
}

Con<QStringList> leggirighe(const QString& percorso)
{
    auto [esito, dati] = leggidati(percorso);
    if (!esito)
        return {std::move(esito)};
    return {{}, decodificarighe(dati)};
}

// Every write goes to the temporary file whole or is kept as the file's
// fault: nothing a writer hands over can be lost without a trace.
class ScritturaSicura::Condotto : public QIODevice {
public:
    explicit Condotto(QSaveFile& file) : file_(file) {}

    qint64 scritti = 0;             // bytes the file took
    std::optional<QString> motivo;  // why the first write failed or fell short

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* dati, qint64 quanti) override
    {
        // After a lost write the file has a hole: nothing more goes in, and
        // the writer learns it at once.
        if (motivo)
            return -1;
        qint64 fatti = 0;
#ifdef Q_OS_UNIX
        // Straight to the descriptor, so that the reason is read at the very
        // write that failed. A short write is followed by another one, which
        // either goes on or tells why the first fell short (a full disk, a
        // size limit).
        while (fatti < quanti) {
            const ssize_t n = ::write(file_.handle(), dati + fatti, std::size_t(quanti - fatti));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                motivo = n < 0 ? motivosistema(errno) : testo(testi::lunghezzaerrata);
                break;
            }
            fatti += n;
        }
#else
        // The file is unbuffered: its error is the one of this write.
        fatti = std::max<qint64>(0, file_.write(dati, quanti));
        if (fatti != quanti)
            motivo = motivodi(file_, 0);
#endif
        scritti += fatti;
        return motivo && fatti == 0 ? -1 : fatti;
    }

private:
    QSaveFile& file_;
};

ScritturaSicura::ScritturaSicura(const QString& percorso)
    : percorso_(percorso), file_(percorso), condotto_(std::make_unique<Condotto>(file_))
{
}

ScritturaSicura::~ScritturaSicura() { annulla(); }

QIODevice& ScritturaSicura::dispositivo() { return *condotto_; }

void ScritturaSicura::annulla()
{
    condotto_->close();
    if (file_.isOpen()) file_.cancelWriting();
}

Esito ScritturaSicura::apri()
{
    if (Esito scrivibile = controllascrittura(percorso_); !scrivibile)
        return scrivibile;
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return nonscritto(percorso_, motivodi(file_, errno));
    condotto_->scritti = 0;
    condotto_->motivo.reset();
    condotto_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return {};
}

std::optional<Esito> ScritturaSicura::guasto() const
{
    if (condotto_->motivo) return nonscritto(percorso_, *condotto_->motivo);
    if (file_.error() == QFileDevice::NoError) return std::nullopt;
    return nonscritto(percorso_, motivodi(file_, 0));
}

Esito ScritturaSicura::concludi()
{
    // Every step is checked to its end: a write lost on the way refuses the
    // file, whatever its writer made of it, and the size on disk must be every
    // byte handed over.
    const auto fallisce = [this](const QString& motivo) {
        Esito esito = nonscritto(percorso_, motivo);
        annulla();
        return esito;
    };
    if (auto g = guasto()) {
        annulla();
        return std::move(*g);
    }
    condotto_->close();
    errno = 0;
    if (!file_.flush())
        return fallisce(motivodi(file_, errno));
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::fstat(file_.handle(), &st) != 0)
        return fallisce(motivosistema(errno));
    if (st.st_size != condotto_->scritti)
        return fallisce(testo(testi::lunghezzaerrata));
    // Where blocks are only allocated when written back (delayed allocation,
    // network file systems) a full disk shows here.
    if (::fsync(file_.handle()) != 0)
        return fallisce(motivosistema(errno));
#endif
    errno = 0;
    if (!file_.commit())
        return nonscritto(percorso_, motivodi(file_, errno));
    return {};
}

Esito scrividati(const QString& percorso, const QByteArray& dati)
{
    ScritturaSicura file(percorso);
    if (Esito aperto = file.apri(); !aperto)
        return aperto;
    // The device writes the whole buffer or keeps why it could not.
    if (file.dispositivo().write(dati) != dati.size()) {
        Esito esito = file.guasto().value_or(nonscritto(percorso, testo(testi::lunghezzaerrata)));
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

Esito scrivirighe(const QString& percorso, const QStringList& righe)
{
    return scrividati(percorso, codificarighe(righe));
}

}  // namespace tavo
