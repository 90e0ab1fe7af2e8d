#pragma once
// A page composed in memory before it goes to its device: a paint device with
// the size and resolution of another one that keeps every drawing operation,
// to be played onto that device once the page is whole. A print job then
// opens only for a complete page, so a pass cancelled half-way never reaches
// the printer: the print engines of some platforms cannot abort a job once
// it has begun, and would send the half page when the painter ends.

#include <QPaintDevice>
#include <array>
#include <memory>

class QPainter;

namespace tavo {

class MotoreBozza;

class Bozza : public QPaintDevice {
public:
    // Takes the metrics of `modello`: size in pixels and millimetres,
    // resolution, depth, so that fonts and measures come out as on it.
    explicit Bozza(const QPaintDevice& modello);
    ~Bozza() override;

    QPaintEngine* paintEngine() const override;

    // Plays everything drawn so far onto `pittore`, in order, under the
    // painter's own transformation.
    void riproduci(QPainter& pittore) const;
    // Drawing operations kept (state changes included).
    std::size_t operazioni() const;

protected:
    int metric(PaintDeviceMetric metrica) const override;

private:
    std::unique_ptr<MotoreBozza> motore_;
    std::array<int, PdmDevicePixelRatioScaled + 1> metriche_{};
};

}  // namespace tavo
