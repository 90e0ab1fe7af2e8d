/*
 * Builds the parameter window: one widget per settings field, laid out on five tabs under its menu
 * bar and kept in step with Impostazioni in both directions. Each control writes the user's
 * changes into imp_. imp_'s valorecambiato signal comes back to aggiorna, which rewrites the
 * control with its signals blocked, so that the echo is not written again. Every caption is a
 * setter stored through traduci and run again, with the lists refilled, by impostabus at each
 * language switch. Fields must exist before the zone setup, the menus and the tabs, which all look
 * controls up by id.
 */
#include "gui/parametri.h"

#include <QAbstractItemView>
#include <QAction>
#include <algorithm>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "drawing/primitive.h"
#include "files/tabellazone.h"
#include "gui/campi.h"
#include "gui/menu.h"
#include "resources/testi.h"
#include "settings/controlli.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"
#include "settings/modifica.h"
#include "settings/zona.h"

namespace tavo {
namespace {

// A field with an index gets it as a suffix: field leg with index 3 is named leg_3, and a field
// with a negative index is named just leg.
QString nomecontrollo(const DescrizioneCampo& d)
{
    const QString nome = QString::fromLatin1(d.nome.data(), qsizetype(d.nome.size()));
    return d.indice < 0 ? nome : nome + QLatin1Char('_') + QString::number(d.indice);
}

// Captions of the check boxes (0: the fixed caption "GMT").
struct DidascaliaSpunta {
    // Field name and index as Impostazioni::id takes them, -1 for a field without an index.
    const char* nome;
    int indice;
    int testo;
};
// A check box whose field has no entry here gets no caption.
constexpr DidascaliaSpunta didascaliespunte[] = {
    {"soloindici", -1, 127}, {"autocar", -1, 183}, {"stampa", 0, 196}, {"stampa", 1, 197},
    {"leg", 0, 201}, {"leg", 1, 123}, {"leg", 2, 124}, {"leg", 3, 125}, {"leg", 4, 0}, {"leg", 5, 202},
};

// The menus, item by item; `scheda` brings tab i forward.
std::vector<Menu> menu(const Comandi& c, const std::function<void(int)>& scheda)
{
    // Each tab item gets its own closure holding its tab number; scheda is copied in, because the
    // closures outlive this call.
    const auto tab = [&scheda](int i) { return [scheda, i] { scheda(i); }; };
    return {
        menufile(c),
        {"azcalcoli", 111, {
            {"aztabcoordinate", 112, false, QKeySequence(Qt::CTRL | Qt::Key_1), true, tab(0)},
            {"aztabore", 113, false, QKeySequence(Qt::CTRL | Qt::Key_2), true, tab(1)},
            {"aztabgiorni", 114, false, QKeySequence(Qt::CTRL | Qt::Key_3), true, tab(2)},
            {"aztabdimensioni", 115, false, QKeySequence(Qt::CTRL | Qt::Key_4), true, tab(3)},
            {"aztablegenda", 116, false, QKeySequence(Qt::CTRL | Qt::Key_5), true, tab(4)},
            {nullptr, -1},
            {"azapridisegno", 117, false, {}, false, c.apridisegno},
            {"azbussola", 118, false, {}, false, c.disegna},
            {nullptr, -1},
            {"azstampabussola", 119, false, {}, false, c.stampa},
        }},
        menuinfo(c),
    };
}
// In tab order, so voscheda[k] is the item of tab k, as aggiornatab needs.
constexpr NomeAzione voscheda[] = {"aztabcoordinate", "aztabore", "aztabgiorni", "aztabdimensioni",
                                   "aztablegenda"};

QFont arial(double punti, bool grassetto = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

}  // namespace

FinestraParametri::FinestraParametri(Impostazioni& imp, Interlocutore& utente, const Comandi& comandi,
                                     QWidget* parent)
    : QWidget(parent), imp_(imp), utente_(utente)
{
    setObjectName(QStringLiteral("bus"));
    setFont(arial(9.75));
    // The order matters: preparazona and creaschede look up the controls that creacampi made, and
    // every caption registered by the steps before stays empty until impostabus runs below.
    creacampi();
    preparazona();
    creamenu(comandi);
    creaschede();

    auto* pagina = new QVBoxLayout(this);
    // The menu bar sits in the layout's menu-bar slot, above the tabs.
    pagina->setMenuBar(menu_);
    pagina->addWidget(schedario_);
    // Fixed size: the window follows its content and cannot be resized.
    pagina->setSizeConstraint(QLayout::SetFixedSize);

    setWindowTitle(testo(122));
    // impostabus sets every caption for the first time and fills the lists; then the check mark
    // goes to tab 0's item, matching the tab widget's first page.
    impostabus();
    aggiornatab(0);

    QAction* salva = azione("azsalva");
    // The Save item follows imp_: it is enabled from salvabile now, and on each abilitasalva
    // signal after that.
    salva->setEnabled(imp_.salvabile());
    connect(&imp_, &Impostazioni::abilitasalva, salva, &QAction::setEnabled);
    connect(&avvisolingua(), &AvvisoLingua::linguacambiata, this, &FinestraParametri::impostabus);
}

void FinestraParametri::closeEvent(QCloseEvent* evento)
{
    // The window lives as long as the program: closing it is the Exit command.
    evento->ignore();
    // Ignoring the event keeps the window, and the Exit item's command then takes the same path as
    // choosing Exit from the menu.
    azione("azesci")->trigger();
}

// --- Binding ---------------------------------------------------------------

void FinestraParametri::creacampi()
{
    // A control's id is its position in Impostazioni::campi(), so controlli_[id] and the field
    // table match index for index.
    const auto campi = Impostazioni::campi();
    controlli_.resize(campi.size());
    std::vector<QButtonGroup*> gruppi;
    for (int id = 0; id < int(campi.size()); ++id) {
        const auto& d = campi[std::size_t(id)];
        QWidget* w = creacampo(id);
        w->setObjectName(nomecontrollo(d));
        // Values are regular even inside a frame, whose bold title they would inherit.
        if (d.tipo == Tipo::testo || d.tipo == Tipo::lista)
            w->setFont(arial(9.75));
        w->setEnabled(imp_.abilitato(id));
        if (d.tipo == Tipo::opzione) {
            // Option fields with the same gruppo number share one QButtonGroup, made on first use;
            // numbers that are skipped leave their slots null.
            if (int(gruppi.size()) <= d.gruppo)
                gruppi.resize(std::size_t(d.gruppo) + 1, nullptr);
            auto*& g = gruppi[std::size_t(d.gruppo)];
            if (!g)
                g = new QButtonGroup(this);
            // The group makes its buttons exclusive within one field group, wherever the layout
            // places them.
            g->addButton(static_cast<QRadioButton*>(w));
        }
        controlli_[std::size_t(id)] = w;
        // Fills the control from imp_ right away, before the change signals are connected below.
        aggiorna(id);
    }
    connect(&imp_, &Impostazioni::valorecambiato, this, &FinestraParametri::aggiorna);
    // From here on, enabling follows imp_'s signal, after the initial state taken from abilitato.
    connect(&imp_, &Impostazioni::abilitazionecambiata, this,
            [this](int id, bool abilitato) { controllo(id)->setEnabled(abilitato); });
}

QWidget* FinestraParametri::creacampo(int id)
{
    const auto& d = Impostazioni::descrizione(id);
    switch (d.tipo) {
    case Tipo::testo: {
        // A text field that is not saved becomes a sunken label that cannot be edited; aggiorna
        // still writes imp_'s text into it.
        if (!d.salvato) {
            // Display only: the sheet values of the paper.
            auto* l = new QLabel;
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            l->setBackgroundRole(QPalette::Mid);
            l->setMinimumWidth(90);
            return l;
        }
        auto* e = new CampoTesto(id, utente_);
        // The width fits lunghezza + 1 zeros plus 14 pixels for the frame: for lunghezza 3, the
        // field is as wide as 0000 and 14 pixels more.
        if (d.lunghezza > 0)
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(d.lunghezza + 1, QLatin1Char('0'))) + 14);
        connect(e, &QLineEdit::textEdited, this, [this, id, e](const QString& t) {
            // A paste may bring what typing could not: it is taken back. A
            // value too long from a file may still be shortened.
            const bool accorcia = t.size() < imp_.testo(id).size()
                                  && std::all_of(t.begin(), t.end(), [id](QChar c) {
                                         return Impostazioni::testodigitabile(id, QString(c));
                                     });
            // A shorter text passes only if every character left is typable, so deleting from a
            // too long value read from a file works, while a paste holding characters that cannot
            // be typed is undone.
            if (Impostazioni::testodigitabile(id, t) || accorcia) {
                modificatesto(id, t);
            } else {
                // Rejected text is replaced through aggiorna by imp_'s value, and the cursor is
                // put back where it was, clamped to the length of the restored text.
                const int cursore = e->cursorPosition();
                aggiorna(id);
                e->setCursorPosition(std::min(cursore, int(e->text().size())));
            }
        });
        return e;
    }
    case Tipo::lista: {
        auto* c = new QComboBox;
        c->setEditable(false);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->addItems(imp_.righe(id));
        // activated is emitted only for a user's choice, so setting the row from imp_ cannot write
        // it back.
        connect(c, &QComboBox::activated, this, [this, id](int riga) { imp_.impostariga(id, riga); });
        return c;
    }
    case Tipo::opzione: {
        auto* r = new QRadioButton;
        r->setFont(arial(9.75, true));
        // The caption is one text, or two joined by a space when didascalia2 is nonzero.
        traduci([r, d] {
            QString s = testo(d.didascalia);
            if (d.didascalia2)
                s += QLatin1Char(' ') + testo(d.didascalia2);
            r->setText(s);
        });
        // Only the button being checked calls scegli; the one that its group unchecks does not.
        connect(r, &QRadioButton::toggled, this, [this, id](bool scelto) {
            if (scelto)
                imp_.scegli(id);
        });
        return r;
    }
    case Tipo::spunta: {
        auto* s = new QCheckBox;
        s->setFont(arial(9.75, true));
        // The table entry with this field's name and index supplies the check box's caption
        // setter.
        for (const auto& c : didascaliespunte)
            if (Impostazioni::id(c.nome, c.indice) == id)
                traduci([s, n = c.testo] { s->setText(n ? testo(n) : QStringLiteral("GMT")); });
        connect(s, &QCheckBox::toggled, this, [this, id](bool spuntato) { imp_.impostaspunta(id, spuntato); });
        return s;
    }
    case Tipo::colore: {
        auto* c = new Campione(imp_, id);
        connect(c, &Campione::clicked, this, [this, id] { cliccacolore(imp_, id, utente_); });
        return c;
    }
    case Tipo::carattere: {
        auto* c = new CampoCarattere;
        // The fields named carnord and legcar are shown at 11.25 points, all the others at 9.75.
        const bool grande = d.nome == "carnord" || d.nome == "legcar";
        c->setFont(arial(grande ? 11.25 : 9.75));
        connect(c, &CampoCarattere::clicked, this, [this, id] { cliccacarattere(imp_, id, utente_); });
        return c;
    }
    }
    return nullptr;
}

