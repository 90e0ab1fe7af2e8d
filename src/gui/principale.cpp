#include "gui/principale.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLayout>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <QtMath>

#include "drawing/passata.h"
#include "drawing/registrata.h"
#include "files/documento.h"
#include "files/righe.h"
#include "gui/disegno.h"
#include "gui/informazioni.h"
#include "gui/parametri.h"
#include "gui/preferenze.h"
#include "gui/stampa.h"
#include "gui/stampante.h"
#include "printing/esportazione.h"
#include "gui/dialoghi.h"
#include "resources/testi.h"
#include "settings/controlli.h"

namespace tavo {

QString mancadisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return {};
#else
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    bool manca = false;
    if (piattaforma.isEmpty())
        manca = !x && !wayland;
    else if (piattaforma.startsWith("xcb"))
        manca = !x;
    else if (piattaforma.startsWith("wayland"))
        manca = !wayland;
    if (!manca)
        return {};
    return QStringLiteral("no display to open the windows on (DISPLAY and WAYLAND_DISPLAY are not set). "
                          "Without a display, use --export or --save (see --help).");
#endif
}

namespace {

constexpr int titolodisegno = 228;  // "DRAWING"
constexpr int titolostampa = 234;   // "PRINT"
constexpr int modificato = 334;     // "(changed)"

}  // namespace

FinestraPrincipale::FinestraPrincipale(Documento& documento, Interlocutore& utente, QWidget* parent)
    : QMainWindow(parent), documento_(documento), utente_(utente), area_(new QMdiArea(this)),
      stampante_(creastampante())
{
    setObjectName(QStringLiteral("tavo"));
    setWindowTitle(titoloprogramma());
    area_->setObjectName(QStringLiteral("area"));
    setCentralWidget(area_);
    resize(1000, 720);
    // Where the user left it; Qt brings it back onto a screen it no longer fits.
    restoreGeometry(leggipreferenza(chiavi::geometriaprincipale).toByteArray());
    setAcceptDrops(true);
    connect(&documento_, &Documento::fileusato, this, [this](const QString& percorso) {
        impostafilerecenti(conrecente(filerecenti(), percorso));
        aggiornarecenti();
    });
}

FinestraPrincipale::~FinestraPrincipale()
{
    // The child windows outlive the frame's own parts: none of them may call
    // back into it while they go.
    disconnect(area_, nullptr, nullptr, nullptr);
    if (disegno_)
        disconnect(disegno_, nullptr, this, nullptr);
}

FinestraDisegno* FinestraPrincipale::disegno() const
{
    return disegno_ && !disegno_->chiusa() ? disegno_.data() : nullptr;
}

void FinestraPrincipale::avvia()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    documento_.avvia();

    // Created once a language is known, so that it opens in that language.
    bus_ = new FinestraParametri(documento_.impostazioni(), utente_, comandi());
    bus_->setWindowTitle(documento_.nome());
    connect(&documento_, &Documento::nomecambiato, bus_, &QWidget::setWindowTitle);
    sottobus_ = area_->addSubWindow(
        bus_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    sottobus_->move(10, 10);
    aggiornarecenti();
    // A language switch re-captions the window and its fixed size follows
    // the new texts: its frame follows it, and stays within the area.
    connect(&avvisolingua(), &AvvisoLingua::linguacambiata, sottobus_, [this] { adattacornice(); });
    leggistampante();
    // The sheet values follow the printer each time the window comes forward.
    connect(area_, &QMdiArea::subWindowActivated, bus_, [this, sotto = sottobus_](QMdiSubWindow* attiva) {
        if (attiva == sotto)
            leggistampante();
    });
    aggiornacomandi();
    bus_->show();
    QApplication::restoreOverrideCursor();
}

namespace {

// `posto` brought inside `area`: no larger than the area, no smaller than
// `minima`, moved in where it reaches out.
QRect entroarea(QRect posto, const QRect& area, QSize minima)
{
    posto.setSize(posto.size().expandedTo(minima).boundedTo(area.size()));
    posto.moveLeft(std::clamp(posto.left(), area.left(), area.left() + area.width() - posto.width()));
    posto.moveTop(std::clamp(posto.top(), area.top(), area.top() + area.height() - posto.height()));
    return posto;
}

}  // namespace

