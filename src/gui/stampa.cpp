#include "gui/stampa.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <type_traits>

#include "printing/avanzamento.h"
#include "resources/testi.h"

namespace tavo {
namespace {

// Design positions are in twips, 15 to a pixel at 96 dots per inch.
QRect dagemelli(int sinistra, int alto, int larghezza, int altezza)
{
    return {sinistra / 15, alto / 15, larghezza / 15, altezza / 15};
}

}  // namespace

// The progress the print's thread sees. Each call is queued to the window in
// order; a check point waits until the window has taken everything told so
// far and run the events queued before it, so that a cancel the user gave by
// then stops the print right there, and the print never runs ahead of what
// the window shows.
class FinestraStampa::Inoltro : public Avanzamento {
public:
    explicit Inoltro(FinestraStampa& finestra) : f_(finestra) {}

    void generale(int valore) override
    {
        accoda([this, valore] { f_.progresso_[0]->setValue(valore); });
    }
    void intervallopassi(int minimo, int massimo) override
    {
        accoda([this, minimo, massimo] {
            QProgressBar* b = f_.progresso_[1];
            b->setRange(minimo, massimo);
            b->setValue(minimo);
            b->show();
        });
    }
    void passo(int valore) override
    {
        accoda([this, valore] { f_.progresso_[1]->setValue(valore); });
    }
    void nascondipassi() override
    {
        accoda([this] { f_.progresso_[1]->hide(); });
    }
    bool punto() override
    {
        QMetaObject::invokeMethod(&f_, [] {}, Qt::BlockingQueuedConnection);
        return f_.annullato_;
    }

private:
    template <typename F>
    void accoda(F f)
    {
        QMetaObject::invokeMethod(&f_, std::move(f), Qt::QueuedConnection);
    }

    FinestraStampa& f_;
};

FinestraStampa::FinestraStampa(std::function<void(Avanzamento&)> lavoro, QWidget* parent)
    : QDialog(parent), lavoro_(std::move(lavoro)), inoltro_(std::make_unique<Inoltro>(*this))
{
    setObjectName(QStringLiteral("stamp"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(dagemelli(0, 0, 5895, 1995).size());

    // Label1(i) in the order of the pass's stages from left to right: the
    // indices are the design's, stage 1 being Label1(4).
    constexpr int indici[5] = {0, 4, 1, 2, 3};
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8);
    for (int fase = 0; fase < 5; ++fase) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(indici[fase]));
        l->setGeometry(dagemelli(240 + 1080 * fase, 120, 1095, 255));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(arial);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Mid);
        fasi_[fase] = l;
    }
    const QRect barre[2] = {dagemelli(240, 360, 5415, 270), dagemelli(240, 720, 5400, 270)};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QProgressBar(this);
        b->setObjectName(QStringLiteral("progresso_%1").arg(i));
        b->setGeometry(barre[i]);
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
        progresso_[i] = b;
    }
    annulla_ = new QPushButton(this);
    annulla_->setObjectName(QStringLiteral("annulla"));
    annulla_->setGeometry(dagemelli(2280, 1200, 1215, 495));
    connect(annulla_, &QPushButton::clicked, this, &FinestraStampa::annulla);
    impostastampa();
}

FinestraStampa::~FinestraStampa()
{
    // After a cancel the window has gone before the print's thread ended: it
    // is waited for here, with the events its check points wait on still
    // running; what it was finishing is thrown away by the print itself.
    if (filo_) {
        annullato_ = true;
        while (!filo_->wait(QDeadlineTimer(10)))
            QCoreApplication::processEvents();
    }
    if (cursore_)
        QApplication::restoreOverrideCursor();
}

