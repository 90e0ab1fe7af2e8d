/*
 * The drawing window: a menu bar over a Quadro that paints the last image given to it on white,
 * with bordo pixels around it. FinestraDisegno builds its menu from Comandi, keeps the Save
 * action's enabled state in step with Impostazioni::abilitasalva, and collects the caption setters
 * handed back by creabarramenu, rerunning them and retitling when the language changes. Every
 * resize lays out menu and picture through controllaproporzioni, which, while "azstessa" is
 * checked, gives the picture the printable sheet's proportions and resizes the window or its MDI
 * frame to match. adattaarea fits the frame into an MDI area, flush right and at the top.
 */
#include "gui/disegno.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>

#include "gui/menu.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

namespace tavo {
namespace {

// Space around the picture: 120 twips across, as the window was designed.
constexpr int bordo = 4;
// Size of the picture when the window opens: an A4 sheet at 2 pixels a millimetre.
constexpr QSize quadroiniziale(420, 594);

std::vector<Menu> menu(const Comandi& c)
{
    return {
        menufile(c),
        {"azcalcoli", 111, {
            {"azstessa", 227, false, {}, true},
            {"azbussola", 118, false, {}, false, c.disegna},
            {"az5", -1},
            {"azstampabussola", 119, false, {}, false, c.stampa},
            {"azesporta", testi::voceesporta, true, {}, false, c.esporta},
            {"az7", -1},
            {"azbarrascala", testi::vocebarrascala, false, {}, true},
            {"azetichettechiare", testi::voceetichettechiare, false, {}, true},
            {"azetichetteseparate", testi::voceetichetteseparate, false, {}, true},
        }},
        menuinfo(c),
    };
}

}  // namespace

Quadro::Quadro(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dis"));
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Quadro::impostaimmagine(const QImage& immagine)
{
    immagine_ = immagine;
    update();
}

void Quadro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The image is drawn at its own size, unscaled, from the top left corner; any part of the
    // widget it leaves uncovered stays white.
    p.drawImage(QPointF(0, 0), immagine_);
}

FinestraDisegno::FinestraDisegno(Impostazioni& imp, const Comandi& comandi, QWidget* parent)
    : QWidget(parent), imp_(imp)
{
    setObjectName(QStringLiteral("disegno"));
    setFocusPolicy(Qt::StrongFocus);
    // Each caption setter creabarramenu hands back is kept so that impostadisegno can run it
    // again.
    menu_ = creabarramenu(this, menu(comandi), [this](std::function<void()> f) { didascalie_.push_back(std::move(f)); });
    dis_ = new Quadro(this);
    dis_->resize(quadroiniziale);

    QAction* salva = azione("azsalva");
    // The action starts from the current state; the signal keeps it in step afterwards.
    salva->setEnabled(imp_.salvabile());
    connect(&imp_, &Impostazioni::abilitasalva, salva, &QAction::setEnabled);
    // Checking or unchecking the same-proportions entry lays the window out again at once.
    connect(azione("azstessa"), &QAction::toggled, this, &FinestraDisegno::controllaproporzioni);
    // A title given as a text number is looked up again in the new language; a title given as a
    // string stays as it is.
    connect(&avvisolingua(), &AvvisoLingua::linguacambiata, this, [this] {
        impostadisegno();
        if (didascalia_)
            setWindowTitle(testo(didascalia_));
    });

    impostadidascalia(228);
    impostadisegno();
    // sizeHint is perquadro(420 x 594): 428 pixels wide and the menu's height plus 602 high.
    resize(sizeHint());
}

QSize FinestraDisegno::sizeHint() const { return perquadro(quadroiniziale); }

QSize FinestraDisegno::perquadro(QSize quadro) const
{
    return {quadro.width() + 2 * bordo, menu_->sizeHint().height() + quadro.height() + 2 * bordo};
}

namespace {

// The printable part of the sheet, width over height; A4 while none is known.
double proporzionifoglio(const Impostazioni& imp)
{
    // The printable sheet is "dimp" less the "mar" margins. A 210 x 297 sheet with margins of 10
    // gives 190 / 277, about 0.686.
    const double larghezza = imp.numero({"dimp", 0}) - imp.numero({"mar", 2}) - imp.numero({"mar", 3});
    const double altezza = imp.numero({"dimp", 1}) - imp.numero({"mar", 0}) - imp.numero({"mar", 1});
    return larghezza > 0 && altezza > 0 ? larghezza / altezza : 210.0 / 297.0;
}

}  // namespace

void FinestraDisegno::adattaarea(QMdiSubWindow& cornice, const QRect& area)
{
    // extra is the frame's thickness, the difference between the frame and this window.
    const QSize extra = cornice.size() - size();  // the frame around the window
    const QSize vuoto = perquadro(QSize(0, 0)) + extra;
    const double rapporto = proporzionifoglio(imp_);
    // The full height is tried first: with 940 pixels of height left and a ratio of 0.707 the
    // width is 665; if only 600 pixels of width are left, the width becomes 600 and the height 600
    // / 0.707 = 849.
    int altezza = std::max(1, area.height() - vuoto.height());
    int larghezza = std::max(1, qRound(altezza * rapporto));
    if (larghezza > area.width() - vuoto.width()) {
        larghezza = std::max(1, area.width() - vuoto.width());
        altezza = std::max(1, qRound(larghezza / rapporto));
    }
    const QSize esterna = perquadro(QSize(larghezza, altezza)) + extra;
    cornice.resize(esterna);
    // The frame's right edge is put at the area's right edge; when the frame is wider than the
    // area, its left edge stays at the area's left.
    cornice.move(area.left() + std::max(0, area.width() - esterna.width()), area.top());
}

void FinestraDisegno::impostadisegno()
{
    for (const auto& didascalia : didascalie_)
        didascalia();
}

void FinestraDisegno::impostadidascalia(int numero)
{
    didascalia_ = numero;
    setWindowTitle(testo(numero));
}

void FinestraDisegno::impostadidascalia(const QString& didascalia)
{
    // 0 marks a title given as a string, so a change of language leaves it alone.
    didascalia_ = 0;
    setWindowTitle(didascalia);
}

QAction* FinestraDisegno::azione(NomeAzione nome) const { return azionedi(menu_, nome.oggetto()); }

void FinestraDisegno::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    controllaproporzioni();
}

