/*
 * Builds the about dialog as one centred column of named labels, closed by a default OK button
 * that accepts it. The fixed-size constraint keeps the dialog exactly as large as its texts need.
 */
#include "gui/informazioni.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "gui/dialoghi.h"
#include "resources/testi.h"

namespace tavo {

FinestraInformazioni::FinestraInformazioni(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("informazioni"));
    setWindowTitle(titoloprogramma());
    setModal(true);
    auto* colonna = new QVBoxLayout(this);
    // Adds one centred label with object name `nome`; `grande` makes it bold and 1.6 times the
    // font's point size, as for the program's name.
    const auto riga = [&](const QString& testo, const char* nome, bool grande = false) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        l->setAlignment(Qt::AlignCenter);
        if (grande) {
            QFont f = l->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.6);
            l->setFont(f);
        }
        colonna->addWidget(l);
    };
    riga(titoloprogramma(), "nome", true);
    riga(QStringLiteral("12/2026"), "rilascio");
    // The language level is taken from __cplusplus: for 202002, dividing by 100 gives 2020 and %
    // 100 gives 20, so the line ends in C++20.
    riga(testo(236) + QStringLiteral(": Qt %1, C++%2").arg(QLatin1String(QT_VERSION_STR)).arg(__cplusplus / 100 % 100),
         "strumento");
    riga(testo(237) + QStringLiteral(": ") + testo(testi::sviluppatori), "crediti");
    riga(testo(testi::licenza), "licenza");
    auto* ok = new QPushButton(testo(235), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    colonna->addWidget(ok, 0, Qt::AlignCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tavo