void FinestraParametri::modificatesto(int id, const QString& testo)
{
    // inmodifica_ marks the field being written from this window, so that the valorecambiato
    // handler in preparazona can tell the user's edits from a value set elsewhere; -1 means none.
    inmodifica_ = id;
    imp_.impostatesto(id, testo);
    inmodifica_ = -1;
}

// The zone field offers the database's names as the user types, anywhere in
// the name and in any case. Choosing a known zone offers its reference city
// once, when the choice is final (a name picked from the list, Enter, or
// leaving the field), never while typing, and never for a zone that came
// from a file or the start values.
void FinestraParametri::preparazona()
{
    const int id = Impostazioni::id("zona");
    auto* e = static_cast<QLineEdit*>(controllo(id));
    // Parented to the field, the completer is deleted with it.
    auto* completamento = new QCompleter(elencozone(), e);
    completamento->setCaseSensitivity(Qt::CaseInsensitive);
    // Matching anywhere in the name, with case ignored, lets typing los match America/Los_Angeles.
    completamento->setFilterMode(Qt::MatchContains);
    completamento->setCompletionMode(QCompleter::PopupCompletion);
    e->setCompleter(completamento);
    // The list is as wide as its longest name, not as the field: names of
    // one area differ only at their end.
    QAbstractItemView* elenco = completamento->popup();
    int larghezza = 0;
    for (const QString& nome : elencozone())
        larghezza = std::max(larghezza, elenco->fontMetrics().horizontalAdvance(nome));
    // The popup's minimum width is the widest name, plus a scroll bar, both frame sides and 16
    // pixels of room.
    elenco->setMinimumWidth(larghezza + elenco->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            + 2 * elenco->frameWidth() + 16);
    // The field itself shows most names whole.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("America/Los_Angeles")) + 14);
    // As rich text, which a tooltip wraps; plain text would run off the screen.
    traduci([e] { e->setToolTip(QStringLiteral("<p>%1</p>").arg(testo(testi::suggerimentozona).toHtmlEscaped())); });

    // The list sets the chosen name without an edit of the text.
    connect(completamento, qOverload<const QString&>(&QCompleter::activated), this, [this, id](const QString& nome) {
        // Writing through modificatesto leaves zonaconfermata_ as it was, so confermazona sees a
        // new zone and offers its city.
        modificatesto(id, nome);
        confermazona();
    });
    // editingFinished covers Enter and leaving the field; since confermazona stops on an unchanged
    // zone, its firing after a list choice does not offer the city a second time.
    connect(e, &QLineEdit::editingFinished, this, &FinestraParametri::confermazona);
    // A zone set from a file, from the start values, or by any path other than this window's edits
    // counts as already confirmed, so no city is offered for it.
    zonaconfermata_ = imp_.testo(id);
    connect(&imp_, &Impostazioni::valorecambiato, this, [this, id](int campo) {
        if (campo == id && inmodifica_ != id)
            zonaconfermata_ = imp_.testo(id);
    });
}

