#include "solar/vettori.h"

#include <cmath>

#if defined(TAVO_MVEC) && defined(__x86_64__)
#include <immintrin.h>
#define TAVO_VETTORI_X86 1
#endif

namespace tavo::vettori {
namespace {

#ifdef TAVO_VETTORI_X86

extern "C" {
// glibc's vector maths: four doubles in AVX2 registers, two in SSE registers.
__m256d _ZGVdN4v_sin(__m256d);
__m256d _ZGVdN4v_cos(__m256d);
__m256d _ZGVdN4v_tan(__m256d);
__m256d _ZGVdN4v_asin(__m256d);
__m256d _ZGVdN4v_acos(__m256d);
__m256d _ZGVdN4v_atan(__m256d);
__m128d _ZGVbN2v_sin(__m128d);
__m128d _ZGVbN2v_cos(__m128d);
__m128d _ZGVbN2v_tan(__m128d);
__m128d _ZGVbN2v_asin(__m128d);
__m128d _ZGVbN2v_acos(__m128d);
__m128d _ZGVbN2v_atan(__m128d);
}

// Asked once, on first use: static initialisers may run before the
// processor's features have been read.
bool haavx2()
{
    static const bool si = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return si;
}
bool haavx()
{
    static const bool si = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return si;
}

template <__m256d (*F)(__m256d)>
__attribute__((target("avx2"))) void largo(const double* x, double* y, int n)
{
    for (int i = 0; i < n; i += 4)
        _mm256_storeu_pd(y + i, F(_mm256_loadu_pd(x + i)));
}

template <__m128d (*F)(__m128d)>
void stretto(const double* x, double* y, int n)
{
    for (int i = 0; i < n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(x + i)));
}

__attribute__((target("avx"))) void azzera() { _mm256_zeroupper(); }

#define TAVO_FUNZIONE(nome, f)                                  \
    void nome(const double* x, double* y, int n)                \
    {                                                           \
        if (haavx2())                                            \
            largo<_ZGVdN4v_##f>(x, y, n);                       \
        else                                                    \
            stretto<_ZGVbN2v_##f>(x, y, n);                     \
    }

#else

#define TAVO_FUNZIONE(nome, f)                                  \
    void nome(const double* x, double* y, int n)                \
    {                                                           \
        for (int i = 0; i < n; ++i) y[i] = std::f(x[i]);        \
    }

#endif

}  // namespace

TAVO_FUNZIONE(seno, sin)
TAVO_FUNZIONE(coseno, cos)
TAVO_FUNZIONE(tangente, tan)
TAVO_FUNZIONE(arcoseno, asin)
TAVO_FUNZIONE(arcocoseno, acos)
TAVO_FUNZIONE(arcotangente, atan)

void pulisci()
{
#ifdef TAVO_VETTORI_X86
    if (haavx()) azzera();
#endif
}

}  // namespace tavo::vettori
