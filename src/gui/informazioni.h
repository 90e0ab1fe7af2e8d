#pragma once
// The about window: name and version, release, the tools it was made with,
// credits and a distribution notice.

#include <QDialog>

namespace tavo {

class FinestraInformazioni : public QDialog {
    Q_OBJECT
public:
    explicit FinestraInformazioni(QWidget* parent = nullptr);
};

}  // namespace tavo