void FinestraParametri::confermazona()
{
    const int id = Impostazioni::id("zona");
    // A name highlighted in the list stands in the field without having
    // been taken: leaving the field takes it.
    if (const QString scritto = static_cast<QLineEdit*>(controllo(id))->text(); scritto != imp_.testo(id))
        modificatesto(id, scritto);
    const QString zona = imp_.testo(id);
    // An unchanged zone stops here, so a repeated Enter, or a confirmation right after a list
    // choice, does not offer the city twice.
    if (zona == zonaconfermata_)
        return;
    zonaconfermata_ = zona;
    proponicitta(imp_, utente_, zona);
}

void FinestraParametri::aggiorna(int id)
{
    QWidget* w = controllo(id);
    // Blocking the control's signals keeps the new value from coming back into imp_ as if the user
    // had entered it.
    const QSignalBlocker blocco(w);
    switch (Impostazioni::descrizione(id).tipo) {
    case Tipo::testo:
        // Text is set only when it differs, so a field that holds the accepted typed text keeps
        // its cursor; the display-only label always takes the text.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->text() != imp_.testo(id))
            e->setText(imp_.testo(id));
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(imp_.testo(id));
        break;
    case Tipo::lista: static_cast<QComboBox*>(w)->setCurrentIndex(imp_.riga(id)); break;
    case Tipo::opzione:
        // In an exclusive group only choosing another member unchecks one.
        if (imp_.scelto(id))
            static_cast<QRadioButton*>(w)->setChecked(true);
        break;
    case Tipo::spunta: static_cast<QCheckBox*>(w)->setChecked(imp_.spunta(id)); break;
    // The swatch gets only a repaint here; it was given imp_ and its id when it was made.
    case Tipo::colore: w->update(); break;
    case Tipo::carattere:
        static_cast<CampoCarattere*>(w)->setText(imp_.carattere(id));
        // updateGeometry lets the fixed-size window regrow or shrink when the new font name
        // changes the field's size hint.
        w->updateGeometry();
        break;
    }
}