void FinestraPrincipale::adattacornice()
{
    if (!sottobus_ || !bus_)
        return;
    if (QLayout* l = bus_->layout())
        l->activate();
    sottobus_->adjustSize();
    // Back inside the area where the new size reaches past it.
    const QRect area = area_->viewport()->rect();
    sottobus_->move(entroarea(sottobus_->geometry(), area, sottobus_->size()).topLeft());
}

void FinestraPrincipale::impostastampante(std::unique_ptr<QPrinter> stampante)
{
    stampante_ = std::move(stampante);
    leggistampante();
}

ValoriPagina FinestraPrincipale::leggistampante()
{
    const ValoriPagina valori = tavo::leggistampante(*stampante_, documento_.impostazioni());
    if (disegno_ && disegno_->azione("azstessa")->isChecked())
        disegno_->controllaproporzioni();
    return valori;
}

Comandi FinestraPrincipale::comandi()
{
    Documento& d = documento_;
    return {
        .nuovo = [&d] { d.nuovodocumento(); },
        .apri = [&d] { d.apridocumento(); },
        .salva = [&d] { d.salvadocumento(); },
        .salvaconnome = [&d] { d.salvaconnome(); },
        .salvapredefinito = [&d] { d.salvapredefinito(); },
        .caricaavvio = [&d] { d.caricavaloriavvio(); },
        .stampante = [this] { comandostampante(); },
        .cambialingua = [&d] { d.cambialingua(); },
        // Exit is the frame's close request, which holds the prompt.
        .esci = [this] { close(); },
        .informazioni =
            [this] {
                FinestraInformazioni informazioni(this);
                informazioni.exec();
            },
        .apridisegno = [this] { apridisegno(); },
        .disegna = [this] { comandodisegno(); },
        .stampa = [this] { comandostampa(); },
        .esporta = [this] { comandoesporta(); },
        .recente = [this](int indice) { aprirecente(indice); },
    };
}

namespace {

// The sheet items, each kept under its item's name, and what each is until
// the user sets it: labels are kept apart unless asked otherwise.
struct VoceFoglio {
    NomeAzione nome;
    bool predefinita;
};
constexpr VoceFoglio vocifoglio[] = {{"azbarrascala", false}, {"azetichettechiare", false}, {"azetichetteseparate", true}};

}  // namespace

OpzioniFoglio FinestraPrincipale::foglio() const
{
    const auto spuntata = [this](const VoceFoglio& voce) {
        if (disegno_ && !disegno_->chiusa())
            return disegno_->azione(voce.nome)->isChecked();
        return leggipreferenza(voce.nome, voce.predefinita);
    };
    return {.barrascala = spuntata(vocifoglio[0]),
            .aloni = spuntata(vocifoglio[1]),
            .separaetichette = spuntata(vocifoglio[2])};
}

void FinestraPrincipale::comandoesporta()
{
    if (passata_)
        return;
    Impostazioni& imp = documento_.impostazioni();
    const QString file = utente_.sceglifilesalva({testo(testi::voceesporta).toUpper(), testo(testi::filtroesporta),
                                                 QStringLiteral("pdf")});
    if (file.isEmpty())
        return;
    // The printer's sheet in whole millimetres, as the sheet fields show it.
    const ValoriPagina valori = leggistampante();
    OpzioniEsportazione opzioni;
    opzioni.percorso = file;
    opzioni.carta = QStringLiteral("%1x%2").arg(qFloor(valori.larghezzamm)).arg(qFloor(valori.altezzamm));
    opzioni.data = oggi();
    opzioni.foglio = foglio();

    passata_ = true;
    aggiornacomandi();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Esito esito = esporta(imp, opzioni, utente_);
    QApplication::restoreOverrideCursor();
    passata_ = false;
    aggiornacomandi();
    // The export's own words go under the command's title. A check that
    // stopped it has already told why (the outcome says so): nothing more.
    if (!esito.titolo)
        esito.titolo = testi::voceesporta;
    presenta(utente_, esito);
}

void FinestraPrincipale::aggiornacomandi()
{
    const bool aperto = disegno_ && !disegno_->chiusa();
    const auto abilita = [](QAction* a, bool si) {
        if (a)
            a->setEnabled(si);
    };
    abilita(bus_->azione("azapridisegno"), !aperto);
    abilita(bus_->azione("azbussola"), aperto && !passata_);
    abilita(bus_->azione("azstampabussola"), !passata_);
    if (aperto) {
        abilita(disegno_->azione("azbussola"), !passata_);
        abilita(disegno_->azione("azstampabussola"), !passata_);
    }
}