void FinestraStampa::impostastampa()
{
    setWindowTitle(testo(234));
    for (int fase = 0; fase < 5; ++fase) {
        QLabel* l = fasi_[fase];
        l->setText(testo(testifasi[std::size_t(fase)]));
        // A stage name longer than its fifth of the bar gets a smaller font.
        QFont f = l->font();
        for (f.setPointSizeF(8); f.pointSizeF() > 5 && QFontMetricsF(f).horizontalAdvance(l->text()) > l->width() - 4;)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
    annulla_->setText(testo(233));
}

void FinestraStampa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Activation runs the print once, after the window has been painted.
    if (!avviato_) {
        avviato_ = true;
        QMetaObject::invokeMethod(this, &FinestraStampa::esegui, Qt::QueuedConnection);
    }
}

void FinestraStampa::esegui()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursore_ = true;
    filo_.reset(QThread::create([this] {
        lavoro_(*inoltro_);
        // Queued after every progress call of the print: the window shows
        // them all before it closes.
        QMetaObject::invokeMethod(this, &FinestraStampa::concludi, Qt::QueuedConnection);
    }));
    filo_->setObjectName(QStringLiteral("stampa"));
    filo_->start();
}

void FinestraStampa::concludi()
{
    filo_->wait();
    QApplication::restoreOverrideCursor();
    cursore_ = false;
    if (!finito_) {
        finito_ = true;
        accept();
    }
}

void FinestraStampa::annulla()
{
    if (finito_)
        return;
    annullato_ = true;
    // The window goes at once: the print stops at its next check point, and
    // a page that was being finished (a stretch with no check point) never
    // leaves.
    finito_ = true;
    QDialog::done(QDialog::Rejected);
}

void FinestraStampa::reject()
{
    // Esc, and the close box through QDialog::closeEvent.
    if (finito_)
        QDialog::reject();
    else
        annulla();
}

template <typename F>
auto InterlocutoreInoltrato::inoltra(F f) -> decltype(f())
{
    if (QThread::currentThread() == contesto_.thread())
        return f();
    if constexpr (std::is_void_v<decltype(f())>) {
        QMetaObject::invokeMethod(&contesto_, f, Qt::BlockingQueuedConnection);
    } else {
        decltype(f()) risposta{};
        QMetaObject::invokeMethod(&contesto_, [&] { risposta = f(); }, Qt::BlockingQueuedConnection);
        return risposta;
    }
}

void InterlocutoreInoltrato::beep()
{
    inoltra([this] { destinatario_.beep(); });
}

void InterlocutoreInoltrato::avvisa(const QString& titolo, const QString& testo, Icona icona)
{
    inoltra([&] { destinatario_.avvisa(titolo, testo, icona); });
}

bool InterlocutoreInoltrato::chiedi(const QString& titolo, const QString& testo)
{
    return inoltra([&] { return destinatario_.chiedi(titolo, testo); });
}

Risposta InterlocutoreInoltrato::chiedisinoannulla(const QString& titolo, const QString& testo)
{
    return inoltra([&] { return destinatario_.chiedisinoannulla(titolo, testo); });
}

QString InterlocutoreInoltrato::sceglifileapri(const DialogoFile& dialogo)
{
    return inoltra([&] { return destinatario_.sceglifileapri(dialogo); });
}

QString InterlocutoreInoltrato::sceglifilesalva(const DialogoFile& dialogo)
{
    return inoltra([&] { return destinatario_.sceglifilesalva(dialogo); });
}

std::optional<int> InterlocutoreInoltrato::sceglicolore(int attuale)
{
    return inoltra([&] { return destinatario_.sceglicolore(attuale); });
}

std::optional<QFont> InterlocutoreInoltrato::sceglicarattere(const QFont& attuale)
{
    return inoltra([&] { return destinatario_.sceglicarattere(attuale); });
}

int InterlocutoreInoltrato::sceglilingua()
{
    return inoltra([&] { return destinatario_.sceglilingua(); });
}

bool InterlocutoreInoltrato::sceglistampante(QPrinter& stampante)
{
    return inoltra([&] { return destinatario_.sceglistampante(stampante); });
}

}  // namespace tavo