void FinestraParametri::mostraesito(const Esito& esito)
{
    // A negative tab or focus in the Esito leaves that part as it is.
    if (esito.tab >= 0)
        schedario_->setCurrentIndex(esito.tab);
    if (esito.fuoco >= 0)
        controllo(esito.fuoco)->setFocus(Qt::OtherFocusReason);
}

// --- Menus -----------------------------------------------------------------

void FinestraParametri::creamenu(const Comandi& comandi)
{
    // Triggering a checkable item toggles its mark, so choosing the current tab's item again would
    // clear it; aggiornatab sets all five marks afresh.
    const auto scheda = [this](int i) {
        schedario_->setCurrentIndex(i);
        aggiornatab(i);
    };
    // Menu captions join the same didascalie_ list as the tabs' and fields', so impostabus
    // translates them too.
    menu_ = creabarramenu(this, menu(comandi, scheda), [this](std::function<void()> f) { traduci(std::move(f)); });
    // Drawing is offered while the drawing window is open.
    azione("azbussola")->setEnabled(false);
}

QAction* FinestraParametri::azione(NomeAzione nome) const { return azionedi(menu_, nome.oggetto()); }

// Checks only the item of tab i and unchecks the other four.
void FinestraParametri::aggiornatab(int i)
{
    for (int k = 0; k < 5; ++k)
        azione(voscheda[k])->setChecked(k == i);
}

