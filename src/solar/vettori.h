#pragma once
// Elementary functions over arrays of doubles, on the widest vector unit the
// processor has (glibc's vector maths where it is present), and the clearing
// of the vector registers' upper halves before scalar floating-point code.
// Internal to the sun computations.

namespace tavo::vettori {

// Arrays are processed in blocks of this many values; callers pad them.
inline constexpr int blocco = 4;

// y[i] = f(x[i]) for i < n, n a multiple of `blocco`; angles in radians.
void seno(const double* x, double* y, int n);
void coseno(const double* x, double* y, int n);
void tangente(const double* x, double* y, int n);
void arcoseno(const double* x, double* y, int n);
void arcocoseno(const double* x, double* y, int n);
void arcotangente(const double* x, double* y, int n);

// Whether the processor runs the four-wide build of the batch (AVX2 and FMA,
// with glibc's vector maths present).
bool largo();

// After wide vector code (Qt's raster drawing, for one) the upper halves of
// the vector registers may be left in use; on some processors every scalar
// floating-point instruction then runs several times slower. Clearing them
// costs a few cycles, so the sun computations do it on entry.
void pulisci();

}  // namespace tavo::vettori