void FinestraPrincipale::mostraesito(const Esito& esito)
{
    presenta(utente_, esito);
    area_->setActiveSubWindow(sottobus_);
    bus_->mostraesito(esito);
}

std::chrono::year_month_day FinestraPrincipale::oggi() const { return dataoggi(); }

void FinestraPrincipale::aggiornarecenti()
{
    const QStringList elenco = filerecenti();
    if (bus_)
        mostrarecenti(bus_, elenco);
    if (disegno_)
        mostrarecenti(disegno_, elenco);
}

void FinestraPrincipale::aprirecente(int indice)
{
    QStringList elenco = filerecenti();
    if (indice < 0 || indice >= elenco.size())
        return;
    const QString percorso = elenco.at(indice);
    if (!QFileInfo::exists(percorso)) {
        elenco.removeAt(indice);
        impostafilerecenti(elenco);
        aggiornarecenti();
        presenta(utente_, {.stato = Esito::errore,
                           .titolo = 242,  // "Open"
                           .maiuscolo = true,
                           .messaggio = testi::recentemancante,
                           .argomenti = {percorso},
                           .icona = Icona::esclamazione});
        return;
    }
    documento_.apridocumento(percorso);
}

namespace {

// The one local file a drag brings, or an empty string: several files, a
// folder, or anything that is not a file on this machine are not taken.
QString filetrascinato(const QMimeData* dati)
{
    if (!dati || !dati->hasUrls())
        return {};
    const QList<QUrl> indirizzi = dati->urls();
    if (indirizzi.size() != 1 || !indirizzi.front().isLocalFile())
        return {};
    const QString percorso = indirizzi.front().toLocalFile();
    return QFileInfo(percorso).isDir() ? QString() : percorso;
}

}  // namespace

void FinestraPrincipale::dragEnterEvent(QDragEnterEvent* evento) { dragMoveEvent(evento); }

void FinestraPrincipale::dragMoveEvent(QDragMoveEvent* evento)
{
    if (filetrascinato(evento->mimeData()).isEmpty())
        evento->ignore();
    else
        evento->acceptProposedAction();
}

void FinestraPrincipale::dropEvent(QDropEvent* evento)
{
    const QString percorso = filetrascinato(evento->mimeData());
    if (percorso.isEmpty()) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    // Opened once the drop is over: the file manager that sent it is not kept
    // waiting while the unsaved-changes prompt or a message is up.
    QTimer::singleShot(0, this, [this, percorso] { documento_.apridocumento(percorso); });
}

void FinestraPrincipale::ricordadisegno(const QMdiSubWindow& cornice)
{
    if (!cornice.isMinimized())
        scrivipreferenza(chiavi::geometriadisegno, cornice.geometry());
}

void FinestraPrincipale::apridisegno()
{
    if (disegno_ && !disegno_->chiusa())
        return;
    auto* finestra = new FinestraDisegno(documento_.impostazioni(), comandi());
    QMdiSubWindow* sotto = area_->addSubWindow(finestra);
    sotto->setAttribute(Qt::WA_DeleteOnClose);
    disegno_ = finestra;
    connect(finestra, &FinestraDisegno::chiusura, this, [this, sotto] {
        ricordadisegno(*sotto);
        aggiornacomandi();
    });
    mostrarecenti(finestra, filerecenti());
    for (const VoceFoglio& v : vocifoglio) {
        QAction* voce = finestra->azione(v.nome);
        voce->setChecked(leggipreferenza(v.nome, v.predefinita));
        const NomeAzione nome = v.nome;
        connect(voce, &QAction::toggled, this, [nome](bool spuntata) { scrivipreferenza(nome, spuntata); });
    }
    aggiornacomandi();
    sotto->show();
    // Where the user left it, within the area as it is now; else as large as
    // the area allows.
    const QRect area = area_->viewport()->rect();
    const QRect ricordata = leggipreferenza(chiavi::geometriadisegno).toRect();
    if (ricordata.isValid() && !area.isEmpty())
        sotto->setGeometry(entroarea(ricordata, area, sotto->minimumSizeHint()));
    else
        finestra->adattaarea(*sotto, area);
    finestra->setFocus();
}