// --- Tabs ------------------------------------------------------------------

QWidget* FinestraParametri::campo(const char* nome, int indice) const
{
    return controllo(Impostazioni::id(nome, indice));
}

QLabel* FinestraParametri::etichetta(int numero)
{
    auto* l = new QLabel;
    l->setFont(arial(9.75, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label starts empty; its text comes when impostabus runs the stored setter.
    traduci([l, numero] { l->setText(testo(numero)); });
    return l;
}

QGroupBox* FinestraParametri::cornice(int numero)
{
    auto* g = new QGroupBox;
    g->setFont(arial(9.75, true));
    traduci([g, numero] { g->setTitle(testo(numero)); });
    return g;
}

// Setters are only collected here; none runs until impostabus, first at the end of the constructor
// and then at each language switch.
void FinestraParametri::traduci(std::function<void()> didascalia)
{
    didascalie_.push_back(std::move(didascalia));
}

namespace {

QLabel* fissa(const QString& testo)
{
    auto* l = new QLabel(testo);
    l->setFont(arial(9.75, true));
    return l;
}

// Widgets side by side (QHBoxLayout) or one below the other (QVBoxLayout),
// packed towards the start.
template <typename Disposizione>
Disposizione* allinea(std::initializer_list<QWidget*> widget)
{
    auto* d = new Disposizione;
    for (QWidget* w : widget)
        d->addWidget(w);
    d->addStretch();
    return d;
}
constexpr auto fila = allinea<QHBoxLayout>;
constexpr auto colonna = allinea<QVBoxLayout>;

}  // namespace

void FinestraParametri::creaschede()
{
    schedario_ = new QTabWidget(this);
    schedario_->setObjectName(QStringLiteral("schedario"));
    connect(&imp_, &Impostazioni::tabrichiesta, schedario_, &QTabWidget::setCurrentIndex);
    const auto scheda = [this](int titolo) {
        auto* w = new QWidget;
        // The position i fixed when the tab is added lets its title setter find it later.
        const int i = schedario_->addTab(w, QString());
        traduci([this, i, titolo] { schedario_->setTabText(i, testo(titolo)); });
        auto* g = new QGridLayout(w);
        // Column 10 takes all spare width, so content packs to the left, and the fields in column
        // 11, aligned right, sit at the right edge.
        g->setColumnStretch(10, 1);
        return g;
    };
    constexpr auto destra = Qt::AlignRight;

    // coordinates
    QGridLayout* g = scheda(112);
    g->addWidget(etichetta(123), 0, 0);
    g->addWidget(campo("luogo"), 0, 1, 1, 10);
    auto* phi = etichetta(124);
    // This second setter is stored after the one that etichetta made, so at each switch it runs
    // later and the label ends with the Greek letter.
    traduci([phi] { phi->setText(testo(124) + QStringLiteral(" \u03C6")); });
    g->addWidget(phi, 1, 0);
    g->addLayout(fila({campo("latitudine", 0), campo("latitudine", 1), campo("latitudine", 2),
                       campo("emis", 0), campo("emis", 1), fissa(QStringLiteral("GMT")), campo("gmt")}),
                 1, 1, 1, 10);
    auto* lambda = etichetta(125);
    traduci([lambda] { lambda->setText(testo(125) + QStringLiteral(" \u03BB")); });
    g->addWidget(lambda, 2, 0);
    g->addLayout(fila({campo("longitudine", 0), campo("longitudine", 1), campo("longitudine", 2),
                       campo("emis", 2), campo("emis", 3), etichetta(testi::didascaliazona), campo("zona")}),
                 2, 1, 1, 10);
    QGroupBox* goniometro = cornice(126);
    auto* dentro = new QHBoxLayout(goniometro);
    dentro->addLayout(colonna({campo("tipogon"), campo("soloindici")}));
    dentro->addLayout(colonna({campo("estensione", 0), campo("estensione", 1), campo("estensione", 2)}));
    g->addWidget(goniometro, 3, 0, 1, 12);
    g->addWidget(etichetta(136), 4, 0);
    g->addWidget(campo("carnord"), 4, 1, 1, 4);
    g->addWidget(campo("colnord"), 4, 11, destra);
    g->addWidget(etichetta(137), 5, 0);
    g->addWidget(campo("spesnord"), 5, 1, 1, 4);
    g->addWidget(etichetta(150), 5, 5, 1, 6);
    g->addWidget(campo("colsfondo"), 5, 11, destra);
    g->setRowStretch(6, 1);

    // hours
    g = scheda(113);
    auto* ore = new QVBoxLayout;
    auto* intestazione = etichetta(151);
    intestazione->setAlignment(Qt::AlignLeft);
    ore->addWidget(intestazione);
    ore->addLayout(fila({campo("orai"), fissa(QStringLiteral("---")), campo("oraf")}));
    ore->addStretch();
    g->addLayout(ore, 0, 1, 1, 2);
    QGroupBox* numeri = cornice(152);
    numeri->setLayout(fila({campo("posiz", 0), campo("posiz", 1), campo("posiz", 2)}));
    g->addWidget(numeri, 0, 3, 1, 9);
    // Headings 156 to 159 go over columns 1 to 4, one text per column.
    const auto intestazioni = [&](int riga) {
        int colonna = 1;
        for (int n : {156, 157, 158, 159}) {
            QLabel* l = etichetta(n);
            l->setAlignment(Qt::AlignCenter);
            g->addWidget(l, riga, colonna++);
        }
    };
    // A row under those headings: its caption, then one field a column (null
    // for none); a font field spans the first three.
    const auto colonne = [&](int riga, int didascalia, std::initializer_list<QWidget*> campi) {
        g->addWidget(etichetta(didascalia), riga, 0);
        int colonna = 1;
        for (QWidget* w : campi) {
            // In row 3, the font field takes columns 1 to 3, so the next field lands in column 4;
            // a null entry moves on by one column.
            const int larghezza = qobject_cast<CampoCarattere*>(w) ? 3 : 1;
            if (w)
                g->addWidget(w, riga, colonna, 1, larghezza);
            colonna += larghezza;
        }
    };
    intestazioni(1);
    colonne(2, 160, {campo("cuof", 0), campo("cuon", 0), campo("cuos", 0), campo("cuoc", 0)});
    colonne(3, 169, {campo("cuocar"), campo("cuocc", 0)});
    colonne(4, 170, {campo("cuof", 1), campo("cuon", 1), campo("cuos", 1), campo("cuoc", 1)});
    // Three nulls leave columns 1 to 3 empty, so the field lands in column 4, under its heading.
    colonne(5, 169, {nullptr, nullptr, nullptr, campo("cuocc", 1)});
    colonne(6, 177, {nullptr, nullptr, campo("cuos", 2), campo("cuoc", 2)});
    g->setRowStretch(7, 1);

    // days
    g = scheda(114);
    // intestazioni and colonne capture g by reference, so after g was reassigned they fill this
    // tab's grid.
    intestazioni(0);
    colonne(1, 178, {campo("giornif", 0), campo("giornin"), campo("giornis", 0), campo("giornic", 0)});
    colonne(2, 170, {campo("giornif", 1), nullptr, campo("giornis", 1), campo("giornic", 1)});
    colonne(3, 169, {campo("cargiorni"), campo("giornic", 2)});
    g->addWidget(etichetta(182), 4, 0);
    g->addLayout(fila({campo("posmesi", 0), fissa(QStringLiteral("h")), campo("posmesi", 1),
                       fissa(QStringLiteral("m"))}),
                 4, 1);
    g->addWidget(campo("autocar"), 4, 2, 1, 3);
    QGroupBox* partenza = cornice(184);
    auto* mese = new QHBoxLayout(partenza);
    mese->addWidget(campo("partenza"), 0, Qt::AlignTop);
    mese->addLayout(colonna({campo("mesesu", 0), campo("mesesu", 1)}));
    g->addWidget(partenza, 5, 0, 1, 5);
    g->setRowStretch(6, 1);

    // sizes
    g = scheda(115);
    QGroupBox* foglio = cornice(187);
    foglio->setObjectName(QStringLiteral("foglio"));
    // What the sheet fields show: the printable area, not the paper.
    traduci([foglio] { foglio->setToolTip(testo(testi::areastampabile)); });
    auto* f = new QGridLayout(foglio);
    // Text 188 + i captions field dimp with index i, one row each.
    for (int i = 0; i < 3; ++i) {
        f->addWidget(etichetta(188 + i), i, 0);
        f->addWidget(campo("dimp", i), i, 1);
    }
    g->addWidget(foglio, 0, 0);
    g->addLayout(colonna({campo("stampa", 0), campo("stampa", 1)}), 0, 1);
    QGroupBox* margini = cornice(191);
    auto* m = new QGridLayout(margini);
    // As above, text 192 + i captions field mar with index i, over four rows.
    for (int i = 0; i < 4; ++i) {
        m->addWidget(etichetta(192 + i), i, 0);
        m->addWidget(campo("mar", i), i, 1);
    }
    g->addWidget(margini, 1, 0);
    auto* cerchi = new QGridLayout;
    cerchi->addWidget(etichetta(198), 0, 0);
    cerchi->addWidget(campo("circint"), 0, 1);
    cerchi->addWidget(etichetta(199), 1, 0);
    cerchi->addWidget(campo("circest"), 1, 1);
    // The empty third row takes the spare height, keeping the two rows above at the top.
    cerchi->setRowStretch(2, 1);
    g->addLayout(cerchi, 1, 1);
    g->setRowStretch(2, 1);

    // notes
    g = scheda(116);
    auto* sopra = etichetta(200);
    sopra->setAlignment(Qt::AlignLeft);
    g->addWidget(sopra, 0, 0, 1, 3);
    g->addLayout(colonna({campo("leg", 0), campo("leg", 1), campo("leg", 2), campo("leg", 3), campo("leg", 4),
                          campo("leg", 5)}),
                 1, 0, 1, 2);
    QGroupBox* posizione = cornice(182);
    posizione->setLayout(colonna({campo("posizleg", 0), campo("posizleg", 1), campo("posizleg", 2)}));
    g->addWidget(posizione, 1, 2, 1, 9, Qt::AlignTop);
    g->addWidget(etichetta(169), 2, 0);
    g->addWidget(campo("legcar"), 2, 1, 1, 2);
    g->addWidget(campo("legcol"), 2, 11, destra);
    g->setRowStretch(3, 1);
}

// --- Language --------------------------------------------------------------

void FinestraParametri::impostabus()
{
    // Setters run in the order they were registered, so a later setter for the same widget, as for
    // the φ and λ labels, has the last word.
    for (const auto& didascalia : didascalie_)
        didascalia();
    const auto campi = Impostazioni::campi();
    for (int id = 0; id < int(campi.size()); ++id) {
        const auto& d = campi[std::size_t(id)];
        // Only lists whose description has rows are refilled; any other list keeps the items that
        // creacampo gave it.
        if (d.tipo != Tipo::lista || d.righe.empty())
            continue;
        auto* c = static_cast<QComboBox*>(controllo(id));
        // Signals are blocked while the list is emptied and refilled, so that no index change is
        // reported during the switch.
        const QSignalBlocker blocco(c);
        c->clear();
        c->addItems(imp_.righe(id));
        // The row is restored from imp_ after refilling, since clearing drops the current index.
        c->setCurrentIndex(imp_.riga(id));
    }
}

}  // namespace tavo