void FinestraDisegno::controllaproporzioni()
{
    // The resizes below send resizeEvent again; the flag makes those nested calls return at once
    // instead of recursing.
    if (proporziona_)
        return;
    proporziona_ = true;
    // A menu bar that wraps reports its height for a given width; otherwise its preferred height
    // is used.
    const int altomenu = menu_->heightForWidth(width()) > 0 ? menu_->heightForWidth(width())
                                                            : menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), altomenu);
    int larghezza = std::max(1, width() - 2 * bordo);
    int altezza = std::max(1, height() - altomenu - 2 * bordo);
    if (azione("azstessa")->isChecked()) {
        const double larghezzautile = imp_.numero({"dimp", 0}) - imp_.numero({"mar", 2}) - imp_.numero({"mar", 3});
        const double altezzautile = imp_.numero({"dimp", 1}) - imp_.numero({"mar", 0}) - imp_.numero({"mar", 1});
        // With no sheet known the proportions stay free.
        if (larghezzautile > 0 && altezzautile > 0) {
            // The height follows the width at the sheet's ratio: a width of 420 on a 190 x 277
            // sheet gives 612.
            altezza = std::max(1, qRound(larghezza * altezzautile / larghezzautile));
            auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget());
            // Within the area: a picture that would reach below it is made
            // narrower instead.
            if (cornice && cornice->mdiArea()) {
                const int extra = cornice->height() - height();
                // The room left for the picture below the frame's top inside the viewport, less
                // the frame, the menu and both borders.
                const int massima = cornice->mdiArea()->viewport()->height() - cornice->y() - extra - altomenu - 2 * bordo;
                if (massima > 0 && altezza > massima) {
                    altezza = massima;
                    const int stretta = std::max(1, qRound(altezza * larghezzautile / altezzautile));
                    // The frame is narrowed by as much as the picture, so window and picture stay
                    // the same width apart.
                    cornice->resize(cornice->width() - larghezza + stretta, cornice->height());
                    larghezza = stretta;
                }
            }
            const int esterna = altomenu + altezza + 2 * bordo;
            if (esterna != height()) {
                // The window follows the picture: its frame, when it has one, grows with it.
                if (cornice)
                    cornice->resize(cornice->width(), cornice->height() + esterna - height());
                else
                    resize(width(), esterna);
            }
        }
    }
    // With proportions free, the picture takes all the room inside the borders.
    dis_->setGeometry(bordo, altomenu + bordo, larghezza, altezza);
    proporziona_ = false;
}

void FinestraDisegno::closeEvent(QCloseEvent* evento)
{
    // Set before the base handler runs and before chiusura is emitted.
    chiusa_ = true;
    QWidget::closeEvent(evento);
    emit chiusura();
}

}  // namespace tavo