void FinestraPrincipale::comandodisegno()
{
    if (!disegno_ || disegno_->chiusa() || passata_)
        return;
    Impostazioni& imp = documento_.impostazioni();
    const auto [controllo, luogo] = controlladati(imp, utente_, fogliocampi(imp));
    if (!controllo) {
        mostraesito(controllo);
        return;
    }

    // The window's events run at the pass's check points: a window closed
    // meanwhile stops the pass, and its picture is left alone.
    struct Eventi : Avanzamento {
        QPointer<FinestraDisegno> finestra;
        bool punto() override
        {
            QCoreApplication::processEvents();
            return !finestra || finestra->chiusa();
        }
    } eventi;
    eventi.finestra = disegno_;

    Quadro* quadro = disegno_->quadro();
    const QSize misura = quadro->size();
    const qreal rapporto = quadro->devicePixelRatioF();
    QImage immagine(misura * rapporto, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(rapporto);
    // Of the sheet's items the window's picture takes the labels kept apart.
    const Pagina pagina{.superficie = Superficie::schermo,
                        .larghezza = double(misura.width()),
                        .altezza = double(misura.height()),
                        .foglio = {.separaetichette = foglio().separaetichette}};

    passata_ = true;
    aggiornacomandi();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Drawn, then painted in bands on every core.
    Esito esito = disegnaimmagine(immagine, imp, luogo, pagina, oggi(), &eventi).esito;
    QApplication::restoreOverrideCursor();
    passata_ = false;
    aggiornacomandi();

    esito.titolo = titolodisegno;
    presenta(utente_, esito);
    if (!esito || !eventi.finestra || eventi.finestra->chiusa())
        return;
    eventi.finestra->quadro()->impostaimmagine(immagine);
    if (documento_.nuovo())
        eventi.finestra->impostadidascalia(testonuovo);
    else
        eventi.finestra->impostadidascalia(imp.modificato() ? documento_.nome() + QLatin1Char(' ') + testo(modificato)
                                                            : documento_.nome());
}

void FinestraPrincipale::comandostampante()
{
    // A cancelled dialog changes nothing; the values are shown again all the same.
    utente_.sceglistampante(*stampante_);
    leggistampante();
}

void FinestraPrincipale::comandostampa()
{
    if (passata_)
        return;
    Impostazioni& imp = documento_.impostazioni();
    const ValoriPagina valori = leggistampante();
    const auto controllo = controlladati(imp, utente_, fogliopagina(valori));
    if (!controllo.esito) {
        mostraesito(controllo.esito);
        return;
    }
    const Luogo& luogo = controllo.valore;
    // With no print queue the page goes to a PDF file, asked every time, so
    // that printing never writes over a file unasked. A name that can never be
    // written (a folder, a device, a pipe) is told before the page is composed.
    QString file;
    if (stampasufile(*stampante_)) {
        file = utente_.sceglifilesalva({testo(titolostampa), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
        if (file.isEmpty())
            return;
        if (const Esito scrivibile = controllascrittura(file); !scrivibile) {
            presenta(utente_, {.stato = Esito::errore,
                               .titolo = titolostampa,
                               .messaggio = testi::pdfnonscritto,
                               .argomenti = {QDir::toNativeSeparators(file), motivofile(scrivibile)},
                               .icona = Icona::stop});
            return;
        }
    }
    stampante_->setDocName(documento_.nuovo() ? QStringLiteral("TAVO")
                                               : QFileInfo(documento_.percorso()).completeBaseName());
    const LavoroStampa lavoro = lavorostampa(*stampante_, file);
    const OpzioniFoglio sulfoglio = foglio();
    const auto data = oggi();

    passata_ = true;
    aggiornacomandi();
    Esito esito;
    {
        // The print runs on a thread of its own: its questions come back here.
        InterlocutoreInoltrato inoltrato(utente_, *this);
        FinestraStampa stamp(
            [&](Avanzamento& avanzamento) {
                esito = eseguistampa(lavoro, imp, luogo, valori, data, inoltrato, &avanzamento, sulfoglio);
            },
            this);
        stamp.exec();
    }
    passata_ = false;
    aggiornacomandi();
    presenta(utente_, esito);
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento)
{
    if (!documento_.chiudi()) {
        evento->ignore();
        return;
    }
    scrivipreferenza(chiavi::geometriaprincipale, saveGeometry());
    if (FinestraDisegno* d = disegno())
        if (const auto* cornice = qobject_cast<QMdiSubWindow*>(d->parentWidget()))
            ricordadisegno(*cornice);
    evento->accept();
}

}  // namespace tavo
